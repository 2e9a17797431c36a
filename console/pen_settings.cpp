#include "console/pen_settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "graphics/line_code_widths.h"
#include "console/conversions.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "console/typed_input.h"
#include "files/pen_list.h"
#include "graphics/line_type_choice.h"
#include "graphics/pen_state.h"
#include "output/plot_primitive_words.h"
#include "output/plotter_state.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kMergeQuestion = 1188;
constexpr int kWidthListTitle = 1101;
constexpr int kFolderLength = 224;
constexpr char kSeparator = '\\';

// Rows of the width list: codes 10, 11, 0 to 7 and 9; a chosen row r gives
// the code at position r - 1 of the back table (position -1: code 0).
constexpr std::array<int, 11> kWidthRows = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9};
constexpr std::array<int, 12> kRowToCode = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9, 8};

// The current pen, width code and colour code live in Pen_State.
struct PenSettings {
  int shownPen = -1;
  int widthCopy = 0;
  int colourCopy = 0;
  int lineMerge = 1;
  int pointMerge = 1;
  int savedLineMerge = 1;
  int savedPointMerge = 1;
  int lastAnswer = 1;
  std::string alternate = std::string(kFolderLength, ' ');
  int alternateLength = 0;
  std::string userPrograms = std::string(kFolderLength, ' ');
  int userProgramsLength = 0;
  std::string second = std::string(kFolderLength, ' ');
  int secondLength = 0;
};

PenSettings& ps() {
  static PenSettings s;
  return s;
}

// The text size words live in the shared text settings.
Text_Settings_Record& ts() { return Text_Settings; }

// The pen list: the pen chosen, 1-based; 0 when it was cancelled.
int penFromList() {
  int table[yv::pen_list::kPens] = {};
  int changed = 0;
  Select_Pens(yv::pen_list::kChoosePen, table, changed);
  return table[0];
}

void takePen(int choice) {
  Pen_State.currentPen = choice - 1;
  Set_Pen_And_Style(Pen_State.currentPen, -1);
}

}  // namespace

void Choose_Pen() {
  // A cancelled pen list ends the command without change: no width list.
  const int choice = penFromList();
  if (choice < 1) return;
  takePen(choice);
  int width = Pen_State.lineStyleCode;
  Choose_Line_Width(width);
  Set_Pen_And_Style(Pen_State.currentPen, width);
}

void Choose_Pen_Only(int& pen) {
  if (const int choice = penFromList(); choice > 0) takePen(choice);
  pen = Pen_State.currentPen;
}

void Choose_Line_Attributes(int& pen, int& width, int& colourCode, int& auxiliaryCode) {
  Pen_State_Record& p = Pen_State;
  const int currentPen = p.currentPen, currentColour = p.colourCode, currentAux = p.auxCode;
  const int choice = penFromList();
  pen = choice > 0 ? choice - 1 : -1;
  // The width list and the line-type palette show their samples in the
  // chosen pen (the current one when none was chosen).
  if (pen >= 0) p.currentPen = pen;
  Choose_Line_Width(width);
  p.colourCode = 0;
  p.auxCode = 0;
  Choose_Line_Type(yv::line_choice::kChooseForCaller);
  colourCode = std::max(p.colourCode, 0);
  auxiliaryCode = p.auxCode;
  p.currentPen = currentPen;
  p.colourCode = currentColour;
  p.auxCode = currentAux;
}

void Choose_Line_Width(int& widthCode) {
  // Rows of the list as option texts, 8 characters each.
  std::vector<std::string> rows;
  for (const int code : kWidthRows) {
    std::string t = yv::realText(kLineCodeWidths[static_cast<std::size_t>(code)]);
    if (t.size() == 1) t += ".0";
    rows.push_back(yv::fixedField(t, 8));
  }
  int choice = 0;
  int kind = 0;
  yv::chooseFromTexts(choice, rows, kind, kWidthListTitle);
  const int position = kind > 2 ? -1 : choice - 1;
  widthCode = position >= 0 && position < static_cast<int>(kRowToCode.size())
                  ? kRowToCode[static_cast<std::size_t>(position)]
                  : 0;
}

void Set_Pen_And_Style(int pen, int widthCode) {
  PenSettings& s = ps();
  bool changed = false;
  // The chosen attributes too: they are what new entities get and what
  // Restore_Attributes puts back after every temporary change.
  if (pen >= 0) {
    Pen_State.currentPen = Pen_State.chosenPen = pen;
    if (pen != s.shownPen) changed = true;
  }
  if (widthCode >= 0 && widthCode != Pen_State.lineStyleCode) {
    Pen_State.lineStyleCode = Pen_State.chosenStyleCode = s.widthCopy = widthCode;
    changed = true;
  }
  if (changed) {
    s.shownPen = Pen_State.currentPen;
    Update_Status_Line();
  }
}

