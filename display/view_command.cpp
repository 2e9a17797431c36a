// The dispatcher of the display and settings menus. Every command it runs is
// framed by the command start and end: clearing the page and the page
// clipping area (code 1), the drawing scale (2), the parameter settings (3,
// chosen by the menu preset), the variables (4), the local axes (5), the
// layers (6), redraw (7), the grid (8), the empty code 9, the colour tables
// (10), the working-plane height (11), print or plot (12) and clearing the
// sub-drawing (13).
#include <string>

#include "commands/command_end.h"
#include "console/drawing_settings.h"
#include "console/output_areas.h"
#include "database/held_drawings.h"
#include "database/selection_layer_state.h"
#include "database/layer_command.h"
#include "display/local_axes_command.h"
#include "display/grid_settings.h"
#include "display/menu_view_commands.h"
#include "display/print_plot_item.h"
#include "display/regeneration.h"
#include "display/set_parameters_commands.h"
#include "display/view_command.h"
#include "display/viewport_layout.h"
#include "display/viewports.h"
#include "files/colour_tables.h"
#include "files/pen_colours.h"
#include "graphics/axes_icon.h"
#include "graphics/device_output.h"
#include "graphics/expose.h"
#include "graphics/grid_state.h"
#include "graphics/view_window.h"
#include "gui/command_path.h"
#include "links/command_start.h"
#include "links/picture_media.h"
#include "console/typed_input.h"

namespace {
constexpr int kClearPage = 1, kScale = 2, kParameters = 3, kVariables = 4, kLocalAxes = 5,
              kLayerGroup = 6, kRedraw = 7, kGrid = 8, kNothing = 9, kColourTables = 10,
              kPlaneHeight = 11, kPlot = 12, kClearSubDrawing = 13, kLastCode = 13;
constexpr int kFirstLayerCommand = 3, kLastLayerCommand = 7, kAllLayersAndPensOn = 8;
constexpr int kHideToolbox = 11;
constexpr int kPickCancelled = 3;

void redrawAll() { Redraw_All_Views(); }

void clearPage(int sub) {
  if (sub != 1) {
    Define_Area(1);
    Regenerate_Display(2);
    return;
  }
  if (Viewport_Layout.count > 1) {
    int status = 0;
    Pick_Viewport(status);
    if (status >= kPickCancelled) return;
    Limit_To_Current_Viewport(0);
  }
  int icon = 1;
  Draw_Axes_Icon(icon);
  Enable_All_Viewports();
  // The drawing stays, but is not shown again until it is redrawn. With
  // several viewports only the one picked was cleared, and a repaint redraws.
  if (Viewport_Layout.count <= 1) Screen_Save.pageCleared = 1;
}

// A changed base scale also drops the held drawing copies drawn at the old
// scale; any change redraws.
void drawingScale(int) {
  const double base = yv::baseScale(), scale = yv::drawingScale();
  Set_Drawing_Scale(1, 1.0);
  if (yv::baseScale() != base) {
    Release_Held_Drawing(0);
    redrawAll();
  } else if (yv::drawingScale() != scale) {
    redrawAll();
  }
}

void localAxes(int) {
  int changed = 0;
  Local_Axes_Command(0, changed);
  Compute_View_Window();
  if (changed != 0) redrawAll();
}

void layers(int sub) {
  toolbox_hiding_mode(kHideToolbox);
  if (sub == kAllLayersAndPensOn) {
    Show_All_Pens();
  } else if (sub >= kFirstLayerCommand && sub <= kLastLayerCommand) {
    std::string name(32, ' ');
    Layer_Command(sub, name);
  } else {
    Layer_List_Dialog(0);
  }
  toolbox_hiding_mode(-kHideToolbox);
}

void parameters(int) { Parameter_Settings_Command(); }
void redraw(int) { redrawAll(); }
void nothing(int) {}
void colourTables(int sub) { Load_Colour_Table(sub); }
void clearSubDrawing(int) { Clear_Sub_Drawing(); }
void plot(int sub) { Print_Plot_Item(sub); }
void variables(int) { Define_Variables(); }
void grid(int) { Grid_Settings(1.0, 1); }
void planeHeight(int) {
  Set_Plane_Height();
  if (Grid_State.mode >= 1) redrawAll();
}

struct Group_Row {
  int code;
  void (*run)(int sub);
  bool built;  // false while the command it runs is not built
};
constexpr Group_Row kGroups[] = {
    {kClearPage, clearPage, true},
    {kScale, drawingScale, true},
    {kParameters, parameters, true},
    {kVariables, variables, true},
    {kLocalAxes, localAxes, true},
    {kLayerGroup, layers, true},
    {kRedraw, redraw, true},
    {kGrid, grid, true},
    {kNothing, nothing, true},
    {kColourTables, colourTables, true},
    {kPlaneHeight, planeHeight, true},
    {kPlot, plot, true},
    {kClearSubDrawing, clearSubDrawing, true},
};

const Group_Row* groupOf(int code) {
  for (const Group_Row& row : kGroups)
    if (row.code == code) return &row;
  return nullptr;
}

// Any code outside 1 to 13 runs code 1.
int effectiveCode(int code) { return code >= 1 && code <= kLastCode ? code : kClearPage; }
}  // namespace

void Redraw_All_Views() {
  int icon = 1;
  Draw_Axes_Icon(icon);
  Compute_View_Window();
  Select_Output_Area(1);
  Regenerate_Display(0);
}

// Every sub-code of a built group is built; codes 3 and 5 depend on the
// preset.
bool View_Command_Built(int code, int /*sub*/) {
  code = effectiveCode(code);
  if (code == kParameters) {
    // The setting is chosen by the menu preset, which stays for the command.
    int setting = 0, variant = 0;
    yvTakeMenuOption(setting, variant);
    yvPutMenuOption(setting, variant);
    return Parameter_Setting_Built(setting, variant);
  }
  if (code == kLocalAxes) {
    int preset = 0, variant = 0;
    yvTakeMenuOption(preset, variant);
    yvPutMenuOption(preset, variant);
    return Local_Axes_Mode_Built(preset);
  }
  const Group_Row* row = groupOf(code);
  return row != nullptr && row->built;
}

void View_Command(int& code, int& sub) {
  // Every code has its row: any code outside 1 to 13 runs code 1.
  const Group_Row* row = groupOf(effectiveCode(code));
  if (row == nullptr) return;
  // Outside a slide show the layer states saved for a selection are
  // dropped with the drawing they belong to.
  if (effectiveCode(code) == kClearSubDrawing && Is_Slideshow_Running() == 0)
    Save_Restore_Layer_State(yv::layer_state::kDrop);
  int start = 0;
  Begin_Command(start);
  // A new view shows no album picture: its placeholders go blank again.
  Clear_Shown_Picture();
  row->run(sub);
  End_Entity_Command();
}
