// The symbol line types 9 to 17: the built-in dash pattern of the type with
// the user's symbol at the start of every repetition. The symbol is a
// character of a line-type symbol file or the text of a stored symbol,
// loaded once per symbol reference.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "console/messages.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/dash_position.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/line_type_text_scope.h"
#include "graphics/line_types.h"
#include "graphics/pattern_elements.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/symbol_line_state.h"
#include "graphics/symbol_line_types.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_services.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Symbol_Line_State_Record, Symbol_Line_State);

using namespace yv::symbol_line;
using namespace yv::pattern;

namespace {

Symbol_Line_State_Record& S() { return Symbol_Line_State; }
Dash_Position_Record& D() { return Dash_Position; }
const Line_Type_Record& current() { return Line_Type_Table.current; }

// Near the end of a repetition the pattern starts afresh, so that its
// symbol is not lost to rounding.
constexpr double kRepetitionEndShare = 0.005;

bool hasSymbol() { return S().length != 0 && !S().text.empty(); }

// Field f (1-8) of the list of line-type symbol files, trimmed.
std::string lineTypeSymbolFile(int f) {
  const std::string all = yv::messageText(kFileNamesMessage);
  const std::size_t from = static_cast<std::size_t>((f - 1) * kFileNameChars);
  if (from >= all.size()) return "";
  std::string name = all.substr(from, kFileNameChars);
  const std::size_t last = name.find_last_not_of(' ');
  return last == std::string::npos ? "" : name.substr(0, last + 1);
}

// Character c of line-type symbol file k + 1. A file that is not there is
// not replaced by the default symbol file: the type keeps its dashes only.
void prepareFileSymbol(int code) {
  const int base = code <= kReversedBase ? kFileSymbolBase : kReversedBase;
  const int k = (code - base) / kPerFile;
  const int character = code - base - kPerFile * k + 31;
  if (k < 0 || k >= kFileCount || character < 32 || character > 127) return;
  const std::string name = lineTypeSymbolFile(k + 1);
  int location = 0;
  if (name.empty() || yv::findSymbolFilePath(name, location).empty()) return;
  int status = 0, number = 0;
  Load_Symbol_File(name, 0, status, number);
  if (status != 0) return;
  S().fileName = S().fontFile = name;
  S().text = std::string(1, static_cast<char>(character));
  S().length = base == kFileSymbolBase ? 1 : -1;
  Set_Text_Params(number, 0, 0, 0, 1.0, 0.0, Drawing_Scale_Common.baseScale * kFileSymbolHeight,
                  1.0, 0.0, 0.0);
  Text_Extent(S().text, 1, S().width, S().height);
}

// The text of stored symbol n in its own settings; a symbol that does not
// exist clears the reference.
void prepareStoredSymbol(int n) {
  if (n > Drawing_Counts.highest(yv::kSymbolClass)) {
    Pen_State.altAuxCode = 0;
    S().cachedCode = 0;
    return;
  }
  Load_Symbol(n);
  if (Current.symbol.rec.w[yv::symbol::kCode] < 1) {
    Pen_State.altAuxCode = 0;
    S().cachedCode = 0;
    return;
  }
  std::string text;
  int notFound = 0;
  Symbol_Name(n, text, notFound);
  if (notFound != 0 || text.empty()) return;
  double x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, S().width, S().height, x, y, z);
  Symbol_File_Name(Text_Settings.fontNumber, S().fontFile);
  S().fontFile.erase(S().fontFile.find_last_not_of(' ') + 1);
  S().text = text.substr(0, kMaxText);
  S().length = static_cast<int>(S().text.size());
}

// A symbol whose first character is placed at equal offsets across and
// along has no extent: no closing symbol is drawn at the end of a line.
void measureExtent() {
  double ax = 0, ay = 0;
  Char_Advance(static_cast<unsigned char>(S().text[0]), ax, ay);
  if (ax == ay) S().extent[0] = S().extent[1] = kNoExtent;
}

// One element pass from element j while the segment lasts, the symbol at
// the pen whenever a repetition starts; true when the segment ended in it.
bool runElements(int j, double ux, double uy, double& rest) {
  if (D().position == 0.0 && S().drawing != 0) Draw_Line_Symbol(S().length, D().x, D().y, 1.0);
  for (int i = j; i <= elementCount(); ++i) {
    bool ended = false;
    if (advanceInElement(i, ux, uy, rest, ended) > 0.0) Pattern_Step(D().x, D().y, elementState(i));
    if (ended) return true;
  }
  return false;
}

// The pattern carried on from the segment before: the rest of the
// repetition under way, whole repetitions, then the start of the next.
void runContinuous(double ux, double uy, double length) {
  const double P = D().length;
  if ((P - D().position) / P < kRepetitionEndShare) D().position = 0.0;
  double rest = length;
  if (D().position != 0.0) {
    const int j = elementUnderWay();
    if (j == 0)
      D().position = 0.0;
    else if (runElements(j, ux, uy, rest))
      return;
  }
  if (rest >= P) {
    const double k = std::trunc(rest / P);
    Repeat_Symbol_Pattern(static_cast<int>(k), P * ux, P * uy, 1.0);
    rest -= k * P;
  }
  if (rest < 0.001) return;
  D().position = 0.0;
  runElements(1, ux, uy, rest);
}

