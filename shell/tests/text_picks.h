#pragma once
// Texts of a small drawing made over client rectangles of the first
// viewport, and the clicks that pick them in a running symbol command: each
// click is given once the command waits for the pointer again, as the user
// clicks the next text after seeing the one before it marked, and a right
// click ends the command.
#include "database/tests/symbol_makers.h"
#include "graphics/input_state.h"
#include "gui/drawing_test_input.h"
#include "gui/repeated_test_step.h"
#include "shell/tests/delete_undo_run.h"

namespace frametest {

// A client rectangle {left, top, right, bottom}.
using Client_Rect = int[4];

// Makes a text over each of the n client rectangles; their numbers go to
// texts.
inline void textsOverClientRects(const Client_Rect* rects, int n, int* texts) {
  for (int i = 0; i < n; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    clientToModel(rects[i][0], rects[i][3], x1, y1);
    clientToModel(rects[i][2], rects[i][1], x2, y2);
    texts[i] = yv::test::symbolOver(x1, y1, x2, y2);
  }
}

struct Waiting_Click {
  int x, y, button;
};

struct Text_Picks {
  static constexpr int kMost = 8;
  Waiting_Click clicks[kMost + 1];
  int count = 0;
  int next = 0;
};

inline Text_Picks& textPicks() {
  static Text_Picks picks;
  return picks;
}

inline bool giveTextPickWhenWaiting() {
  Text_Picks& p = textPicks();
  if (p.next >= p.count) return true;
  if (Input_State.waitingForLocator == 0) return false;
  const Waiting_Click& c = p.clicks[p.next++];
  yv::test::clickInDrawingWindow(c.x, c.y, c.button);
  return false;
}

// Clicks the middles of the first n client rectangles, then ends the
// command with the right button away from them.
inline void pickTextMiddlesAndEnd(const Client_Rect* rects, int n) {
  constexpr int kRightButton = 2;
  constexpr unsigned kCheckEveryMs = 5;
  Text_Picks& p = textPicks();
  p.count = 0;
  for (int i = 0; i < n && i < Text_Picks::kMost; ++i)
    p.clicks[p.count++] = {(rects[i][0] + rects[i][2]) / 2, (rects[i][1] + rects[i][3]) / 2, 1};
  p.clicks[p.count++] = {150, 150, kRightButton};
  p.next = 0;
  yv::test::runUntilDone(kCheckEveryMs, giveTextPickWhenWaiting);
}

}  // namespace frametest
