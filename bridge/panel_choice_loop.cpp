// The wait of a choice panel: the hover highlight follows the pointer, a
// button or a key ends it, and the panel can be dragged by its title bar.
#include <algorithm>
#include <cstdio>

#include "bridge/panel_drawing.h"
#include "bridge/panel_input.h"
#include "base/unanswered_questions.h"
#include "graphics/input_state.h"
#include "graphics/panel_display.h"
#include "gui/message_boxes.h"

namespace {

namespace P = yv::panels;
namespace D = yv::panel_display;

constexpr int kFirstButton = 1, kMiddleButton = 2, kCancelButton = 4;
constexpr int kEscape = 27;
constexpr int kEdge = 4;

int cellCount(const Screen_Panel& p) { return p.rows * p.columns; }

// The cell under a window point, -1 for none (pixels on the borders between
// cells hit none).
int cellAt(const Screen_Panel& p, int px, int py) {
  const int columns = std::max(p.shownColumns, 1), rows = std::max(p.shownRows, 1);
  const int cw = p.width / columns, ch = (p.height - p.titleHeight) / rows;
  if (cw < 1 || ch < 1) return -1;
  const int dx = px - p.x, dy = py - p.y - p.titleHeight;
  if (dx <= 0 || dy <= 0 || dx % cw == 0 || dy % ch == 0) return -1;
  const int column = dx / cw, row = dy / ch;
  if (column >= columns || row >= rows) return -1;
  const int cell = p.rowMajor != 0 ? row * columns + column : column * rows + row;
  return cell < cellCount(p) ? cell : -1;
}

bool inTitleBar(const Screen_Panel& p, int px, int py) {
  const int dx = px - p.x, dy = py - p.y;
  return dy > 0 && dy < p.titleHeight && dx > 0 && dx < p.width;
}

// The title bar follows the pointer while the first button is held; where
// it is let go the panel moves to.
void dragByTitle(Screen_Panel& p) {
  const D::Metrics m = D::metrics();
  int px = 0, py = 0;
  D::pointer(px, py);
  const int grabX = px - p.x, grabY = py - p.y;
  int bx = p.x, by = p.y;
  Draw_Outline_Box(bx, by, p.width, p.height);
  while (D::buttonHeld() && yv::panels::awaitInput()) {
    D::pointer(px, py);
    const int nx = std::clamp(px - grabX, 0, std::max(m.width - p.width - kEdge, 0));
    const int ny = std::clamp(py - grabY, p.minimumY, std::max(m.height - p.height - kEdge, 0));
    if (nx == bx && ny == by) continue;
    Draw_Outline_Box(bx, by, p.width, p.height);
    bx = nx;
    by = ny;
    Draw_Outline_Box(bx, by, p.width, p.height);
  }
  Draw_Outline_Box(bx, by, p.width, p.height);
  yv::panels::dropLocatorEvents();
  if (bx != p.x || by != p.y) Move_Panel(p, bx, by);
}

// The answer of a wait no user can give.
int unanswered(const Screen_Panel& p) {
  if (!yv::unansweredDialogHandled(p.title)) {
    std::fprintf(stderr, "panel \"%s\": no one to answer -> nothing chosen\n", p.title.c_str());
    yv::reportUnansweredQuestion(p.title);
  }
  return P::kNothingChosen;
}

}  // namespace

void Draw_Outline_Box(int x, int y, int width, int height) { D::outlineBox(x, y, width, height); }

void Move_Panel(Screen_Panel& p, int x, int y) {
  p.requestedX = x;
  p.requestedY = y;
  if (p.background == nullptr) {
    p.x = x;
    p.y = y;
    return;
  }
  Panel_Image* shown = D::saveArea(p.x, p.y, p.width, p.height);
  D::putArea(p.background, p.x, p.y);
  D::destroyArea(p.background);
  p.x = x;
  p.y = y;
  p.background = D::saveArea(x, y, p.width, p.height);
  D::putArea(shown, x, y);
  D::destroyArea(shown);
}

int Panel_Choice_Loop(Screen_Panel& p) {
  int pending = P::kNothingChosen, choice = P::kNothingChosen, code = 0;
  yv::panels::takeKeyboard();
  for (;;) {
    // Asked before the locator, which while a command waits hands out the
    // right button's code, whatever that button is set to mean.
    if (yv::panels::commandChosen()) {
      code = kCancelButton;
      break;
    }
    int px = 0, py = 0;
    D::pointer(px, py);
    if (D::buttonHeld() && p.background != nullptr && inTitleBar(p, px, py)) {
      dragByTitle(p);
      continue;
    }
    code = next_locator_event();
    if (code == yv::kRingEmpty) {
      const int key = peek_key();
      if (key == kEscape) {
        next_key();
        code = kCancelButton;
        break;
      }
      if (key != 0) return P::kKeyTyped;
      if (Input_State.quitSeen != 0) {
        code = kCancelButton;
        break;
      }
      if (!yv::panels::awaitInput() && !yv::panels::userActsNow(p)) {
        choice = unanswered(p);
        code = choice != P::kNothingChosen ? kFirstButton : kCancelButton;
        break;
      }
    }
    D::pointer(px, py);
    const int cell = cellAt(p, px, py);
    if (cell >= 0 && cell != p.hoverCell) Highlight_Cell(p, cell);
    if (cell >= 0) pending = cell + 1;
    if (code == kFirstButton && pending != 0) {
      choice = pending;
      break;
    }
    if (code == kMiddleButton && pending != 0) {
      choice = -pending;
      break;
    }
    if (code == kCancelButton) break;
  }
  if (choice != P::kNothingChosen && code < kCancelButton)
    Draw_Cell_Text(p, std::abs(choice) - 1, true);
  D::flush();
  yv::panels::dropLocatorEvents();
  return choice;
}
