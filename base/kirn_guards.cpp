/*
 * Tests whether 32-bit integer results fit by computing them in 64 bits, where a sum, difference
 * or product of two ints is exact.
 */
#include "base/kirn_guards.h"

#include <climits>
#include <cstdint>

bool addOverflows(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  return sum < INT_MIN || sum > INT_MAX;
}

bool subOverflows(int a, int b) {
  const long long difference = static_cast<long long>(a) - b;
  return difference < INT_MIN || difference > INT_MAX;
}

bool mulOverflows(int a, int b) {
  const long long product = static_cast<long long>(a) * b;
  return product < INT_MIN || product > INT_MAX;
}

bool divOverflows(int a, int b) {
  if (a == 0 || b == 0) return false;
  // INT_MIN divided by -1 is 2147483648, one above INT_MAX.
  return (a == -1 && b == INT_MIN) || (a == INT_MIN && b == -1);
}
