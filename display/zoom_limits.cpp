// The user's limits box of the fits: the dialog that edits it, the one kept
// copy, and the zoom to a given box through it.
#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "display/menu_view_commands.h"
#include "display/zoom_pan.h"

YV_ENGINE_RECORD(Zoom_State_Record, Zoom_State);

namespace {

constexpr int kFirstValueMessage = 2958;
constexpr int kCorner1Message = 3550, kCorner2Message = 3551, kNoLimitsMessage = 3552;
constexpr int kValues = 6, kItems = 9;
constexpr int kRealCode = 3, kButtonCode = -6;

yv::Zoom_Box_Copy g_lastBox;

// Dialog values x min, x max, y min, y max, z min, z max from the box.
void dialogValues(double* v) {
  const double* b = Zoom_Limits_Box.box;
  for (int i = 0; i < 3; ++i) {
    v[2 * i] = std::min(b[2 * i], b[2 * i + 1]);
    v[2 * i + 1] = std::max(b[2 * i], b[2 * i + 1]);
  }
}

// A picked corner goes into the first (corner 1) or second value of each pair.
void pickCorner(int message, int which) {
  Prompt_Message(message);
  int number = 0, status = 0;
  double p[3] = {0, 0, 0};
  Get_Point(number, p[0], p[1], p[2], status);
  if (status >= 3) return;
  for (int i = 0; i < 3; ++i) Zoom_Limits_Box.box[2 * i + which] = p[i];
}

}  // namespace

YV_ENGINE_RESET_HOOK([] { g_lastBox = {}; });

yv::Zoom_Box_Copy& yv::lastZoomBox() { return g_lastBox; }

void Edit_Zoom_Limits(int& state, int title) {
  for (;;) {
    int codes[kItems], prompts[kItems];
    double values[kItems] = {}, ranges[2 * kItems] = {};
    std::string texts[kItems];
    dialogValues(values);
    for (int i = 0; i < kValues; ++i) {
      codes[i] = kRealCode, prompts[i] = kFirstValueMessage + i;
      ranges[2 * i] = -1e13, ranges[2 * i + 1] = 1e13;
    }
    const int buttons[] = {kCorner1Message, kCorner2Message, kNoLimitsMessage};
    for (int i = 0; i < 3; ++i) codes[kValues + i] = kButtonCode, prompts[kValues + i] = buttons[i];
    int result = 0;
    Option_Dialog(title, kItems, codes, prompts, values, texts, 1, ranges, result);
    if (result < 0) return;
    if (result == kValues + 3) {
      state = Zoom_Limits_Box.state = 0;
      return;
    }
    if (result == kValues + 1 || result == kValues + 2) {
      pickCorner(buttons[result - kValues - 1], result - kValues - 1);
      continue;
    }
    for (int i = 0; i < 3; ++i) {
      Zoom_Limits_Box.box[2 * i] = std::min(values[2 * i], values[2 * i + 1]);
      Zoom_Limits_Box.box[2 * i + 1] = std::max(values[2 * i], values[2 * i + 1]);
    }
    state = Zoom_Limits_Box.state = 1;
    return;
  }
}

void Keep_Zoom_Limits(int mode) {
  Zoom_State_Record& z = Zoom_State;
  if (mode == 1) {
    z.kept = Zoom_Limits_Box;
    z.keptFull = 1;
  } else if (z.keptFull != 0) {
    Zoom_Limits_Box = z.kept;
    z.keptFull = 0;
  }
}

void Zoom_To_Box(const double* box6, int zoomWord, int code) {
  const Zoom_Limits_Box_Record saved = Zoom_Limits_Box;
  Zoom_Limits_Box.state = 1;
  std::copy(box6, box6 + 6, Zoom_Limits_Box.box);
  std::copy(box6, box6 + 6, g_lastBox.box);
  g_lastBox.zoomWord = zoomWord;
  int c = code, sub = 0;
  Zoom_Command(c, sub);
  Zoom_Limits_Box = saved;
}

void Fit_View_To_Block(const double* box6, int mode) {
  // As Zoom_To_Box, but an empty drawing is fitted too: the block stands
  // for the drawing's extents, whatever the drawing holds.
  const Zoom_Limits_Box_Record saved = Zoom_Limits_Box;
  Zoom_Limits_Box.state = 1;
  std::copy(box6, box6 + 6, Zoom_Limits_Box.box);
  constexpr int kEvenWhenEmpty = 1;
  int c = mode, sub = kEvenWhenEmpty;
  Zoom_Command(c, sub);
  Zoom_Limits_Box = saved;
}
