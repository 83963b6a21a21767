/* SoftFloat's platform settings for Tobrimeer's builds. LITTLEENDIAN, which
   its public header reads too, comes from CMakeLists.txt beside this file. */
#ifdef __GNUC_STDC_INLINE__
#define INLINE inline
#else
#define INLINE extern inline
#endif
#define SOFTFLOAT_BUILTIN_CLZ 1
/* WebAssembly has no 64 x 64 -> 128-bit multiply: clang would call __multi3,
   a whole 128-bit product, where SoftFloat's own four 32-bit products are
   faster. */
#if defined(__SIZEOF_INT128__) && !defined(__wasm__)
#define SOFTFLOAT_INTRINSIC_INT128 1
#endif
#include "opts-GCC.h"
