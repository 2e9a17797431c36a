// Texts and values that a macro symbol file writes into the drawing: a new
// text at the macro's text position, in the run's text settings turned by
// the placement angle, stretched to the width to fit when one is set.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "attributes/macro_keyword_actions.h"
#include "attributes/macro_run_state.h"
#include "attributes/variable_table.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

namespace yv::macro {

namespace {

constexpr std::array<std::string_view, 3> kPositionNames = {"#0.1", "#0.2", "#0.3"};
// Below this a measured width is no width: stretching by it would blow the
// text up without bound.
constexpr double kNoWidth = 1e-9;
constexpr std::size_t kFileNameChars = 256;
constexpr int kRegisterFont = 1;

// Writes the run's text settings into text n (journalled as new, or as a
// change with n negative) with the width ratio given.
void writeSettings(int n, double widthRatio) {
  const Macro_Run_State_Record& run = Macro_Run_State;
  const Macro_Text_Settings& t = run.text;
  const double cosine = t.cosine * run.cosine - t.sine * run.sine;
  const double sine = t.sine * run.cosine + t.cosine * run.sine;
  Change_Symbol_Record(n, t.font, t.boxed, t.underlined, t.justification, cosine, sine, t.height,
                       widthRatio, t.spacing, t.slant, yv::symbol_string::kCurrentAttributes, 0);
}

double measuredWidth(int n) {
  double width = 0, height = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, width, height, x, y, z);
  return std::fabs(width);
}

}  // namespace

std::string nonFiniteText(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Infinity" : "Infinity";
}

bool symbolKept(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode] != 0;
}

bool textPosition(double& x, double& y, double& z) {
  std::array<double, 3> p{};
  const int axes = Macro_Run_State.dimension == 3 ? 3 : 2;
  for (int k = 0; k < axes; ++k) {
    int status = 0;
    Get_Variable_Value(
        fixedField(kPositionNames[static_cast<std::size_t>(k)], yv::variables::kNameChars),
        p[static_cast<std::size_t>(k)], status);
    if (status != 0) return false;
  }
  x = p[0];
  y = p[1];
  z = p[2];
  // The location's z is added as to every other point of the macro, so
  // that texts stay with the lines and circles they belong to.
  placePoint(x, y, z, true);
  return true;
}

Keyword_Outcome placeText(const std::string& text, int length) {
  Macro_Run_State_Record& run = Macro_Run_State;
  const int l = std::clamp(length, 1, yv::symbol_string::kMaxStoredText);
  run.textBuffer = fixedField(text, static_cast<std::size_t>(l));
  Text_Buffers.text.set(run.textBuffer);
  double x = 0, y = 0, z = 0;
  if (!textPosition(x, y, z)) return Keyword_Outcome::failed;
  int n = 0;
  New_Symbol_Record(n, l, x, y, z);
  Macro_Text_Settings& t = run.text;
  if (n <= 0) {  // the symbol store is full; its numbering said so
    t.widthToFit = 0.0;
    return Keyword_Outcome::done;
  }
  writeSettings(n, t.widthRatio);
  if (!symbolKept(n)) {  // the same text lay there already
    t.widthToFit = 0.0;
    return Keyword_Outcome::done;
  }
  if (t.widthToFit > 0.0) {
    const double width = measuredWidth(n);
    // A text without width (blanks, characters the font lacks) cannot be
    // stretched to any width: it keeps its own ratio.
    if (width > kNoWidth) writeSettings(-n, t.widthRatio * t.widthToFit / width);
    t.widthToFit = 0.0;
  }
  Draw_Symbol_Entity(n, 0);
  // Drawing set the device pen to the text's own: the following lines take
  // the run's attributes again.
  Restore_Attributes();
  return Keyword_Outcome::done;
}

std::string valueText(Value_Text kind, double v) {
  if (!std::isfinite(v)) return nonFiniteText(v);
  if (kind == Value_Text::real) return realText(v);
  const std::string whole = intText(wholeNearest(v));
  return kind == Value_Text::percent ? whole + "%" : whole;
}

Keyword_Outcome writeValue(Value_Text kind) {
  const std::string t = valueText(kind, Macro_Run_State.Value_List[0]);
  return placeText(t, static_cast<int>(t.size()));
}

void loadTextFont(std::string_view name) {
  const std::string used =
      usedText(name.substr(std::min(name.find_first_not_of(' '), name.size())));
  if (used.empty()) return;
  int status = 0, number = 0;
  Load_Symbol_File(fixedField(used, kFileNameChars), kRegisterFont, status, number);
  if (status != 0 || number <= 0) return;  // the loader has said why
  Text_Settings.fontNumber = number;
  Macro_Run_State.text.font = number;
}

}  // namespace yv::macro