void Set_Pen_Style_Colour(int pen, int colourCode, int widthCode, int noRefresh) {
  PenSettings& s = ps();
  bool changed = false;
  if (pen >= 0) {
    Pen_State.currentPen = Pen_State.chosenPen = pen;
    if (pen != s.shownPen) changed = true;
  }
  if (widthCode >= 0) Pen_State.lineStyleCode = Pen_State.chosenStyleCode = s.widthCopy = widthCode;
  if (colourCode >= 0) Pen_State.colourCode = Pen_State.chosenLineType = s.colourCopy = colourCode;
  if (changed && noRefresh == 0) {
    s.shownPen = Pen_State.currentPen;
    Update_Status_Line();
  }
}

void Set_Merge_Flags(int code) {
  PenSettings& s = ps();
  if (code == -2) {
    s.savedLineMerge = s.lineMerge;
    s.savedPointMerge = s.pointMerge;
    return;
  }
  if (code == 2) {
    s.lineMerge = s.savedLineMerge;
    s.pointMerge = s.savedPointMerge;
    return;
  }
  int a = 0, b = 0;
  if (code == -1) {
    a = b = 1;
  } else if (code == -3) {
    a = 0;
    b = 1;
  } else if (code == 0) {
    a = b = 0;
  } else {
    const int answer = Ask_Yes_No(kMergeQuestion, s.lastAnswer);
    const int yes = answer < 0 ? s.lastAnswer : answer;
    if (answer >= 0) s.lastAnswer = answer;
    a = b = yes;
  }
  s.lineMerge = 1 - b;
  s.pointMerge = 1 - a;
}

void Option_Word_Access(int code, int& value) {
  constexpr int kLineMergeWord = 17, kPointMergeWord = 18;
  PenSettings& s = ps();
  int* word = nullptr;
  if (code == kLineMergeWord || code == -kLineMergeWord) word = &s.lineMerge;
  if (code == kPointMergeWord || code == -kPointMergeWord) word = &s.pointMerge;
  if (code < 0) {
    value = word != nullptr ? *word : 0;
  } else if (word != nullptr) {
    *word = value;
  }
}

void Ensure_Folder_Separator(std::string& folder, int& length) {
  if (folder.find_first_not_of(' ') == std::string::npos) return;
  length = Len_Trim_Caret(folder, static_cast<int>(folder.size()));
  if (folder[static_cast<std::size_t>(length - 1)] != kSeparator) {
    if (static_cast<int>(folder.size()) <= length)
      folder.resize(static_cast<std::size_t>(length) + 1, ' ');
    folder[static_cast<std::size_t>(length)] = kSeparator;
    ++length;
  }
}

namespace {
void storeFolder(std::string& folder, std::string& stored, int& length) {
  if (folder.size() < kFolderLength) folder.resize(kFolderLength, ' ');
  length = 0;
  Ensure_Folder_Separator(folder, length);
  yv::assignPadded(stored, folder);
}
}  // namespace

void Set_Alternate_Directory(std::string& folder) {
  PenSettings& s = ps();
  storeFolder(folder, s.alternate, s.alternateLength);
  if (s.alternateLength > 0) Upper_Case(s.alternate, s.alternateLength);
}

void Set_User_Program_Folder(std::string& folder) {
  PenSettings& s = ps();
  storeFolder(folder, s.userPrograms, s.userProgramsLength);
}

void Set_Second_Directory(std::string& folder) {
  PenSettings& s = ps();
  storeFolder(folder, s.second, s.secondLength);
  yv::assignPadded(folder, s.second);
}

// The plot words live in the plot's one record, Plotter_State.
void Set_Plot_Sheet_Mode(int mode) {
  Plotter_State.abs_next = (mode == 1 && Plotter_State.no_abs == 0) ? 1 : 0;
}

void Set_Plot_Stroke_Count(int lineStyle) {
  Plotter_State_Record& s = Plotter_State;
  s.line_code = lineStyle;
  const double width = lineStyle >= 0 && lineStyle < static_cast<int>(kLineCodeWidths.size())
                           ? kLineCodeWidths[static_cast<std::size_t>(lineStyle)]
                           : 0.0;
  // A plotter of dialect 7 sets the width itself: one stroke.
  yv::plot::chooseStrokes(width, lineStyle >= 1 && s.dialect != 7);
}

