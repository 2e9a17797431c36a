#include "gui/translation_pick.h"

#include <cmath>
#include <cstdio>
#include <iterator>

#include "console/point_input.h"
#include "graphics/rubber_band.h"
#include "graphics/world_coordinates.h"
#include "gui/output_hooks.h"
#include "gui/status_panes.h"

namespace {

constexpr int kCancelStatus = 3;  // point input statuses from this on are a cancel
constexpr int kLineRoom = 200;

const char* const kLocale[] = {
    "Choose a two points which define the translation",
    "Move: from <%g, %g, %g> to",
    "Move: from <%g, %g, %g> to <%g, %g, %g>",
};
constexpr const char* kUnknownLocale = "ERROR: Unknown locale id (edit_locale).";

// What the hook of the second pick needs, and the preview it has on show.
struct Hook_Data {
  double from[3];
  void* data;
  Translation_Preview_Routine preview;
  bool shown;
  double shownAt[3];
};

void showVector(int n, const double* from, const double* to) {
  char text[kLineRoom];
  const double none[3] = {0, 0, 0};
  if (!to) to = none;
  std::snprintf(text, sizeof text, edit_locale(n), from[0], from[1], from[2], to[0], to[1], to[2]);
  // A point typed in a dialog put the information pane back: the vector is
  // shown on the prompt pane all the same.
  guiSetStatusMode(kPromptPane);
  set_statusline_text(text);
}

// The preview at the pointer goes away (drawn once more in the inverting mode).
void takePreviewAway(Hook_Data& h) {
  if (!h.shown) return;
  h.shown = false;
  if (h.preview) h.preview(h.from, h.shownAt, h.data);
}

// The echo's rubber line from the first point to the pointer.
void anchorRubberLine(const double* from) {
  double dx = 0, dy = 0;
  Model_To_Device(from[0], from[1], from[2], dx, dy);
  int x = static_cast<int>(std::lround(dx)), y = static_cast<int>(std::lround(dy));
  set_rubber_band_start(x, y);
  set_rubber_band_kind_value(yv::echo::kRubberLine);
}

// One point of the user: false when it was cancelled.
bool pick(double* p) {
  int number = 0, status = 0;
  Get_Point(number, p[0], p[1], p[2], status);
  return status < kCancelStatus;
}

}  // namespace

const char* edit_locale(int n) {
  if (n < 0 || n >= static_cast<int>(std::size(kLocale))) return kUnknownLocale;
  return kLocale[n];
}

int Translation_Preview(double x, double y, double z, void* hookData) {
  auto& h = *static_cast<Hook_Data*>(hookData);
  takePreviewAway(h);
  h.shownAt[0] = x;
  h.shownAt[1] = y;
  h.shownAt[2] = z;
  h.shown = true;
  return h.preview ? h.preview(h.from, h.shownAt, h.data) : 0;
}

int Pick_Translation(Translation_Preview_Routine preview, void* data, double* from, double* to) {
  guiSetStatusMode(kPromptPane);
  set_statusline_text(edit_locale(0));
  double first[3];
  if (!pick(first)) return 0;
  for (int i = 0; i < 3; ++i) from[i] = first[i];
  showVector(1, from, nullptr);

  Hook_Data h{{from[0], from[1], from[2]}, data, preview, false, {0, 0, 0}};
  anchorRubberLine(from);
  Output_Hook_Entry* entry = yvAddOutputHook(Translation_Preview, &h);
  yvHighlightOn();
  double second[3];
  const bool picked = pick(second);
  takePreviewAway(h);
  yvHighlightOff();
  yvRemoveOutputHook(entry);
  end_rubber_band();
  if (!picked) return 0;
  for (int i = 0; i < 3; ++i) to[i] = second[i];
  showVector(2, from, to);
  return 1;
}
