#include <string>

#include "base/kirn_guards.h"
#include "base/trace_ring.h"
#include "console/prompt_line.h"
#include "kirn/cells.h"
#include "kirn/kirn_messages.h"
#include "kirn/opcode_groups.h"
#include "kirn/string_pool.h"

using namespace yv::kirn;

namespace {

Kirn_Machine_Record& m = Kirn_Machine;

// Two points: p1 below p2; f takes p1's cell and p2's cell.
bool pointsEqual() {
  const long long p1 = static_cast<long long>(m.sp) - 5, p2 = static_cast<long long>(m.sp) - 2;
  bool equal = true;
  for (int k = 0; k < 3; ++k) equal = equal && getReal(p1 + k) == getReal(p2 + k);
  return equal;
}
void pointCompare(bool wantEqual) {
  const bool equal = pointsEqual();
  moveSp(-5);
  putInt(m.sp, equal == wantEqual ? 1 : 0);
}
template <typename F>
void pointPair(F f) {
  const long long p1 = static_cast<long long>(m.sp) - 5, p2 = static_cast<long long>(m.sp) - 2;
  for (int k = 0; k < 3; ++k) putReal(p1 + k, f(getReal(p1 + k), getReal(p2 + k)));
  moveSp(-3);
}

// A string as comparisons see it: its NUL and what follows as blanks,
// trailing blanks not counted.
const std::string& comparable(int number, std::string& text) {
  int length = 0;
  Kirn_Get_String(number, text, yv::kirn::kStringLimit, length);
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
  const std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}
void stringCompare(bool wantEqual) {
  const int r = getInt(m.sp);
  moveSp(-1);
  const int l = getInt(m.sp);
  const bool equal = comparable(l, Kirn_Texts.workText) == comparable(r, Kirn_Texts.workText2);
  putInt(m.sp, equal == wantEqual ? 1 : 0);
}

// An integer sum or difference outside the 32-bit range faults; the right
// operand is popped and the left stays.
void checkedInt(bool (*overflows)(int, int), int (*f)(int, int), const char* text) {
  const int r = getInt(m.sp);
  moveSp(-1);
  const int l = getInt(m.sp);
  if (overflows(l, r)) {
    runFault(kOverflowMessage, text);
    return;
  }
  putInt(m.sp, f(l, r));
}

void call(int o) {
  const int returnTo = m.pc + 1;
  pushInt(m.fp);
  m.fp = m.sp;
  pushInt(returnTo);
  m.pc = pcFrom(o);
  m.jumped = 1;
  Trace_Ring_Push(m.fetchIndex);
}

void giveBack(int o) {
  const long long frame = m.fp;
  const int returnTo = getInt(frame + 1);
  const int savedFp = getInt(frame);
  moveSp(frame - 1 - m.sp);
  moveSp(-static_cast<long long>(o));
  m.pc = pcFrom(returnTo);
  m.fp = savedFp;
  m.jumped = 1;
  Trace_Ring_Pop();
}

// A top outside 0 .. o - 1 is an index out of range: a fault, not a clamp.
void bounds(int o) {
  const int top = getInt(m.sp);
  if (top < 0 || top >= o) runFault(kIndexRangeMessage, "Index Out Of Range;");
}

}  // namespace

void Kirn_Ops_30() {
  const int o = m.operand;
  switch (m.opcode) {
    case 30: pushInt(getInt(local(o))); break;
    case 31: putInt(m.sp, wrap(getInt(m.sp) + local(o))); break;
    case 32: putInt(m.sp, wrap(static_cast<long long>(getInt(m.sp)) + o)); break;
    case 33: putInt(m.sp, wrap(static_cast<long long>(getInt(m.sp)) + getInt(local(o)))); break;
    case 34: moveSp(o); break;
    case 35: call(o); break;
    case 36:
      --m.pc;
      Show_Message_Int(kBadReturnMessage, m.pc);
      Kirn_Halt();
      break;
    case 37: m.pc = pcFrom(static_cast<long long>(m.pc) + o); break;
    case 38:
      if (popInt() == 0) m.pc = pcFrom(static_cast<long long>(m.pc) + o);
      break;
    case 39: giveBack(o); break;
    case 40: Kirn_Halt(); break;
    case 41: bounds(o); break;
    case 42: putInt(m.sp, getInt(m.sp) == 0 ? 1 : 0); break;
    case 43: {
      const int v = getInt(m.sp);
      if (v == INT_MIN)
        runFault(kOverflowMessage, "Integer Overflow (Negate);");
      else
        putInt(m.sp, -v);
      break;
    }
    case 44: putReal(m.sp, -getReal(m.sp)); break;
    case 45: putReal(m.sp, static_cast<double>(getInt(m.sp))); break;
    case 46: {
      const long long below = static_cast<long long>(m.sp) - 1;
      putReal(below, static_cast<double>(getInt(below)));
      break;
    }
    case 47: intPair([](int l, int r) { return l == r ? 1 : 0; }); break;
    case 48: {
      const double r = getReal(m.sp);
      moveSp(-1);
      putInt(m.sp, getReal(m.sp) == r ? 1 : 0);
      break;
    }
    case 49: pointCompare(true); break;
    case 50: stringCompare(true); break;
    case 51: intPair([](int l, int r) { return l != r ? 1 : 0; }); break;
    case 52: {
      const double r = getReal(m.sp);
      moveSp(-1);
      putInt(m.sp, getReal(m.sp) != r ? 1 : 0);
      break;
    }
    case 53: pointCompare(false); break;
    case 54: stringCompare(false); break;
    case 55:
      checkedInt(
          Add_Overflows, [](int l, int r) { return l + r; }, "Integer Overflow (Add);");
      break;
    case 56: realPair([](double l, double r) { return l + r; }); break;
    case 57: pointPair([](double a, double b) { return a + b; }); break;
    case 58:
      checkedInt(
          Subtract_Overflows, [](int l, int r) { return l - r; }, "Integer Overflow (Subtract);");
      break;
    case 59: realPair([](double l, double r) { return l - r; }); break;
    default: break;
  }
}
