// Options > Table: the table file drawn as texts in their columns, framed
// by grid lines, at a point or in a box the user gives.
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "base/units.h"
#include "commands/table_file_geometry.h"
#include "commands/table_file_reader.h"
#include "commands/options_menu_commands.h"
#include "commands/table_file_dialog.h"
#include "commands/table_file_drawing.h"
#include "commands/table_file_settings.h"
#include "commands/text_font_reload.h"
#include "console/pen_settings.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/unit_files.h"
#include "display/window_select.h"

namespace {

namespace tf = yv::table_file;

constexpr int kReadingMessage = 1221, kPointMessage = 446, kCannotOpen = 99, kReadErrorMessage = 96;
constexpr int kCancelFrom = 3, kBoxGiven = 0;

struct Table_Placement {
  Table_Frame frame;
  double rowHeight = 0;  // h0
  double length = 0;     // L
};

// The file's name without its folders, as the messages name it.
std::string shownName(const std::string& name) {
  const std::string used(yv::trimmedRight(name));
  const std::size_t slash = used.find_last_of("\\/");
  return slash == std::string::npos ? used : used.substr(slash + 1);
}

void tellName(int message, const std::string& name) {
  Prompt_Message_Text(message, name, static_cast<int>(name.size()));
}

bool askPoint(double& x, double& y) {
  Window_Message(kPointMessage);
  int number = 0, status = 0;
  double z = 0;
  Get_Point(number, x, y, z, status);
  return status < kCancelFrom;
}

// The table's frame and row height: with a row height h0 the table starts
// at a point the user gives, else a box sizes it; false when the user
// cancelled.
bool place(const Table_File_Layout& layout, double h0, Table_Placement& p) {
  Table_File_Settings_Record& s = Table_File_Settings;
  const int M = layout.rows;
  double x = 0, y = 0;
  if (h0 != 0.0) {
    if (!askPoint(x, y)) return false;
    p.rowHeight = h0;
    p.length = layout.totalWidth * h0 * s.textFactor;
    p.frame = Table_Frame_From_Point(x, y, p.length, M * h0, s.orientation, s.direction);
    s.boxMode = tf::kBoxHoldsTable;
    return true;
  }
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int status = 0;
  Get_Two_Points(x1, y1, x2, y2, status, 0);
  if (status != kBoxGiven) return false;
  p.frame = Table_Frame_From_Box(x1, y1, x2, y2);
  double across = 0;
  Table_Frame_Extents(p.frame, s.orientation, p.length, across);
  if (s.boxMode == tf::kBoxHoldsTable) {
    p.rowHeight = across / M;
    return true;
  }
  // The box is one row: the table starts at a point, as long as the box.
  p.rowHeight = across;
  if (!askPoint(x, y)) return false;
  p.frame = Table_Frame_From_Point(x, y, p.length, M * across, s.orientation, s.direction);
  return true;
}

// The grid and the rows, read from the unit left at the first row.
void drawTable(const Table_File_Layout& layout, const Table_Placement& p, const std::string& name) {
  const Table_File_Settings_Record& s = Table_File_Settings;
  const Table_Axes axes = Table_Row_Axes(p.frame, s.orientation, s.direction);
  if (axes.vertical)
    Set_Text_Direction(0.0, 1.0);
  else
    Set_Text_Direction(1.0, 0.0);
  const double h0 = p.rowHeight;
  const double unit = p.length / layout.totalWidth;
  const double t = h0 * s.textFactor;
  Set_Text_Height(t);
  Set_Text_Width_Ratio(unit / t);
  int status = 0;
  if (s.gridLines != 0) {
    Add_Table_Grid(axes, layout, unit, p.length, status);
    if (status != 0) return;
  }
  double b = axes.b0;
  double band = h0;
  std::string line;
  for (int r = 1; r <= layout.rows; ++r) {
    Read_Table_Row(tf::kUnit, line, status);
    if (status != 0) {
      tellName(kReadErrorMessage, name);
      return;
    }
    b -= axes.step * h0;
    if (line.find_first_not_of(' ') == std::string::npos) {
      // A blank row widens the band of the next row that has texts.
      band += h0;
      continue;
    }
    Add_Table_Row_Texts(axes, layout, line, Table_Text_Line(axes, b, band, t), unit);
    band = h0;
    if (s.gridLines != 0) {
      Add_Table_Row_Line(axes, b, p.length, status);
      if (status != 0) return;
    }
  }
}

// From the options to the drawn table, on the open unit.
void tableFromOpenFile(const std::string& name) {
  double h0 = 0;
  int status = 0;
  Ask_Table_File_Options(h0, status);
  if (status != 0) return;
  Table_File_Layout layout;
  Read_Table_File_Layout(tf::kUnit, name, layout, status);
  if (status != tf::kRead) return;
  Table_Placement placement;
  if (!place(layout, h0, placement)) return;
  drawTable(layout, placement, name);
}

}  // namespace

void Table_From_Table_File() {
  int declined = 0;
  Check_Edit_Allowed(1, declined);
  if (declined != 0) return;
  int status = 0;
  Reload_Text_Font(status);
  if (status != 0) return;
  Window_Message(kReadingMessage);
  std::string name = tf::kFileName;
  int result = 0;
  Open_Named_File(tf::kUnit, name, tf::kFileKind, result);
  if (result != 0) {
    // A cancelled name says nothing; a file not found says which.
    if (result > 0) tellName(kCannotOpen, shownName(name));
    return;
  }
  tableFromOpenFile(shownName(name));
  Close_Unit(tf::kUnit);
}
