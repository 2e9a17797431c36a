// The calls a menu item makes: its presets, then the command routine with
// the whole numbers the catalogue gives it. An item whose command is not
// part of the program yet says so on the message line and changes nothing.
#include <cstring>
#include <string>
#include <vector>

#include "attributes/inquire_command.h"
#include "attributes/tools_command.h"
#include "commands/circle_commands.h"
#include "commands/curve_commands.h"
#include "commands/line_commands.h"
#include "commands/line_commands_handlers.h"
#include "commands/point_commands.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/window_macro_services.h"
#include "database/layers.h"
#include "database/part_commands.h"
#include "display/view_command.h"
#include "files/display_commands.h"
#include "files/file_commands.h"
#include "files/multi_page_command.h"
#include "files/print_command.h"
#include "geometry/bezier_surfaces.h"
#include "geometry/nurbs_commands.h"
#include "graphics/clipboard_command.h"
#include "graphics/line_type_choice.h"
#include "graphics/line_type_table.h"
#include "gui/application_dialogs.h"
#include "gui/application_dialogs_pictures.h"
#include "gui/command_path.h"
#include "gui/main_layout.h"
#include "gui/screen_layout_dialog.h"
#include "gui/window_bitmaps.h"
#include "links/hot_link_mode.h"
#include "links/start_drawings.h"
#include "output/save_jpg_command.h"
#include "shell/menu_catalogue.h"
#include "shell/menu_routing.h"
#include "shell/menu_tree_dispatch.h"
#include "shell/toolbox_by_name.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_model.h"
#include "solids/surface_commands.h"
#include "symbols/dimension_commands.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_bridge.h"
#include "symbols/symbol_commands.h"

