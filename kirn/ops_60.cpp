/*
 * Runs the arithmetic, comparison, store and mathematical opcodes 60 to 89 on the machine's cell
 * stack. The right operand is on top: two-operand opcodes drop the stack pointer and write the
 * result over the left operand, while one-operand functions work in place. A point takes three
 * neighbouring cells, x lowest and z on top. Stores expect the address below the value. Handlers
 * that can fault test their operands or result first and, after runFault, return without writing a
 * result.
 */
#include <climits>
#include <cmath>
#include <string>

#include "base/kirn_guards.h"
#include "console/prompt_line.h"
#include "kirn/cells.h"
#include "kirn/kirn_messages.h"
#include "kirn/opcode_groups.h"
#include "kirn/string_pool.h"

using namespace yv::kirn;

namespace {

Kirn_Machine_Record& m = Kirn_Machine;

// Divisors at or below this size (5e-7 in single precision) divide a point
// by zero.
constexpr double kPointDivideLimit = 4.999999987376214e-07;
// Square roots of values just below zero (-1e-9 in single precision) give 0.
const double kRootGuard = static_cast<double>(-1e-9f);

// The integer 1 or 0 replaces the left real. A comparison with NaN is false, so all four real
// comparisons then give 0.
template <typename F>
void realCompare(F f) {
  const double r = getReal(m.sp);
  moveSp(-1);
  putInt(m.sp, f(getReal(m.sp), r) ? 1 : 0);
}

void multiply() {
  const int r = getInt(m.sp);
  moveSp(-1);
  const int l = getInt(m.sp);
  // Tested before multiplying, since signed overflow is undefined in C++. For example 50000 x
  // 50000 is 2500000000, above the largest int 2147483647, and faults.
  if (Multiply_Overflows(l, r))
    runFault(kOverflowMessage, "Integer Overflow (Multiply);");
  else
    putInt(m.sp, l * r);
}

// The most negative integer over -1 has no 32-bit quotient: an overflow.
void divideInts() {
  const int r = getInt(m.sp);
  moveSp(-1);
  const int l = getInt(m.sp);
  // Both tests must come before the division, which is undefined in either case. Other quotients
  // are cut towards zero: -7 / 2 gives -3.
  if (r == 0)
    runFault(kOverflowMessage, kIntegerDivideByZero);
  else if (Divide_Overflows(l, r))
    runFault(kOverflowMessage, "Integer Overflow (Divide);");
  else
    putInt(m.sp, l / r);
}

// Only a zero divisor or a quotient that is not finite faults.
void divideReals() {
  const double r = getReal(m.sp);
  moveSp(-1);
  const double l = getReal(m.sp);
  if (r == 0.0) {
    runFault(kRealDivideMessage, "Real Divide By 0;");
    return;
  }
  const double q = l / r;
  // A divisor that is not zero can still be too small: 1e300 / 1e-300 becomes infinite and faults
  // here, as does a NaN operand.
  if (!std::isfinite(q)) {
    runFault(kRealDivideOverflowMessage, "Real Divide Overflow;");
    return;
  }
  putReal(m.sp, q);
}

// The point below the real s on top, each coordinate scaled; s popped.
void scalePoint(bool divide) {
  const double s = getReal(m.sp);
  // Tested before s is popped, so on a fault the point and s are both still on the stack. A
  // divisor of 4e-7 faults and 1e-6 divides; scaling by multiplication has no such limit.
  if (divide && std::fabs(s) <= kPointDivideLimit) {
    runFault(kRealDivideMessage, "Real Scalar Divid By 0 for point;");
    return;
  }
  moveSp(-1);
  // After the pop the stack pointer is at z, so the loop runs over x, y and z. The long long keeps
  // the subtraction from overflowing an int.
  for (long long c = static_cast<long long>(m.sp) - 2; c <= m.sp; ++c)
    putReal(c, divide ? getReal(c) / s : getReal(c) * s);
}

void storeInt() {
  // The value is popped in a statement of its own because C++ does not fix the order in which
  // arguments are evaluated; two pops in one call could swap value and address.
  const int v = popInt();
  putInt(popInt(), v);
}
void storeReal() {
  const double v = popReal();
  putReal(popInt(), v);
}
void storePoint() {
  // Declarators in one declaration are evaluated left to right, so z comes off first, as it must.
  const double z = popReal(), y = popReal(), x = popReal();
  const long long a = popInt();
  putReal(a, x);
  putReal(a + 1, y);
  putReal(a + 2, z);
}
void storeStringCopy() {
  const int n = popInt();
  const int a = popInt();
  std::string text;
  int length = 0;
  Kirn_Get_String(n, text, kStringLimit, length);
  // The variable receives the number of a newly put string, not n itself. If the number is
  // negative the variable keeps its old value.
  const int copy = Kirn_Put_String(text);
  if (copy >= 0) putInt(a, copy);
}

// A square root: values a hair below zero give 0, others below zero fault.
bool root(double v, double& out) {
  // With the guard at -1e-9, -5e-10 gives 0 and -1e-8 faults. NaN fails both comparisons and
  // faults too. On false the caller must not use out.
  if (v >= 0) {
    out = std::sqrt(v);
    return true;
  }
  if (v > kRootGuard) {
    out = 0.0;
    return true;
  }
  runFault(kNegativeRootMessage, "Square Root Of Negative;");
  return false;
}

void squareRoot() {
  double out = 0;
  if (root(getReal(m.sp), out)) putReal(m.sp, out);
}

void logarithm() {
  const double v = getReal(m.sp);
  // NaN needs its own test because NaN <= 0 is false.
  if (v <= 0 || std::isnan(v))
    runFault(kLogarithmMessage, "Logarithm Of 0 Or Negative;");
  else
    putReal(m.sp, std::log(v));
}

// Cut towards zero; a value no integer holds (or not a number) faults.
void realToInt() {
  const double v = std::trunc(getReal(m.sp));
  // Written as a negated range so that NaN, which fails every comparison, also faults. The cut
  // comes first: 2147483647.9 becomes 2147483647 and passes, 2147483648.0 does not.
  if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX)))
    runFault(kRealToIntMessage, "Real To Integer Overflow;");
  else
    putInt(m.sp, static_cast<int>(v));
}

