#pragma once
// The line batch of the display device: while one is open, the lines and
// the finished polylines are kept, in output coordinates of one context and
// in their order, and drawn together in one pass over the context when the
// last one ends or at the next flush; the open polyline stays in its buffer
// as before. Only for runs of moves and draws between which nothing else
// is drawn.
#include <cstdint>
#include <vector>

#include "platform/gdi/draw.h"

struct Line_Batch_Record {
  int depth = 0;  // open batches (nested pairs count once)
  std::uint32_t dc = 0;
  std::vector<pl::Point> points;
  std::vector<pl::LinePiece> pieces;
};
extern Line_Batch_Record Line_Batch_State;

void begin_line_batch();
void end_line_batch();
// Draws what is kept so far (the batch stays open): before the input is
// polled, so that a repaint shows every line drawn.
void draw_kept_lines();
// True while the device keeps its lines in the open batch: a move then only
// replaces the single point waiting in the polyline buffer, and a line
// leaves the buffer alone, so of the moves between two lines only the last
// one counts.
bool device_keeps_lines();
// A device move, then (when line is set) a device line, in device pixels of
// the current viewport.
struct Device_Move_Line {
  int moveX, moveY;
  bool line;
  int x1, y1, x2, y2;
};
// The moves and lines in turn, as move_dev and draw_line_dev give them one
// by one; while the device keeps its lines, in one call.
void keep_moves_and_lines(const Device_Move_Line* steps, int count);
// A device move, then a device draw, in device pixels of the current
// viewport.
struct Device_Move_Draw {
  int moveX, moveY, x, y;
};
// The moves and draws in turn, as move_dev and draw_dev give them one by
// one; while the device keeps its lines, in one call.
void keep_moves_and_draws(const Device_Move_Draw* steps, int count);
// While the device keeps its lines, the open polyline of two or more points
// is kept after them and its buffer emptied, as flush_polyline would draw
// it after them; otherwise nothing changes. For a caller that flushes the
// polyline next, so that it is drawn in the batch's pass.
void keep_open_polyline();

namespace yv {
// A batch open while it lives, when on is true and the lines go to one
// viewport.
class Line_Batch {
 public:
  explicit Line_Batch(bool on = true);
  ~Line_Batch();
  Line_Batch(const Line_Batch&) = delete;
  Line_Batch& operator=(const Line_Batch&) = delete;

 private:
  bool on_;
};
}  // namespace yv
