// Opcodes 190-199: blanks on the current output line, the colour code, the
// real functions on the top cell, the pick mode, and number texts both
// ways.
#include <cmath>
#include <string>

#include "console/conversions.h"
#include "graphics/pen_attributes.h"
#include "graphics/point_wrappers.h"
#include "kirn/cells.h"
#include "kirn/kirn_files.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/string_pool.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr int kUnchanged = -999;
constexpr double kTiny = 1e-20;
constexpr double kSmall = 0.001;
constexpr double kBelowOne = 0.999999;

void blanks() {
  if (Kirn_Machine.operand != 0)
    Kirn_Append_Blanks(1, popInt());
  else
    Kirn_Append_Blanks(0, 0);
}

void colourCode() {
  Set_KIRN_Attributes(kUnchanged, kUnchanged, popInt(), kUnchanged, kUnchanged, 0.0, 0);
}

// The top real replaced by f of it.
void onTop(double (*f)(double)) { putReal(Kirn_Machine.sp, f(getReal(Kirn_Machine.sp))); }

double tenTo(double x) { return std::exp(x * std::log(10.0)); }

// 197: left-justified for a negative width, else right-justified in w
// columns (asterisks when it does not fit).
void intText() {
  const int width = popInt();
  const int n = popInt();
  const int address = popInt();
  std::string text;
  if (width < 0) {
    text = std::string(20, ' ');
    int length = 0;
    Int_To_Text(n, text, length);
    text.resize(static_cast<std::size_t>(length));
  } else {
    text = width == 0 ? std::to_string(n) : yv::formatI(n, width);
  }
  putInt(address, yv::kirn::newPoolString(text));
}

// 198: the short form for a negative width (a small value as a mantissa
// and an exponent), else fixed or, beyond what fits, the exponent form.
void realText() {
  const int decimals = popInt();
  const int width = popInt();
  double x = popReal();
  const int address = popInt();
  std::string text;
  if (width < 0) {
    int e = 0;
    if (std::fabs(x) >= kTiny && std::fabs(x) < kSmall) {
      x *= 1000.0;
      e = -3;
      while (std::fabs(x) < kBelowOne) {
        x *= 10.0;
        --e;
      }
    }
    std::string mantissa(20, ' ');
    int length = 0;
    Real_To_Text(x, mantissa, length);
    text = mantissa.substr(0, static_cast<std::size_t>(length));
    if (e != 0) text += "E" + yv::formatI(e, e < -9 ? 3 : 2);
  } else {
    const double limit = std::pow(10.0, width - decimals - 1);
    text = x > limit ? yv::formatE(x, width, decimals) : yv::formatF(x, width, decimals);
  }
  putInt(address, yv::kirn::newPoolString(text));
}

// 199: the number at the start of the text after its blanks; e the first
// character past it (from 1).
void textToInt() {
  std::string text = yv::kirn::poolText(popInt());
  const int stringLength = static_cast<int>(text.size());
  const int endAddress = popInt();
  const int valueAddress = getInt(Kirn_Machine.sp);
  text.resize(yv::kirn::kStringLimit, ' ');
  int blanks = 0;
  Kirn_Leading_Blanks(text, blanks);
  int end = stringLength;
  for (int i = blanks; i < stringLength; ++i) {
    const char c = text[static_cast<std::size_t>(i)];
    if ((c < '0' || c > '9') && c != '-' && c != '+') {
      end = i + 1;
      break;
    }
  }
  int value = 0, status = 0;
  Kirn_Text_To_Int(text.substr(0, static_cast<std::size_t>(stringLength)), blanks, value, status);
  if (status != 1) value = 0;
  putInt(valueAddress, value);
  putInt(endAddress, end < 1 ? 0 : end);
  putInt(Kirn_Machine.sp, status == 1 ? 1 : 0);
}

}  // namespace

void Kirn_Ops_190() {
  switch (Kirn_Machine.opcode) {
    case 190: blanks(); break;
    case 191: colourCode(); break;
    case 192: onTop([](double x) { return std::asin(x); }); break;
    case 193: onTop([](double x) { return std::acos(x); }); break;
    case 194: onTop([](double x) { return std::log10(x); }); break;
    case 195: onTop(tenTo); break;
    case 196: Set_Pick_Mode(popInt()); break;
    case 197: intText(); break;
    case 198: realText(); break;
    default: textToInt(); break;
  }
}
