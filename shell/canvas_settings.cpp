// File > Options > Set Canvas Pattern and Colour: the pattern and colour the
// drawing area is cleared with, kept in the drawing's counts block.
#include <algorithm>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "console/messages.h"
#include "database/records.h"
#include "display/entity_drawing.h"
#include "files/pen_colours.h"
#include "graphics/colour_list.h"
#include "graphics/print_framing.h"
#include "graphics/screen_fonts.h"
#include "gui/dlg_table.h"
#include "gui/message_boxes.h"
#include "shell/presentation_settings.h"
#include "shell/system_colours.h"

namespace {

constexpr int kTitle = 3763, kWidth = 145, kHeight = 205;
constexpr int kButtonSize = 30, kFirstXY = 5, kRowsFrom = 40, kStep = 35, kPerRow = 4;
constexpr int kCancelId = kDlgCancelId, kClosed = 1000;
// Two characters a pattern: 00 to 04, 09 to 12, 21 to 28.
constexpr const char* kPatternCodes = "0001020304091011122122232425262728";
constexpr int kPatterns = 17;
constexpr int kCanvasPalette = -99, kCanvasOff = -1;
using yv::print_frame::kCanvasBase;
using yv::print_frame::kCanvasLimit;

// The last canvas colour chosen (packed 0xRRGGBB): the chooser starts there.
struct Canvas_Choice_Memory {
  int colour = 0;
};
Canvas_Choice_Memory g_memory;
YV_ENGINE_RESET_HOOK([] { g_memory = Canvas_Choice_Memory{}; });

std::string codeOf(int k) { return std::string(kPatternCodes + 2 * k, 2); }

int& patternWord() { return Drawing_Counts.w[yv::counts::kCanvasPatternWord]; }
int& colourWord() { return Drawing_Counts.w[yv::counts::kCanvasColourWord]; }

// Button k (0 to 16): the first alone, then four rows of four.
void buttonPlace(int k, int& x, int& y) {
  if (k == 0) {
    x = y = kFirstXY;
    return;
  }
  x = kFirstXY + kStep * ((k - 1) % kPerRow);
  y = kRowsFrom + kStep * ((k - 1) / kPerRow);
}

}  // namespace

void Canvas_Pattern_Dialog(int& pattern, int& cancelled) {
  pattern = 0;
  cancelled = 0;
  const std::string title = yv::messageUsed(kTitle);
  yv::beginDialogBox(title.c_str(), kWidth, kHeight);
  const int row = dlgCreateMsg(kTitle, kDlgCentred, kDlgCentred, kWidth, kHeight, nullptr, nullptr);
  if (row < 0) {
    cancelled = 1;
    return;
  }
  // Each button names its pattern by its code: the pattern pictures
  // (IMG\PATTERNnn.JPG of the work folder) are not shown on buttons here.
  std::vector<int> ids;
  for (int k = 0; k < kPatterns; ++k) {
    int x = 0, y = 0;
    buttonPlace(k, x, y);
    yv::dialogBoxTextButton(row, codeOf(k), 0, k + 1, x, y, kButtonSize, kButtonSize);
    ids.push_back(k + 1);
  }
  yv::dialogBoxButton(row, kDlgCancelMessage, 0, kCancelId, kFirstXY, kRowsFrom + 4 * kStep + 5,
                      kWidth - 2 * kFirstXY, 14);
  ids.push_back(kCancelId);
  ids.push_back(kClosed);
  dlgShow(row, 1);
  const int id = yv::waitDialogBox(row, ids, kCancelId);
  yv::endDialogBox(row, id);
  if (id == kCancelId) {
    cancelled = 1;
    return;
  }
  if (id >= 1 && id <= kPatterns) pattern = std::stoi(codeOf(id - 1));
}

void Apply_Canvas() {
  const int word = colourWord();
  Pen_Colour_State.canvasWord = word;
  if (word == 0 || (word >= kCanvasBase && word < kCanvasLimit)) {
    set_pen_rgb(kCanvasPalette, word == 0 ? 0 : word - kCanvasBase);
    set_canvas_brush(0, patternWord());
  }
  Apply_Colour_Table();
}

void Set_Canvas_Command() {
  int pattern = 0, cancelled = 0;
  Canvas_Pattern_Dialog(pattern, cancelled);
  if (cancelled != 0) return;
  int colour = g_memory.colour;
  Choose_Packed_Colour(colour);
  g_memory.colour = colour & 0xFFFFFF;
  patternWord() = pattern;
  colourWord() = g_memory.colour + kCanvasBase;
  Apply_Canvas();
  Redraw_Picture();
}

void Set_Canvas_Colour(int r, int g, int b, int pattern) {
  if (r < 0 || pattern < 0) {
    set_canvas_brush(kCanvasOff, 0);
    return;
  }
  // A program's channels are kept to 0 .. 255, so that the word stays a
  // canvas colour word.
  const auto channel = [](int v) { return std::clamp(v, 0, 255); };
  colourWord() = channel(r) * 65536 + channel(g) * 256 + channel(b) + kCanvasBase;
  patternWord() = pattern;
  Apply_Canvas();
}