// Whole repetitions fitted to the segment, the symbol squeezed with them;
// a symbol with extent closes the line at its end point.
void runFitted(double x, double y, double dx, double dy, double length) {
  const double P = D().length;
  const int k = std::max(1, static_cast<int>(std::trunc(length / P + 0.5)));
  const double factor = S().drawing != 0 ? length / k / P : 1.0;
  Repeat_Symbol_Pattern(k, dx / k, dy / k, factor);
  D().position = 0.0;
  if (S().drawing != 0 && S().extent[0] != kNoExtent && Pen_State.styleOverride == 0)
    Draw_Line_Symbol(S().length, x, y, factor);
}

void drawSegment(double x, double y) {
  const double dx = x - D().x, dy = y - D().y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0.0) return;
  // A pattern without length, or too fine to lay, is drawn as one line.
  if (!(D().length > 0.0) || length / D().length > kMaxRepetitions) {
    Pattern_Step(x, y, kDash);
    D().x = x;
    D().y = y;
    D().position = 0.0;
    return;
  }
  S().drawing =
      Pen_State.colourCode >= yv::kFirstSymbolType && Pen_State.altAuxCode != 0 && hasSymbol();
  if (S().drawing != 0) {
    // Along the segment (in view coordinates inside reference symbols).
    Set_Text_Direction_Along(x, y, D().x, D().y, dx, dy, length);
    Pen_State.colourCode = 0;  // the symbol's strokes are solid
  }
  Line_Type_Record& r = Line_Type_Table.current;
  // Curves come as many short chords: the pattern runs on over them.
  if (Pen_State.styleOverride > 0 || r.word(yv::line_type::kContinuous) == 1 ||
      Arc_Pattern_State.curveMode != 0)
    runContinuous(dx / length, dy / length, length);
  else
    runFitted(x, y, dx, dy, length);
  S().drawing = 0;
}

}  // namespace

void Prepare_Line_Symbol() {
  const int code = Pen_State.altAuxCode;
  if (code <= 0 || code == S().cachedCode) return;
  Text_Settings_Kept kept;
  S() = Symbol_Line_State_Record{};
  S().cachedCode = code;
  if (code >= kFileSymbolBase)
    prepareFileSymbol(code);
  else
    prepareStoredSymbol(code);
  if (!hasSymbol()) {
    S().length = 0;
    S().width = S().height = 1.0;
    return;
  }
  measureExtent();
  S().settings = Text_Settings;
}

double Line_Symbol_Width() {
  // Without a symbol the pattern has no length and the line is drawn solid.
  const double base = Drawing_Scale_Common.baseScale;
  if (!hasSymbol() || S().fileName.empty() || base == 0.0) return 0.0;
  return S().width / base;
}

void Draw_Line_Symbol(int lengthWord, double x, double y, double factor) {
  if (lengthWord == 0 || !hasSymbol()) return;
  Line_Type_Text_Scope scope;
  if (!S().fontFile.empty()) {
    int status = 0, number = 0;
    // Read only when another file is in memory; a failure leaves the image
    // and the settings as they were.
    Load_Symbol_File(S().fontFile, 0, status, number);
    if (status != 0) return;
  }
  const double cosine = Text_Settings.cosine, sine = Text_Settings.sine;
  Text_Settings = S().settings;
  Set_Text_Scale(cosine, sine, 0);
  Set_Text_Width_Ratio(S().settings.widthRatio * factor);
  Set_Text_Size(S().settings.height);
  double px = x, py = y, pz = 0.0;
  View_Unproject_Point(px, py, pz);
  int status = yv::text_draw::kNeverInterrupt;
  Draw_Text_String(S().text, lengthWord, px, py, pz, S().width * factor, S().height * factor, 0,
                   status);
}

void Repeat_Symbol_Pattern(int k, double stepX, double stepY, double factor) {
  const int n = elementCount();
  for (int r = 1; r <= k; ++r) {
    if (S().drawing != 0) Draw_Line_Symbol(S().length, D().x, D().y, factor);
    int state = kGap;
    for (int i = 1; i <= n; ++i) {
      state = 5 - state;
      const double len = current().elementLength(i);
      if (len == 0.0) continue;
      D().x += stepX * len;
      D().y += stepY * len;
      // The closing dash of a repetition runs on into the next one.
      if (i == n && r < k && n > 1) continue;
      Pattern_Step(D().x, D().y, state);
    }
  }
}

void Draw_Symbol_Pattern_Segment(double x, double y) {
  const bool flat = Refsym_Level() == 0;
  if (flat) Push_View_Mode(0);
  const int kept = Pen_State.colourCode;
  {
    Text_Settings_Kept settings;
    drawSegment(x, y);
  }
  Pen_State.colourCode = kept;
  if (flat) Push_View_Mode(-1);
}

void Forget_Symbol_Line_Figure() { S().cachedCode = 0; }
