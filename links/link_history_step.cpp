// Stepping back and forward through the drawings visited: a drawing the
// history holds is opened again (the history itself does not grow while it
// is stepped), and a zoom to a link's symbol is undone first.
#include <string>

#include "console/prompt_line.h"
#include "database/edit_permission.h"
#include "database/layers.h"
#include "display/menu_view_commands.h"
#include "files/link_history.h"
#include "links/hot_link_mode.h"
#include "links/hot_link_state.h"
#include "links/link_drawing_open.h"
#include "links/link_history.h"
#include "links/link_zoom.h"
#include "links/screen_transitions.h"

using namespace yv::link_history;

namespace {

constexpr int kStartOfHistory = 3042, kEndOfHistory = 3043, kBackupEntry = 3044;
constexpr int kKeepEffect = 2;
constexpr int kLeaveZoom = -1;

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// The entry the index moves to opened; the index stays when it does not open.
void openEntry(int index) {
  auto& h = Link_History;
  const int was = h.index;
  Presentation_State.transitionOverride = kKeepEffect;
  h.index = index;
  int status = 0;
  // The history holds the drawings the user visited: they open as chosen.
  Open_Link_Drawing(h.entries[at(index)], status, Link_Origin::user);
  if (status != 0) h.index = was;
}

// The entry names the drawing open now and keeps its layer view: only the
// view goes back.
bool sameWithView(int index) {
  const auto& h = Link_History;
  return h.entries[at(index)] == h.entries[at(h.index)] && !h.layerViews[at(index)].empty();
}

void restoreView(int index) {
  Link_History.index = index;
  Restore_History_Layer_View();
  Refresh_After_Layer_Change();
}

void forward() {
  auto& h = Link_History;
  if (h.index >= h.count) {
    Window_Message(kEndOfHistory);
    return;
  }
  if (sameWithView(h.index + 1))
    restoreView(h.index + 1);
  else
    openEntry(h.index + 1);
}

void back() {
  auto& h = Link_History;
  if (h.index <= 1) {
    Show_Message_Lines(1, kStartOfHistory, 0);
    return;
  }
  const int to = h.index - 1;
  if (sameWithView(to)) {
    Presentation_State.transitionOverride = yv::transition::kNoTransition;
    restoreView(to);
  } else if (h.entries[at(to)].starts_with(kBackupMarker)) {
    Show_Message_Lines(1, kBackupEntry, 0);
  } else {
    openEntry(to);
  }
}

}  // namespace

void Link_History_Step(int code) {
  Link_Display_Words.historyStepping = 1;
  const int kept = Hot_Link_State.word;
  if (code != kBackKeepingWord) Presentation_State.lastLinkTransition = 0;
  Presentation_State.transitionOverride = yv::transition::kNoTransition;
  Hot_Link_State.word = yv::hot_link::kStepping;
  if (Link_Zoom_State() == yv::link_zoom::kZoomed) {
    int zoom = kLeaveZoom, flag = 0;
    Zoom_Command(zoom, flag);
    Reset_Link_Zoom();
  } else if (code == kForward) {
    forward();
  } else {
    back();
  }
  Hot_Link_State.word = code == kBackKeepingWord ? kept : yv::hot_link::kOff;
  Link_Display_Words.historyStepping = 0;
}