void Reset_Plot_Pen_Position() { Plotter_State.near_valid = 0; }

void Set_Plot_Scale(double scale) {
  Plotter_State_Record& s = Plotter_State;
  s.units_per_plotter_unit = scale / s.plotter_resolution;
  s.plotter_step =
      s.units_per_plotter_unit != 0.0 ? s.pen_width[0] / s.units_per_plotter_unit : 0.0;
}

void Set_Text_Size(double height) {
  Text_Settings_Record& s = ts();
  s.charUnit = s.rows > 1 ? height / (s.rows - 1) : height;
  s.widthUnit = s.charUnit * s.widthRatio;
  s.strokeUnit = 0.01 * s.charUnit;
  s.strokeWidthUnit = 0.01 * s.widthUnit;
}

void Scale_Text_Height(double factor) {
  Text_Settings_Record& s = ts();
  s.height *= factor;
  s.lastHeight = s.height;
  Set_Text_Size(s.height);
}

void Fit_Text_Height_To_Extent(int mode, double factor, const double* extents) {
  Text_Settings_Record& s = ts();
  if (mode == 0) {
    s.rememberedHeight = s.height;
    return;
  }
  if (s.height != s.rememberedHeight || factor <= 1.0) return;
  // extents: x max, x min, y max, y min
  const double e = std::max(std::fabs(extents[0] - extents[1]), std::fabs(extents[2] - extents[3]));
  double h = s.height * factor;
  while (h > 0.1 * e && h > 0.0 && e > 0.0) h *= 0.1;
  h = std::round(h * 1000.0) / 1000.0;
  s.height = s.lastHeight = h;
  Set_Text_Size(h);
}

double Stroke_Char_Width(int character) {
  constexpr int kFirstCode = 32, kLastCode = 127, kIndexOffset = 31;
  if (character < kFirstCode || character > kLastCode) return 1.0;
  return Char_Width_Units(character - kIndexOffset) * ts().strokeWidthUnit;
}

void Get_Text_Settings(int& flag1, int& flag2, int& justification, double& xScale, double& yScale,
                       double& height, double& widthRatio, double& slant, double& spacing) {
  const Text_Settings_Record& s = ts();
  flag1 = s.flag1;
  flag2 = s.flag2;
  justification = s.justification;
  xScale = s.cosine;
  yScale = s.sine;
  height = s.height;
  widthRatio = s.widthRatio;
  slant = s.slant;
  spacing = s.spacing;
}

void Set_Text_Height(double height) {
  ts().height = ts().lastHeight = height;
  Set_Text_Size(height);
}
void Set_Text_Width_Ratio(double ratio) { ts().widthRatio = ratio; }
void Set_Text_Justification(int justification) { ts().justification = justification; }
void Set_Text_Direction(double cosine, double sine) { Set_Text_Scale(cosine, sine, 0); }
void Store_Text_Scale(double x, double y) { Set_Text_Scale(x, y, 0); }

namespace yv {
int currentPen() { return Pen_State.currentPen; }
int currentWidthCode() { return Pen_State.lineStyleCode; }
int lineMergeOn() { return ps().lineMerge; }
int pointMergeOn() { return ps().pointMerge; }
int plotStrokes() { return Plotter_State.strokes; }
double plotStrokeOffset() { return Plotter_State.stroke_spacing; }
double textHeight() { return ts().height; }
void setTextGridRows(int rows) {
  ts().rows = rows;
  Set_Text_Size(ts().height);
}
int textGridRows() { return ts().rows; }
void textStrokeUnits(double& ux, double& uy) {
  ux = ts().strokeWidthUnit;
  uy = ts().strokeUnit;
}
void setTextSpacingSlant(double spacing, double slant) {
  ts().spacing = spacing;
  ts().slant = slant;
}
void setTextStyleFlags(int flag1, int flag2) {
  ts().flag1 = flag1;
  ts().flag2 = flag2;
}
void setCurrentTextHeight(double height) {
  ts().height = height;
  Set_Text_Size(height);
}
std::string alternateFolder(int& length) {
  length = ps().alternateLength;
  return ps().alternate;
}
void resetPenSettings() {
  ps() = PenSettings{};
  Pen_State.currentPen = Pen_State.chosenPen = 1;
  Pen_State.lineStyleCode = Pen_State.chosenStyleCode = 0;
  Pen_State.colourCode = Pen_State.chosenLineType = 0;
}
YV_ENGINE_RESET_HOOK(resetPenSettings);
}  // namespace yv
