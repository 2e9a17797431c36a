// Options > Bill of Materials: the columns from BOMCONT.YVA, a row per key
// from the attributes of the selected entities, the table to BOMTABLE.TXT.
// Nothing in the drawing changes.
#include <algorithm>
#include <string>
#include <vector>

#include "base/units.h"
#include "commands/bill_of_materials.h"
#include "commands/options_menu_commands.h"
#include "commands/selection_drawing.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/selection.h"
#include "database/unit_files.h"

namespace {

namespace bom = yv::bom;

constexpr int kTitleMessage = 1287, kWritingMessage = 1286;
constexpr int kSelectionPrompt = 900;
constexpr int kReadErrorMessage = 96, kCannotOpenMessage = 99;
constexpr int kEndsInsideColumn = 4037, kWidthBelowOne = 4038, kNoColumn = 4039;
constexpr int kControlFileKind = 4, kTableFileKind = 5;
constexpr char kControlFile[] = "BOMCONT.YVA";
constexpr char kTableFile[] = "BOMTABLE.TXT";

void showWithName(int message, const std::string& name) {
  const std::string used = name.substr(0, name.find_last_not_of(' ') + 1);
  Show_Message_Text(message, used, static_cast<int>(used.size()));
}

// The columns of the control file; empty when it cannot be opened or
// defines none, each case told by a message.
std::vector<Bom_Column> readControlFile() {
  std::vector<Bom_Column> columns;
  std::string name = kControlFile;
  int result = 0;
  Open_Named_File(bom::kUnit, name, kControlFileKind, result);
  if (result != 0) {
    if (result > 0) showWithName(kCannotOpenMessage, kControlFile);
    Close_Unit(bom::kUnit);
    return columns;
  }
  Rewind_Unit(bom::kUnit);
  Bom_Columns_End end = Bom_Columns_End::EndOfFile;
  Read_Bom_Columns(bom::kUnit, columns, end);
  Close_Unit(bom::kUnit);
  switch (end) {
    case Bom_Columns_End::Unreadable: showWithName(kReadErrorMessage, name); break;
    case Bom_Columns_End::Short: showWithName(kEndsInsideColumn, name); break;
    case Bom_Columns_End::WidthBelowOne:
      Show_Message_Int(kWidthBelowOne, static_cast<int>(columns.size()) + 1);
      break;
    case Bom_Columns_End::EndOfFile:
    case Bom_Columns_End::TooWide:
      if (columns.empty()) showWithName(kNoColumn, name);
      break;
  }
  return columns;
}

// The selection, asked again until the user confirms it; false when the
// user ended the command.
bool selectEntities(int& active) {
  for (;;) {
    int status = 0;
    Begin_Selection(active, status, 0, 0, kSelectionPrompt);
    if (status != 1) return false;
    int again = 0;
    Draw_Selection_List(1, again);
    if (again == 0) return true;
    End_Highlight(active);
  }
}

void writeTable(const std::vector<Bom_Column>& columns, std::vector<std::string>& rows, int count) {
  Window_Message(kWritingMessage);
  std::string name = kTableFile;
  int result = 0;
  Open_Unit_File(bom::kUnit, name, kTableFileKind, result);
  if (result != 0) return;
  int status = 0;
  Write_Bom_Table(bom::kUnit, columns, rows, count, status);
  // The close reports a write that failed and keeps the file as it was.
  Close_Unit_File(bom::kUnit, name, result);
}

}  // namespace

void Bill_Of_Materials_Command() {
  Window_Message(kTitleMessage);
  const std::vector<Bom_Column> columns = readControlFile();
  if (columns.empty()) return;
  int active = 0;
  if (selectEntities(active)) {
    Bom_Table table;
    Collect_Bom_Rows(columns, table);
    writeTable(columns, table.rows, table.count);
  }
  End_Highlight(active);
}
