// The life of the panels: the bracket of their drawing, closing them over
// their saved background, drawing them all again after a repaint, and the
// image cache of the identified panels.
#include "bridge/panels.h"

#include <array>

#include "base/engine_reset.h"
#include "bridge/panel_drawing.h"
#include "graphics/panel_display.h"
#include "gui/option_dialog.h"

YV_ENGINE_RECORD(int, Panel_Drawing_Flag, 0);

namespace {

namespace P = yv::panels;
namespace D = yv::panel_display;

constexpr int kPanelSlots = 30;
constexpr int kCachedImages = 30;

// How deep the panel operations are nested (a repaint met while a panel
// waits draws the panels too): the flag goes at the outermost end.
int g_depth = 0;

// Images of panels 5002 to 5031. Their switch is off for the whole run, so
// the cache stays empty and panels are always drawn.
std::array<Panel_Image*, kCachedImages> g_cache{};

void forget() {
  g_depth = 0;
  g_cache.fill(nullptr);
}
YV_ENGINE_RESET_HOOK(forget);

void freeRecord(Screen_Panel& p) {
  D::destroyArea(p.background);
  p.kind = P::kFree;
  p.title.clear();
  p.texts.clear();
  p.texts.shrink_to_fit();
  p.textBytes = 0;
}

}  // namespace

void Begin_Panel_Drawing() {
  if (g_depth++ == 0) Panel_Drawing_Flag = 1;
  D::beginPanelOutput();
}

void End_Panel_Drawing() {
  if (g_depth > 0 && --g_depth == 0) {
    Panel_Drawing_Flag = 0;
    D::endPanelOutput();
  }
}

void Close_Panel(int& handle) {
  if (handle < 0) return;
  Screen_Panel* p = Find_Panel(handle);
  handle = -1;
  if (p == nullptr) return;
  Begin_Panel_Drawing();
  Restore_Panel_Background(*p);
  freeRecord(*p);
  End_Panel_Drawing();
  D::flush();
  if (Panel_State.optionDialogsHidden != 0) {
    Panel_State.optionDialogsHidden = 0;
    dlgShowOptionDialogs(1);
  }
}

void destroy_panel(int n) {
  if (n < 0 || n >= kPanelSlots) return;
  if (Screen_Panel* p = Find_Panel(n)) freeRecord(*p);
}

void Redraw_Panels() {
  Begin_Panel_Drawing();
  for (Screen_Panel* p : yv::panels::allRecords()) {
    if (p->kind == P::kChoicePanel) {
      p->hoverCell = -1;
      Layout_Choice_Panel(*p, -1, P::kFirstDrawing);
    } else if (p->kind == P::kTextPanel) {
      Layout_Text_Panel(*p);
      const int index = Panel_Index(p);
      for (int line = 0; line < p->rows; ++line) {
        const char* text = p->texts.data() + static_cast<std::size_t>(line) * p->textBytes;
        Put_Panel_Line(index, text, 0, line, p->textBytes);
      }
    }
  }
  End_Panel_Drawing();
}

void Free_Panel_Image(int slot) {
  if (slot < 0 || slot >= kCachedImages) return;
  D::destroyArea(g_cache[static_cast<std::size_t>(slot)]);
}

void Free_Panel_Images(int from, int to) {
  for (int slot = from; slot < to; ++slot) Free_Panel_Image(slot);
}

void Set_Toolbox_Shown_Flag(int flag) { Panel_State.toolboxShown = flag; }
