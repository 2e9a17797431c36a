// Options > Text File to Symbol Strings: the lines of TEXTIN.TXT become
// texts, one below the other from a point the user gives.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "base/units.h"
#include "commands/options_menu_commands.h"
#include "commands/text_files.h"
#include "commands/text_font_reload.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/text_utils.h"
#include "console/value_entry.h"
#include "database/edit_permission.h"
#include "database/unit_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Text_File_Spacing_Record, Text_File_Spacing);

namespace {

namespace tf = yv::text_files;
constexpr int kStrictCheck = 1;
constexpr double kUnset = 1e-20;
constexpr int kCancelled = 3;

}  // namespace

int Place_Text_Lines(const Text_Line_Source& next, std::string_view name, double x, double y,
                     double z, double spacing) {
  int added = 0;
  for (;;) {
    std::string line(tf::kLineChars, ' ');
    const int status = next(line);
    // The end of the file; a last line without its line feed still counts.
    const bool last = status < 0;
    if (last && line.find_first_not_of(' ') == std::string::npos) break;
    if (status > 0) {
      Prompt_Message_Text(tf::kReadError, name, static_cast<int>(name.size()));
      break;
    }
    line.resize(tf::kLineChars, ' ');
    int used = 0;
    Len_Trim(line, tf::kLineChars, used);
    Text_Buffers.text.set(std::string_view(line).substr(0, static_cast<std::size_t>(used)));
    int n = 0;
    Add_Symbol_String(n, used, x, y, z);
    if (n == 0) break;  // the store is full (the store has said so)
    ++added;
    y -= spacing;
    if (last) break;
  }
  return added;
}

int Place_Text_File_Lines(int unit, std::string_view name, double x, double y, double z,
                          double spacing) {
  Rewind_Unit(unit);
  return Place_Text_Lines(
      [unit](std::string& field) {
        int status = 0;
        Unit_Read_Line(unit, field, status);
        return status;
      },
      name, x, y, z, spacing);
}

void Text_File_To_Symbol_Strings() {
  int declined = 0;
  Check_Edit_Allowed(kStrictCheck, declined);
  if (declined != 0) return;
  int status = 0;
  Reload_Text_Font(status);
  if (status != 0) return;
  Prompt_Message(tf::kReadingMessage);
  Close_Unit(tf::kUnit);
  std::string name = tf::kInputName;
  int result = 0;
  Open_Named_File(tf::kUnit, name, tf::kTextKind, result);
  if (result != 0) {
    // A cancelled name question (-1) has nothing more to say.
    if (result > 0) {
      const std::string shown =
          yv::usedPart(name).empty() ? tf::kInputName : std::string(yv::usedPart(name));
      Prompt_Message_Text(tf::kCannotOpen, shown, static_cast<int>(shown.size()));
    }
    return;
  }
  // The new lines take the height of new texts; their spacing starts at
  // one and a half of it.
  const double height = Text_Settings.wanted.height;
  double& spacing = Text_File_Spacing.spacing;
  if (std::fabs(spacing) < kUnset) spacing = tf::kSpacingFactor * height;
  Ask_Distance(spacing, tf::kSpacingQuestion, tf::kPickDistance, tf::kSpacingRange * height,
               status);
  if (status != 0) {
    Close_Unit(tf::kUnit);
    return;
  }
  Prompt_Message(tf::kFirstLinePrompt);
  int number = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  if (status >= kCancelled) {
    Close_Unit(tf::kUnit);
    return;
  }
  // The name as opened: the user may have given another file.
  Place_Text_File_Lines(tf::kUnit, yv::usedPart(name), x, y, z, spacing);
  Close_Unit(tf::kUnit);
}