void distance() {
  // Six cells hold the two points, the first starting at sp - 5. From (0, 0, 0) to (3, 4, 0) the
  // sum is 25 and the result 5.
  const long long p1 = static_cast<long long>(m.sp) - 5, p2 = static_cast<long long>(m.sp) - 2;
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    const double d = getReal(p1 + k) - getReal(p2 + k);
    sum += d * d;
  }
  double out = 0;
  if (!root(sum, out)) return;
  // Six cells shrink to one, and only after the root succeeded, so a fault leaves both points in
  // place.
  moveSp(-5);
  putReal(m.sp, out);
}

}  // namespace

void Kirn_Ops_60() {
  switch (m.opcode) {
    case 60: {
      // The top point is subtracted from the one below it, and dropping three cells leaves the
      // difference on top.
      const long long p1 = static_cast<long long>(m.sp) - 5, p2 = static_cast<long long>(m.sp) - 2;
      for (int k = 0; k < 3; ++k) putReal(p1 + k, getReal(p1 + k) - getReal(p2 + k));
      moveSp(-3);
      break;
    }
    case 61: intPair([](int l, int r) { return l < r ? 1 : 0; }); break;
    case 62: realCompare([](double l, double r) { return l < r; }); break;
    case 63: intPair([](int l, int r) { return l > r ? 1 : 0; }); break;
    case 64: realCompare([](double l, double r) { return l > r; }); break;
    case 65: intPair([](int l, int r) { return l <= r ? 1 : 0; }); break;
    case 66: realCompare([](double l, double r) { return l <= r; }); break;
    case 67: intPair([](int l, int r) { return l >= r ? 1 : 0; }); break;
    case 68: realCompare([](double l, double r) { return l >= r; }); break;
    // Only exactly 1 counts as true, here and in 70: 2 and 1 give 0, and so do 2 or 0.
    case 69: intPair([](int l, int r) { return l == 1 && r == 1 ? 1 : 0; }); break;
    case 70: intPair([](int l, int r) { return l == 1 || r == 1 ? 1 : 0; }); break;
    case 71: multiply(); break;
    case 72: realPair([](double l, double r) { return l * r; }); break;
    case 73: scalePoint(false); break;
    case 74: divideInts(); break;
    case 75: divideReals(); break;
    case 76: scalePoint(true); break;
    case 77: storeInt(); break;
    case 78: storeReal(); break;
    case 79: storePoint(); break;
    case 80: storeStringCopy(); break;
    case 81: putReal(m.sp, std::sin(getReal(m.sp))); break;
    case 82: putReal(m.sp, std::cos(getReal(m.sp))); break;
    case 83: squareRoot(); break;
    case 84: putReal(m.sp, std::exp(getReal(m.sp))); break;
    case 85: logarithm(); break;
    case 86: putReal(m.sp, std::atan(getReal(m.sp))); break;
    case 87: realToInt(); break;
    case 88: distance(); break;
    case 89: Kirn_Op_89(); break;
    default: break;
  }
}
