#pragma once
// Overflow tests of the KIRN interpreter's 32-bit integer arithmetic: true
// when the exact result lies outside the 32-bit range. Inline: the machine
// runs them on every integer operation.
#include <climits>

inline bool Add_Overflows(int a, int b) {
  int r;
  return __builtin_add_overflow(a, b, &r);
}
inline bool Subtract_Overflows(int a, int b) {
  int r;
  return __builtin_sub_overflow(a, b, &r);
}
inline bool Multiply_Overflows(int a, int b) {
  int r;
  return __builtin_mul_overflow(a, b, &r);
}
// True for (-1, -2147483648) and (-2147483648, -1); false when either is 0.
inline bool Divide_Overflows(int a, int b) {
  if (a == 0 || b == 0) return false;
  return (a == -1 && b == INT_MIN) || (a == INT_MIN && b == -1);
}
