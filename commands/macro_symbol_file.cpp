// Options > Macro Symbols > Create Macro Symbol File: the user names the
// file, selects what goes in, answers how the symbol is to be placed and
// picks the base point; the directives and the selection are written.
// Nothing is written for a drawing whose point numbers the file's four
// digits cannot hold; a file left unfinished (a question cancelled) leaves
// any earlier file of the name as it was.
#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "commands/macro_symbol_file.h"
#include "commands/options_menu_commands.h"
#include "commands/point_display.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/pens.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/unit_files.h"
#include "graphics/text_bridges.h"

using namespace yv::macro_symbol;

namespace {

constexpr int kCheckItem = 1;
constexpr int kMarkersShown = 2;
constexpr int kAllKinds = -1;
constexpr int kLastPointStatus = 2;

// The unit given up: the file it was to replace stays as it was.
void abandon(int& active) {
  int error = 0;
  Close_And_Delete_Unit(kUnit, error);
  End_Highlight(active);
}

void writeDirectives(int location, int angle, int repeat) {
  const struct {
    int flag;
    const char* directive;
  } kDirectives[] = {{location, "%NOPR_LOC"}, {angle, "%NOPR_ANG"}, {repeat, "%NOPR_REP"}};
  int status = 0;
  for (const auto& d : kDirectives)
    if (d.flag == 1) Unit_Write_Line(kUnit, d.directive, status);
  Unit_Write_Line(kUnit, "%XYZ=3", status);
}

}  // namespace

void Ask_Macro_Symbol_Options(int& location, int& angle, int& repeat) {
  const int kinds[3] = {kCheckItem, kCheckItem, kCheckItem};
  const int labels[3] = {kNoPromptLocation, kNoPromptAngle, kNoPromptRepeat};
  double values[3] = {1.0, 1.0, 1.0};
  std::string signs[3] = {"YN", "YN", "YN"};
  const double ranges[6] = {};
  int result = 0;
  Option_Dialog(kOptionsTitle, 3, kinds, labels, values, signs, 1, ranges, result);
  yvDlgCloseOptions();
  if (result < 0) return;
  location = static_cast<int>(std::lround(values[0]));
  angle = static_cast<int>(std::lround(values[1]));
  repeat = static_cast<int>(std::lround(values[2]));
}

void Write_Macro_Symbol_File() {
  if (Drawing_Counts.highest(yv::kPointClass) >= kPointLimit) {
    Show_Message_Lines(kTooManyPointsLines, kTooManyPoints, 0);
    return;
  }
  std::string name = yv::fixedField(kFileName, yv::names::kNameChars);
  int result = 0;
  Open_Unit_File(kUnit, name, kFileKind, result);
  if (result != 0) return;
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kAllKinds, kSelectPrompt);
  if (status != 1) {
    abandon(active);
    return;
  }
  int location = -1, angle = -1, repeat = -1;
  Ask_Macro_Symbol_Options(location, angle, repeat);
  if (location < 0) {
    abandon(active);
    return;
  }
  Show_Message(kBasePointMessage);
  Write_Macro_Pen(kResetPenMemory, 0);
  Show_Points_Mode(kMarkersShown);
  int number = 0;
  double x0 = 0, y0 = 0, z0 = 0;
  Get_Point(number, x0, y0, z0, status);
  Show_Points_Mode(0);
  if (status > kLastPointStatus) {
    abandon(active);
    return;
  }
  // Entities drawn in the background style count as hidden while writing.
  const int background = Pen_Tables.entityStyle8;
  Pen_Tables.entityStyle8 = 1;
  startRun(x0, y0, z0);
  writeDirectives(location, angle, repeat);
  writeSelection();
  Close_Unit_File(kUnit, name, result);
  Pen_Tables.entityStyle8 = background;
  if (Macro_Symbol_Memory.linesCut > 0) Show_Message(kLinesCutMessage);
  // The marks of the written entities go with the highlight.
  active = 1;
  End_Highlight(active);
}
