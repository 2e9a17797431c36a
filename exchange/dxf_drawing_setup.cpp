// The drawing's set-up around a pass: its name and store, the empty-drawing
// warning, the pen, the local axes and the final view.
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "console/file_prompts.h"
#include "console/pen_settings.h"
#include "console/typed_input.h"
#include "display/menu_view_commands.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_file_choice.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_names.h"
#include "geometry/local_axes.h"
#include "shell/path_services.h"

namespace {

constexpr int kEmptyFirstMessage = 3181, kEmptyMessages = 3;
constexpr int kActiveViewFound = 2;
// The files that belong to a drawing store: the store, its texts and its
// pictures.
constexpr const char* kStoreFiles[] = {".DTA", ".TTA", ".PTA"};

// The name without folder and extension, of a Linux path or a name in the
// engine's drive form.
std::string filePart(const std::string& path) {
  std::string name(yv::trimmedRight(path));
  const std::size_t slash = name.find_last_of("/\\:");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

std::string withoutExtension(const std::string& store) {
  const std::size_t dot = store.rfind('.');
  return dot == std::string::npos ? store : store.substr(0, dot);
}

}  // namespace

void Dxf_Warn_Empty() {
  if (Is_Drawing_Empty() != 0) dwg_show_lines(kEmptyMessages, kEmptyFirstMessage, 0);
}

void Dxf_Reset_Pen() { Set_Pen_And_Style(1, 0); }

void Dxf_Restore_Local_Axes(double* matrix) {
  // The axes parked for the read are switched on again as they were.
  if (matrix != nullptr && *matrix != 0) Save_Local_Axes(1);
}

void Dxf_Name_Drawing(const std::string& name) {
  if (Dxf_Import_State.drawingNameFlag == 0) return;
  const std::string file = filePart(name);
  Clear_Current_Drawing_Name();
  std::string store = file + ".DTA";
  Dxf_Make_Store(store);
  Dxf_Import_Names.storeName = store;
}

void Dxf_Make_Store(std::string& store) {
  Dxf_Import_State.storeRefused = 0;
  const std::string base = yv::workDir() + withoutExtension(store);
  bool any = false;
  for (const char* extension : kStoreFiles) any = any || fileExists((base + extension).c_str());
  if (!any) return;
  const std::string question = store + " and its text and picture files exist in the work " +
                               "folder: replace them with the imported drawing?";
  if (Ask_Yes_No_Text(question, 0) != 1) {
    // Nothing is deleted, and the import names no store, so that nothing
    // it writes later replaces the files kept.
    Dxf_Import_State.storeRefused = 1;
    store.clear();
    return;
  }
  for (const char* extension : kStoreFiles) Delete_File_If_Exists(base + extension);
}

void yv::dxfZoomExtents() {
  constexpr int kZoomExtents = -1;
  int code = kZoomExtents, flag = 0;
  Zoom_Command(code, flag);
}

void Dxf_Final_View() {
  if (Dxf_Import_State.xrefTranslating != 0) {
    yv::dxfZoomExtents();
    if (Dxf_Import_State.xrefPending == 0 && Dxf_Import_State.xrefPasses == 0)
      Dxf_Set_Drawing_Off(0);
    return;
  }
  // Without the file's active view, or when the import is to end on the
  // whole drawing and no layout was composed, the drawing is shown whole.
  const bool noActiveView = (Dxf_Header_Step.activeViewFlags & kActiveViewFound) == 0;
  if (noActiveView || (Dxf_Import_State.finalViewMode != 0 && Dxf_Import_State.layoutMode == 0)) {
    Dxf_Set_Drawing_Off(0);
    yv::dxfZoomExtents();
    return;
  }
  Dxf_Show_Result();
}
