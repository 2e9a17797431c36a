/*
 * Brackets printed output between begin_print_output and end_print_output, with progress kept in
 * the shared Print_View_Common record. The first begin starts the job, sets the view and paints
 * the canvas. Later begins, while pagePrinting is set, just refresh the view when its stamp has
 * changed. The canvas is filled with a borrowed pen, so each canvas_pen(1) needs a matching
 * canvas_pen(0).
 */
#include "graphics/print_framing.h"

#include <cmath>

#include "base/engine_reset.h"
#include "database/edit_permission.h"
#include "database/int_stacks.h"
#include "display/polygon_vertices.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/toolbox_hiding.h"
#include "graphics/world_coordinates.h"
#include "output/print_job.h"
#include "output/print_view.h"

namespace {

using namespace yv::print_frame;

void lockGestures(int on) { set_gesture_lock(on); }

// The pen index that carries the canvas colour between the two canvas_pen
// calls.
struct Canvas_Pen_Record {
  int spare = 63;
};
YV_ENGINE_RECORD(Canvas_Pen_Record, Canvas_Pen);

// 0..255 to the colour code's 0..99, to the nearest.
int codeChannel(int channel) { return static_cast<int>(std::lround(channel * 99.0 / 255.0)); }

}  // namespace

// Word 36744448 less the base is 0xFF8000: red 255 gives 99, green 128 gives 49.69 and so 50, blue
// gives 0, and the code is 995000.
int canvasPenColourCode(int canvasWord) {
  const int rgb = canvasWord - kCanvasBase;
  return codeChannel((rgb >> 16) & 255) * 10000 + codeChannel((rgb >> 8) & 255) * 100 +
         codeChannel(rgb & 255);
}

void begin_print_output(int& status) {
  toolbox_hiding_mode(yv::hiding::kLocked);
  lockGestures(1);
  status = 0;
  Print_View_Common_Record& p = Print_View_Common;
  if (p.printingActive == 0) return;
  int zero = 0;
  if (p.pagePrinting != 0) {
    // The page is already begun, so the canvas must not be painted again over what is drawn; only
    // a changed view is set.
    if (p.viewStamp != p.savedViewStamp) {
      Print_Set_View(zero);
      p.savedViewStamp = p.viewStamp;
    }
    return;
  }
  p.pagePrinting = 1;
  Print_Begin(zero, status);
  if (status != 0) {
    Window_Message(kStartFailedMessage);
    Print_Abandon();
    lockGestures(0);
    return;
  }
  p.fitToPage = Print_Plot_Settings.fitToPage;
  Print_Set_View(zero);
  print_canvas();
}

void end_print_output() {
  Print_View_Common_Record& p = Print_View_Common;
  // Returning here keeps the gestures locked and the toolboxes hidden until the last page.
  if (p.pagesLeft >= 2) return;
  if (p.printingActive != 0 && p.printItem != kDisplayGroupItem) {
    Print_Restore_View();
    int zero = 0;
    Print_End(zero);
    int code = 2;
    toolbox_hiding_restore(code);
  }
  lockGestures(0);
  toolbox_hiding_mode(yv::hiding::kReset);
}

void print_canvas() {
  const int word = Pen_Colour_State.canvasWord;
  if (Print_Plot_Settings.printCanvas == 0 || word <= kCanvasBase - 1 || word >= kCanvasLimit)
    return;
  canvas_pen(1);
  flushg();
  const Print_Plot_Settings_Record& a = Print_Plot_Settings;
  // The corners run around the rectangle; another order would make the filled polygon cross
  // itself.
  const double xs[] = {a.x1, a.x2, a.x2, a.x1};
  const double ys[] = {a.y1, a.y1, a.y2, a.y2};
  for (int i = 0; i < 4; ++i)
    World_To_Device(xs[i], ys[i], Polygon_Vertices.x[i], Polygon_Vertices.y[i]);
  Polygon_Vertices.count = 4;
  Fill_Polygon(4, 0);
  flushg();
  canvas_pen(0);
}

void canvas_pen(int code) {
  constexpr int kSpare = 63, kSecondSpare = 62;  // pen indexes of pens 64 and 63
  int& spare = Canvas_Pen.spare;
  if (code == 1 || code == -1) {
    Push_Int(Pen_State.currentPen);
    // The current pen must not be the one recoloured, so when index 63 is current, 62 is borrowed.
    spare = Pen_State.currentPen == kSpare ? kSecondSpare : kSpare;
    Pen_State.currentPen = spare;
    int colour = canvasPenColourCode(Pen_Colour_State.canvasWord);
    Define_Pen_Colour(spare + 1, colour);
    Set_Colour_Number(spare + 1);
  } else {
    // The borrowed pen gets its own table colour back before the pushed pen becomes current again.
    int colour = Pen_Colour_Table.colour[spare];
    Define_Pen_Colour(spare + 1, colour);
    Pop_Int(Pen_State.currentPen);
    Set_Colour_Number(Pen_State.currentPen + 1);
  }
  flushg();
}
