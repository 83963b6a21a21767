/* SoftFloat's platform settings for Tobrimeer's builds. LITTLEENDIAN, which
   its public header reads too, comes from CMakeLists.txt beside this file. */
#ifdef __GNUC_STDC_INLINE__
#define INLINE inline
#else
#define INLINE extern inline
#endif
#define SOFTFLOAT_BUILTIN_CLZ 1
#ifdef __SIZEOF_INT128__
#define SOFTFLOAT_INTRINSIC_INT128 1
#endif
#include "opts-GCC.h"
