// Opcodes 580-589: printing to PDF, the grid, fill kinds, views, the
// close-down, colour tables and the menu zoom.
#include <algorithm>
#include <string>

#include "database/records.h"
#include "database/utilities.h"
#include "display/hatch_state.h"
#include "display/menu_view_commands.h"
#include "files/colour_tables.h"
#include "files/display_commands.h"
#include "files/print_command.h"
#include "geometry/view_records.h"
#include "geometry/view_setup.h"
#include "graphics/grid_state.h"
#include "gui/command_path.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/hot_link_mode.h"
#include "output/pdf_print.h"
#include "shell/menu_routing.h"
#include "shell/program_frame.h"

using namespace yv::kirn;

namespace {

constexpr double kSmallestGridSpacing = 0.1;
constexpr int kCountScale = 400;  // high half of the grid count word: i3 x 400 + i2
constexpr int kViewport = 1, kPerspectiveMode = 999, kParallelMode = 998;
constexpr int kExtentsOfWindow1 = -1;
constexpr int kShadedItem = 11, kToViewer = 33;
constexpr int kColourTableByName = 999;
constexpr int kZoomGroup = 8, kZoomItem = 1, kZoomOption = 3;

void pdfFile() {
  const std::string name = poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  set_save_pdf_file_f(name.c_str(), static_cast<int>(name.size()), status);
  putInt(Kirn_Machine.sp, status);
}

// 581: spacings below 0.1 and counts below 1 are raised to them.
void grid() {
  const int i3 = std::max(popInt(), 1);
  const int i2 = std::max(popInt(), 1);
  const int i1 = std::max(popInt(), 1);
  const double dz = std::max(popReal(), kSmallestGridSpacing);
  const double dy = std::max(popReal(), kSmallestGridSpacing);
  const double dx = std::max(popReal(), kSmallestGridSpacing);
  const int a = popInt();
  Set_Grid(dx, dy, dz, getReal(a), getReal(a + 1), getReal(a + 2), 0.0, 1.0);
  Join_Halves(Drawing_Counts.w[yv::counts::kGridWord], i1, i3 * kCountScale + i2);
}

// 583: the fill kind of a percentage of cover, densest first.
struct Fill_Step {
  int above, kind;
};
constexpr Fill_Step kFillSteps[] = {{88, 1}, {75, 2}, {62, 3}, {50, 4}, {38, 5}, {25, 6},
                                    {18, 7}, {12, 8}, {9, 9},  {6, 10}, {3, 11}, {1, 12}};
int fillKindOf(int percent) {
  for (const Fill_Step& s : kFillSteps)
    if (percent > s.above) return s.kind;
  if (percent == 1) return 13;
  return percent == 0 ? 14 : 0;
}

// 584: viewport 1 looks from the eye at the target, then the extents are
// zoomed to when the set-up succeeded.
void view3D() {
  const int v = popInt();
  double e[9];
  for (int k = 8; k >= 0; --k) e[k] = popReal();
  auto& table = View3D_State.View3D_Eye_Table;
  for (int k = 0; k < 9; ++k) table[k][kViewport - 1] = e[k];
  int status = 0;
  View_3D_Setup(kViewport, status, v == 1 ? kPerspectiveMode : kParallelMode);
  if (status != 0) return;
  int code = kExtentsOfWindow1, flag = 0;
  Zoom_Command(code, flag);
}

void shadedView() {
  int item = kShadedItem;
  int variant = getInt(Kirn_Machine.sp) != -1 ? kToViewer : -kToViewer;
  Display_Command_Group(item, variant);
  Redraw_Link_State.skipOnce = 1;
}

// 586: the exit question first, as File > Exit and the window's Close ask
// it (with the journal on it offers to stay); a user who stays keeps the
// program and the run goes on.
void closeDown() {
  if (tcQuit(0) == 0) return;
  tbCloseDown();
  tbFreeMemory();
  mainCloseDown();
}

void printDrawing() {
  int option = getInt(Kirn_Machine.sp);
  print_command(option);
}

void colourTable() {
  Colour_Table_State.name = poolText(getInt(Kirn_Machine.sp));
  Load_Colour_Table(kColourTableByName);
}

void menuZoom() {
  yvSetMenuOption(kZoomOption, 1);
  int group = kZoomGroup, item = kZoomItem;
  Dispatch_Menu_Group(group, item);
}

}  // namespace

void Kirn_Ops_580() {
  switch (Kirn_Machine.opcode) {
    case 580: pdfFile(); break;
    case 581: grid(); break;
    case 582: Set_Grid_Mode(popInt() == 1 ? 1 : -1); break;
    case 583: Set_Fill_Kind_Setting(fillKindOf(getInt(Kirn_Machine.sp))); break;
    case 584: view3D(); break;
    case 585: shadedView(); break;
    case 586: closeDown(); break;
    case 587: printDrawing(); break;
    case 588: colourTable(); break;
    case 589: menuZoom(); break;
    default: break;
  }
}
