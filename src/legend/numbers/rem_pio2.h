#pragma once

// The kernel of the argument reduction of cos and sin: x (three 24-bit
// pieces of a number's significand, as doubles, scaled by 2^e0) minus the
// nearest multiple of pi/2, as a head and a tail double; returns the
// multiple's last three bits. Ported from the GNU C Library 2.36
// (sysdeps/ieee754/dbl-64/k_rem_pio2.c, from FreeBSD's msun), with the
// precision the extended type asks for (two doubles): IEEE double
// arithmetic, the same on every processor.

namespace legend::trig {

int KernelRemPio2(const double x[3], double y[2], int e0);

}  // namespace legend::trig
