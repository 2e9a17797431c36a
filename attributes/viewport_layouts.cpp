#include "attributes/viewport_layouts.h"

#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "display/view_command_log.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/viewports.h"
#include "links/hot_link_mode.h"

YV_ENGINE_RECORD(Viewport_Definition_Record, Viewport_Definition);

namespace L = yv::layouts;

namespace {

constexpr int kListWords = 2;  // 16 characters an entry
constexpr int kNoTransition = 1;

// The layout the user picks from the list of eight; 0 when none was.
int askLayout() {
  // The list takes its items word by word: every item's first eight
  // characters, then every item's second eight.
  std::vector<std::string> rows(static_cast<std::size_t>(kListWords * L::kLayouts));
  for (int n = 1; n <= L::kLayouts; ++n) {
    const int v = L::kViewports[n];
    std::string text = std::to_string(n) + ": " + std::to_string(v) + (v == 1 ? " view" : " views");
    text.resize(8 * kListWords, ' ');
    for (int w = 0; w < kListWords; ++w)
      rows[static_cast<std::size_t>(w * L::kLayouts + n - 1)] = text.substr(8 * w, 8);
  }
  int choice = 0, kind = 0;
  List_Panel_Pick(choice, L::kChooseMessage, rows, L::kLayouts, kListWords, 0, kind);
  if (kind >= 3 || choice < 1 || choice > L::kLayouts) return 0;
  return choice;
}

// Takes the rectangle the device layer laid out for the output area as the
// view table's window of that slot.
void openArea(int area, int slot) {
  int x = 0, y = 0, width = 0, height = 0;
  get_viewport_rect(area, x, y, width, height);
  auto& t = Viewport_View_Table;
  t.originX[slot] = x;
  t.originY[slot] = y;
  t.sizeWidth[slot] = width;
  t.sizeHeight[slot] = height;
  t.deviceWidth[slot] = width;
  t.deviceHeight[slot] = height;
}

}  // namespace

void Select_Viewport_Layout(int n) {
  const yv::View_Command_Note note("layout", {n});
  int layout = 1;
  if (n == L::kSingle) {
    layout = 1;
  } else if (n < 1) {
    layout = askLayout();
    if (layout == 0) return;
  } else {
    if (n > L::kLayouts) return;
    if (Is_Drawing_Empty() != 0) {
      Window_Message(L::kEmptyDrawingMessage);
      return;
    }
    layout = n;
  }
  Rubber_Band_Off();
  if (Link_Or_Show_Mode() == 0) Clear_Output_Area(yv::area::kDrawingArea);
  set_viewport_layout(layout);
  const int count = L::kViewports[layout];
  auto& defined = Viewport_Definition.defined;
  if (layout == 1) {
    openArea(yv::area::kDrawingArea, yv::kViewSlots);
    Viewport_Layout.count = 1;
    Viewport_Output_State.currentWindow = yv::area::kDrawingArea;
    Select_Output_Area(yv::area::kDrawingArea);
    Define_Area(0);
  } else {
    Viewport_Layout.count = count;
    for (int v = 1; v <= count; ++v) {
      const int area = yv::kViewportWindowBase + v;
      openArea(area, v);
      Viewport_Layout.onFlags[v] = 1;
      Viewport_Output_State.currentWindow = area;
      // A layout the user asked for starts every viewport from the view
      // shown now; one chosen by number keeps the views they had.
      if (n < 1) {
        defined[v] = 0;
        Save_Viewport_State();
      }
    }
    for (int v = 1; v <= count; ++v) {
      const int area = yv::kViewportWindowBase + v;
      Select_Output_Area(area);
      Clear_Output_Area(area);
      draw_viewport_frame(area);
    }
  }
  defined[1] = 1;
  Viewport_Output_State.currentWindow =
      layout == 1 ? yv::area::kDrawingArea : yv::kFirstViewportWindow;
  Select_Output_Area(layout == 1 ? yv::area::kDrawingArea : yv::kFirstViewportWindow);
  if (n >= 0) {
    Presentation_State.transitionOverride = kNoTransition;
    Redraw_Picture();
  }
}

void Require_Single_Viewport(int& status) {
  status = 0;
  if (Viewport_Layout.count < 2) return;
  Prompt_Message(L::kCloseOthersMessage);
  status = 1;
}

void Offer_Single_Viewport(int& status) {
  status = 0;
  if (Viewport_Layout.count < 2) return;
  // The two lines go into the message window, which the key wait shows:
  // with the window closed they would go to the text window, and the wait,
  // with nothing to show, would go on at once as if a key had been pressed.
  Open_Message_Window();
  Window_Message(L::kSeveralOpenMessage);
  Window_Message(L::kSeveralOpenNoteMessage);
  int cancelled = 0;
  Wait_Messages_Cancel(cancelled);
  if (cancelled != 0) {
    status = 1;
    return;
  }
  Select_Viewport_Layout(L::kSingle);  // the zoom back redraws
  int code = -1, flag = 0;
  Zoom_Command(code, flag);
}
