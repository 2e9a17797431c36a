// The height values of the built-in fonts' characters, relative to the
// height of their capitals. They were measured on the Hershey sources the
// shipped stroke fonts are made from (/usr/share/hershey-fonts): the top
// of each glyph above the baseline divided by the top of "H". Brackets,
// braces, "#", "$", "/" and "|" reach 25/21 of the capitals in every
// source; "i" and "j" of the simplex source 22/21; short lower-case letters
// stop at 14/21 (9/21 in the script sources). All else is 1.0.
#include <cstring>

#include "exchange/mtext_steps.h"

namespace {

constexpr int kBuiltinFonts = 14;
constexpr int kTxt = 1, kMonotxt = 7;
constexpr double kTall = 25.0 / 21.0;
constexpr double kDotted = 22.0 / 21.0;
constexpr const char* kShortLetters = "acegmnopqrsuvwxyz";

struct Builtin_Metrics {
  const char* tall;    // characters above the capitals
  const char* dotted;  // characters a little above them
  double shortHeight;  // short lower-case letters
};

// In the order of the built-in font index (rdwg_builtin_font); the fonts
// that dxf.ini does not map (ITALICT, GDT, AS_SYM) are drawn from rowmans.
constexpr Builtin_Metrics kMetrics[kBuiltinFonts] = {
    {"#$()/[]{}|", "ij", 14.0 / 21},  // simplex (rowmans)
    {"#$()/[]{}|", "ij", 14.0 / 21},  // txt (rowmans)
    {"#$()/[]{}|", "", 9.0 / 21},     // scripts (cursive)
    {"$()/[]{}|", "", 9.0 / 21},      // scriptc (scriptc)
    {"#$()/[]{}|", "ij", 14.0 / 21},  // romans (rowmans)
    {"$()/[]{}|", "", 14.0 / 21},     // romant (rowmant)
    {"$()/[]{}|", "", 14.0 / 21},     // romanc (rowmant)
    {"#$()/[]{}|", "ij", 14.0 / 21},  // monotxt (rowmans)
    {"#$()/[]{}|", "ij", 14.0 / 21},  // italict (rowmans)
    {"#$()/[]{}|", "", 9.0 / 21},     // italic (cursive)
    {"#$()/[]{}|", "", 14.0 / 21},    // isocp (futural)
    {"$()/[]{}|", "", 14.0 / 21},     // complex (rowmand)
    {"#$()/[]{}|", "ij", 14.0 / 21},  // gdt (rowmans)
    {"#$()/[]{}|", "ij", 14.0 / 21},  // as_sym (rowmans)
};

bool holds(const char* set, unsigned char c) { return c != 0 && std::strchr(set, c) != nullptr; }

}  // namespace

namespace yv::mtext {

double builtinCharHeight(int builtin, unsigned char character) {
  if (builtin < 0 || builtin >= kBuiltinFonts) return 1.0;
  const Builtin_Metrics& m = kMetrics[builtin];
  if (holds(m.tall, character)) return kTall;
  if (holds(m.dotted, character)) return kDotted;
  if (holds(kShortLetters, character)) return m.shortHeight;
  return 1.0;
}

bool builtinWithoutExtra(int builtin) { return builtin == kTxt || builtin == kMonotxt; }

}  // namespace yv::mtext
