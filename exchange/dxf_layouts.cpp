// The layouts composed after the read: "MODEL" saved, each layout's drawing
// loaded again and given a reference symbol for each of its viewports, then
// the drawing the import ends on loaded.
#include <string>

#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "database/clear_drawing.h"
#include "display/menu_view_commands.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_names.h"
#include "exchange/import_slots.h"
#include "exchange/block_table.h"

namespace {

namespace vp = yv::viewports;

void storeDrawing(int mode, const std::string& name, int& status) {
  std::string store = Dxf_Import_Names.storeName;
  std::string drawing = name;
  Dxf_Store_Drawing(mode, store, drawing, status);
}

// The overall viewport and those switched off count here too, so a layout with nothing else is
// still loaded and saved again, just without symbols.
bool layoutHasViewports(int k) {
  for (const Dxf_Viewport_Entry& e : Dxf_Viewport_Table.entries)
    if (e.layout == k) return true;
  return false;
}

}  // namespace

void Dxf_Compose_Layouts() {
  const Dxf_Import_State_Record& s = Dxf_Import_State;
  if (s.composeLayouts == 0) return;
  if (s.paperSpaceFound == 0 || s.xrefTranslating != 0) return;
  // The setup must come first: it sets the layoutMode that the build reads, and 0 there makes the
  // build return at once.
  Dxf_Layout_Setup();
  Dxf_Build_Layouts();
}

void Dxf_Layout_Setup() {
  Dxf_Import_State_Record& s = Dxf_Import_State;
  s.layoutMode = 0;
  if (Dxf_Viewport_Table.entries.empty()) return;
  s.layoutMode = Dxf_Viewport_Table.headerLayoutFlag != 0
                     ? vp::kComposing | vp::kEndOnLayout | vp::kLoadFinal
                     : vp::kComposing | vp::kLoadFinal;
  // Mode 0 only stops the composing of layouts; the model and layer-set steps below still run.
  if (Dxf_Block_Is_Empty() && s.layoutCount == 0) s.layoutMode = 0;
  Dxf_Model_Setup();
  // Comes after the model save because each layer-set drawing ends by clearing the drawing in hand
  // and loading "MODEL" back from the store.
  if (s.oneSubdrawing == 0) Dxf_Viewport_Layer_Sets();
}

void Dxf_Model_Setup() {
  Set_Drawing_Scale(2, 1.0);
  Dxf_Save_Model();
}

void Dxf_Save_Model() {
  if (Dxf_Import_State.saveModel == 0) return;
  yv::dxfZoomExtents();
  int status = 0;
  storeDrawing(yv::import_stores::kSave, vp::kModelName, status);
}

void Dxf_Load_Model() {
  int status = 0;
  storeDrawing(yv::import_stores::kLoad, vp::kModelName, status);
}

// k counts from 1, the vector and rdwg_layout_name from 0: layout 3 is layouts[2]. A missing or
// empty entry gives an empty name when flag is 0; otherwise the name is asked for and picked up
// from text slot 1.
void Dxf_Layout_Name(int k, std::string& name, int flag) {
  const auto& layouts = Dxf_Viewport_Table.layouts;
  name.clear();
  if (k >= 1 && k <= static_cast<int>(layouts.size()))
    name = layouts[static_cast<std::size_t>(k - 1)];
  if (!name.empty() || flag == 0) return;
  int number = 0;
  rdwg_layout_name(k - 1, number);
  name = yv::import_slots::slotText(1);
}

void Dxf_Load_Layout() {
  std::string name;
  Dxf_Layout_Name(Dxf_Import_State.currentLayout, name, 0);
  if (name.empty()) return;
  int status = 0;
  storeDrawing(yv::import_stores::kLoad, name, status);
}

void Dxf_Model_Before_Layouts() {
  // An import that ends on a layout keeps the "MODEL" stored during the setup; otherwise the
  // drawing is saved once more before a layout takes its place.
  if ((Dxf_Import_State.layoutMode & vp::kEndOnLayout) == 0) Dxf_Save_Model();
}

void Dxf_Final_Drawing() {
  if ((Dxf_Import_State.layoutMode & vp::kEndOnLayout) != 0)
    Dxf_Load_Layout();
  else
    Dxf_Load_Model();
}

void Dxf_Build_Layouts() {
  Dxf_Import_State_Record& s = Dxf_Import_State;
  if (s.layoutMode == 0) return;
  bool built = false;
  for (int k = 1; k <= s.layoutCount; ++k) {
    if (!layoutHasViewports(k)) continue;
    // Done once, before the first Dxf_Build_Layout clears the drawing in hand. When no layout has
    // viewports, nothing is cleared and that drawing stays loaded.
    if (!built) Dxf_Model_Before_Layouts();
    built = true;
    Dxf_Build_Layout(k);
  }
  if (!built || (s.layoutMode & (vp::kEndOnLayout | vp::kLoadFinal)) == 0) return;
  Clear_Drawing(yv::clear::kInteractive);
  if ((s.layoutMode & vp::kEndOnLayout) != 0) Dxf_Set_Drawing_Off(0);
  Dxf_Final_Drawing();
}

void Dxf_Build_Layout(int k) {
  Clear_Drawing(yv::clear::kInteractive);
  std::string name;
  Dxf_Layout_Name(k, name, 1);
  // Trimmed after the cut, since the cut itself can leave a blank at the end. The load and the
  // save below share this name, so the layout goes back under the name it was loaded by.
  name = std::string(yv::trimmedRight(name.substr(0, yv::import_stores::kDrawingNameChars)));
  int status = 0;
  storeDrawing(yv::import_stores::kLoad, name, status);
  bool first = true;
  const int count = static_cast<int>(Dxf_Viewport_Table.entries.size());
  for (int i = 1; i <= count; ++i) {
    const Dxf_Viewport_Entry& e = *vp::entry(i);
    if (e.layout != k || e.number == vp::kOverall || e.on == 0) continue;
    // Counts the layout once, at its first viewport that gets a symbol.
    if (first) ++Dxf_Viewport_Table.composed;
    first = false;
    Dxf_Viewport_Symbol(i);
  }
  storeDrawing(yv::import_stores::kSave, name, status);
}