namespace {

// Arguments are passed by reference, as the command groups take them; a
// short list reads as zeros.
struct Args {
  std::vector<int> v;
  int& operator[](std::size_t i) {
    // Reading past the end grows the list rather than failing: with {5}, asking for a[1] makes it
    // {5, 0}, so the catalogue can leave out trailing zeros.
    if (v.size() <= i) v.resize(i + 1, 0);
    return v[i];
  }
};

// One row of the table that ties a catalogue name to code. The lambdas capture nothing, so they
// convert to plain function pointers, and routines with different parameter lists all fit the one
// signature.
struct Routine {
  // The key the catalogue uses, which need not match the C++ function behind it: "editorRequest"
  // runs Editor_Dispatch.
  const char* name;
  void (*run)(Args& a);
  // Of a group built in part: whether these arguments reach a built command.
  bool (*built)(Args& a) = nullptr;
};

// The command routines of the program that menu items reach.
const Routine kRoutines[] = {
    {"Dispatch_Menu_Group", [](Args& a) { Dispatch_Menu_Group(a[0], a[1]); }},
    {"Display_Command_Group", [](Args& a) { Display_Command_Group(a[0], a[1]); }},
    {"File_Command_Group",
     [](Args& a) {
       // File_Command_Group goes through a pointer of this exact type so that the form taking
       // three int references is chosen, whatever other overloads the name has. The check in the
       // same row looks at the second and third arguments only.
       void (*const byGroup)(int&, int&, int&) = File_Command_Group;
       byGroup(a[0], a[1], a[2]);
     },
     [](Args& a) { return File_Command_Group_Built(a[1], a[2]); }},
    {"tcQuit", [](Args& a) { tcQuit(a[0]); }},
    {"Choose_Pen", [](Args&) { Choose_Pen(); }},
    {"editorRequest", [](Args&) { Editor_Dispatch(); }},
    {"editorMoveTextBlock", [](Args&) { Move_Text_Block(); }},
    {"editorDeleteTextBlock", [](Args&) { Delete_Text_Block(); }},
    {"editorEditTextBlock", [](Args&) { Edit_Text_Block(); }},
    {"editorPickupSymbolStrings", [](Args&) { Pickup_Symbol_Strings(); }},
    {"Copy_Part_To_DF3_Command", [](Args&) { Copy_Part_To_DF3(); }},
    {"Replace_Part", [](Args&) { Replace_Part(); }},
    {"Choose_Line_Type", [](Args& a) { Choose_Line_Type(a[0]); }},
    {"Purge_Layers", [](Args& a) { Purge_Layers(a[0]); }},
    {"tbToggleAll", [](Args&) { tbToggleAll(); }},
    {"tbLockUnlock", [](Args&) { tbLockUnlock(); }},
    {"Toolbox_Switch_Command", [](Args& a) { Toolbox_Show_Command(a[0]); }},
    {"tbToolboxControl", [](Args&) { tbToolboxControl(); }},
    {"tbCreateModifyDialog", [](Args&) { tbCreateModifyDialog(); }},
    {"tbUserButtonsDialog", [](Args& a) { tbUserButtonsDialog(a[0]); }},
    {"dlgBezierSurfaceOptions", [](Args&) { Bezier_Options_Dialog(); }},
    {"nurbsSurfaceOptions", [](Args&) { Nurbs_Surface_Defaults_Dialog(); }},
    {"nurbsCurveOptions", [](Args&) { Nurbs_Curve_Defaults_Dialog(); }},
    {"nurbsAddSurface", [](Args&) { Add_Nurbs_Surface_Command(); }},
    {"nurbsSurfaceAttributes", [](Args&) { Nurbs_Attributes_Command(); }},
    {"nurbsVertexWeight", [](Args&) { Nurbs_Vertex_Weight_Command(); }},
    {"nurbsResetWeights", [](Args&) { Nurbs_Reset_Weights_Command(); }},
    {"Purge_Unused_Line_Types", [](Args& a) { Purge_Unused_Line_Types(a[0]); }},
    {"Line_Command_Group", [](Args& a) { Line_Command_Group(a[0], a[1]); },
     [](Args& a) { return Line_Command_Built(a[0]); }},
    {"Point_Command_Group", [](Args& a) { Point_Command_Group(a[0], a[1]); },
     [](Args& a) { return Point_Command_Group_Built(a[0]); }},
    {"Tangent_Line_Command", [](Args&) { Tangent_To_Circle_Command(); }},
    {"Circle_Command_Group", [](Args& a) { Circle_Command_Group(a[0], a[1]); },
     [](Args& a) { return Circle_Command_Group_Built(a[0]); }},
    {"Curve_Command_Group", [](Args& a) { Curve_Command_Group(a[0], a[1]); },
     [](Args& a) { return Curve_Command_Group_Built(a[0]); }},
    {"Surface_Command", [](Args& a) { Surface_Command(a[0], a[1]); },
     [](Args& a) { return Surface_Command_Built(a[0]); }},
    {"Symbol_Command", [](Args& a) { Symbol_Command(a[0], a[1]); },
     [](Args& a) { return Symbol_Command_Built(a[0], a[1]); }},
    {"Dimension_Command", [](Args& a) { Dimension_Command(a[0], a[1]); },
     [](Args& a) { return Dimension_Command_Built(a[0]); }},
    {"Tools_Command", [](Args& a) { Tools_Command(a[0], a[1]); },
     [](Args& a) { return yv::toolsCommandBuilt(a[0], a[1]); }},
    {"Inquire_Command", [](Args& a) { Inquire_Command(a[0], a[1]); },
     [](Args& a) { return yv::inquireCommandBuilt(a[0], a[1]); }},
    {"setDisplayMode", [](Args& a) { guiSetDisplayMode(a[0]); }},
    {"dlgAbout", [](Args&) { guiAboutBox(); }},
    {"dlgImportBitmap", [](Args&) { guiImportBitmap(); }},
    {"Set_Hot_Link_Mode", [](Args& a) { Set_Hot_Link_Mode(a[0]); }},
    {"yvSaveJpg", [](Args&) { yvSaveJpg(); }},
    {"print_command", [](Args& a) { print_command(a[0]); }},
    {"multiPagePrint", [](Args& a) { multi_page_command(a[0]); }},
    {"dlgDisplayOptions", [](Args&) { dlgScreenLayout(); }},
    {"View_Command", [](Args& a) { View_Command(a[0], a[1]); },
     [](Args& a) { return View_Command_Built(a[0], a[1]); }},
    {"Clipboard_Bitmap_Command", [](Args& a) { Clipboard_Bitmap_Command(a[0]); }},
    {"pasteClipboardBitmap", [](Args&) { guiPasteBitmapCommand(); }},
    {"Start_Macro_Recording", [](Args&) { Start_Recorder_From_Window(); }},
    {"Stop_Macro_Recording", [](Args&) { Stop_Recorder_From_Window(); }},
    {"Open_Recent_Subdrawing", [](Args& a) { Open_Start_Drawing(a[0]); },
     [](Args& a) { return yv::startDrawingBuilt(a[0]); }},
};

// Exact, case-sensitive search from the top of the table, so the first row wins if a name were
// entered twice. An unknown name gives nullptr, which runMenuItemCalls treats like a command that
// is not built.
const Routine* routineNamed(const std::string& name) {
  for (const auto& r : kRoutines)
    if (name == r.name) return &r;
  return nullptr;
}

// "File > Open > DXF" for the message line.
std::string pathLabel(const yv::Menu_Node& item) {
  std::string out;
  const auto& tree = yv::menuTree();
  // Climbs from the item through the parent indexes into menuTree(). The root has a negative
  // parent and ends the loop before its own label is added.
  for (const yv::Menu_Node* n = &item; n && n->parent >= 0;
       n = &tree[static_cast<std::size_t>(n->parent)]) {
    const std::string plain = yv::menuPlainLabel(n->label);
    // Each step puts the parent in front of what is there: "DXF", then "Open > DXF", then "File >
    // Open > DXF".
    out = out.empty() ? plain : plain + " > " + out;
  }
  return out;
}

// Null in normal running. While it is set, runMenuItemCalls hands over the calls and starts no
// command.
yv::test::MenuCallObserver g_observer = nullptr;

}  // namespace

namespace yv {

// Runs the calls strictly in catalogue order. That order matters: a preset only stores a value,
// and the command routine after it has to find the value already there. Presets still waiting when
// the list ends are cleared by dropUntakenPresets, which the tree walk calls next.
void runMenuItemCalls(const Menu_Node& item) {
  for (const auto& call : item.calls) {
    // Tested before the preset branches, so an observed walk leaves the stored menu options alone
    // as well.
    if (g_observer) {
      g_observer(item, call);
      continue;
    }
    // A fresh copy for this call. Routines take their arguments by reference and may rewrite them,
    // and growing a short list changes it too; neither may reach the catalogue's own list, or the
    // item would behave differently the next time it is chosen.
    Args a{call.args};
    // "preset" and "preset2" are handled here and have no row in kRoutines; they fill two separate
    // options, which are also taken separately.
    if (call.routine == "preset") {
      yvSetMenuOption(a[0], a[1]);
    } else if (call.routine == "preset2") {
      yvSetMenuOption2(a[0], a[1]);
    } else if (const Routine* r = routineNamed(call.routine); r && (!r->built || r->built(a))) {
      // Reached when the name has a row and that row either has no built check or its check
      // accepts these arguments. The check sees the same Args object that the routine then gets.
      r->run(a);
    } else {
      // Both an unknown name and a refused check end here, with a text such as "File > Open > DXF:
      // this command is not available yet." The loop then goes on with the item's next call.
      const std::string text = pathLabel(item) + ": this command is not available yet.";
      Put_Message_Line(text, static_cast<int>(text.size()));
    }
  }
}

// Clears by taking: the values land in locals that are thrown away. Call it after an item's calls
// have run; called between a preset and its command, it would lose the preset.
void dropUntakenPresets() {
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  // The second option has its own take, so both are needed to leave nothing behind.
  yvTakeMenuOption2(sub, variant);
}

}  // namespace yv

namespace yv::test {
// Replaces the observer set before and stays in force until the next call, so a test has to pass
// nullptr when it is done.
void observeMenuCalls(MenuCallObserver observer) { g_observer = observer; }
}  // namespace yv::test
