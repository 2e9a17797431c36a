// Lines, pixels, rectangles and the buffered polyline of the device.
#include <algorithm>
#include <vector>

#include "base/engine_reset.h"
#include "graphics/colour_list.h"
#include "graphics/device_draw_run.h"
#include "graphics/device_internal.h"
#include "graphics/device_output_point.h"
#include "graphics/device_point_pairs.h"
#include "graphics/device_output.h"
#include "graphics/device_primitives.h"
#include "graphics/device_svg.h"
#include "graphics/line_batch.h"
#include "graphics/rubber_band.h"
#include "output/svg_output.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/line.h"

YV_ENGINE_RECORD(Line_Batch_Record, Line_Batch_State);

namespace {

using yv::device::currentViewport;
using yv::device::outputPointIn;
using yv::device::outputX;
using yv::device::outputY;
using yv::device::penEntry;
using yv::device::printing;
using yv::device::suppressedOnScreen;

constexpr int kDotted = 2;
constexpr int kDashed = 1;
constexpr int kDotSpacing = 4;
constexpr int kDashEnd = 4;      // phase at which a dash is drawn
constexpr int kDashRestart = 7;  // phase at which the next dash starts
constexpr int kPartialDashMax = 3;
constexpr int kFar = 1 << 30;

std::uint32_t dc() { return Device_State.outputDc; }

bool endPixelsDrawn() { return Device_Pen.xorEcho == 0 && Device_Pen.noColour == 0; }

// The line operation leaves out its last pixel; it is set in the pen's colour
// unless an inverting pen or a sample without colour is drawing.
void endPixel(int x, int y) {
  if (endPixelsDrawn()) pl::setPixel(dc(), x, y, Device_Pen.cacheColour);
}

// While SVG output is on, lines and pixels become SVG elements and nothing
// is drawn on a device.
bool writingSvg() { return Svg_Output.on != 0; }

void svgPixel(int x, int y, pl::Colour c) {
  yv::device::writeSvgPixel(x, y, pl::redOf(c), pl::greenOf(c), pl::blueOf(c));
}

// A pixel in the pen's SVG colour.
void svgPenPixel(int x, int y) {
  yv::device::writeSvgPixel(x, y, Device_Pen.svgRed, Device_Pen.svgGreen, Device_Pen.svgBlue);
}

void segment(int x1, int y1, int x2, int y2) {
  if (writingSvg()) {
    yv::device::writeSvgLine(x1, y1, x2, y2);
    return;
  }
  pl::moveTo(dc(), x1, y1);
  pl::lineTo(dc(), x2, y2);
  endPixel(x2, y2);
}

// One pixel through the pen and its raster operation.
void penPixel(int x, int y) {
  if (writingSvg()) {
    svgPenPixel(x, y);
    return;
  }
  pl::moveTo(dc(), x, y);
  pl::lineTo(dc(), x + 1, y);
}

// Dotted (every fourth pixel) and dashed lines on the screen, in output
// coordinates, end points included.
void dashedLine(int x1, int y1, int x2, int y2) {
  const int style = penEntry().dashStyle;
  int phase = 0;
  pl::Point start{x1, y1};
  auto visit = [&](int x, int y, std::int64_t step) {
    if (style == kDotted) {
      if (step % kDotSpacing == 0) penPixel(x, y);
      return;
    }
    if (phase == kDashEnd) segment(start.x, start.y, x, y);
    if (phase == kDashRestart) {
      phase = 1;
      start = {x, y};
    }
    ++phase;
  };
  std::int64_t steps = 0;
  pl::raster::bresenham(x1, y1, x2, y2, pl::Rect{-kFar, -kFar, kFar, kFar},
                        [&](int x, int y, std::int64_t i) {
                          visit(x, y, i);
                          steps = i + 1;
                        });
  visit(x2, y2, steps);
  if (style == kDashed && phase - 1 <= kPartialDashMax) segment(x2, y2, start.x, start.y);
}

Line_Batch_Record& batch() { return Line_Batch_State; }

// Pieces are kept only where they would be drawn with the context's pen:
// on the screen (no SVG, no printer), with a pen that is not the device's
// dashed one.
bool keeping() {
  return batch().depth > 0 && !writingSvg() && !printing() && penEntry().dashStyle == 0;
}

// Draws the kept pieces, each with its end pixel, as the calls one by one
// would have drawn them.
void drawKept() {
  Line_Batch_Record& b = batch();
  if (b.pieces.empty()) return;
  const pl::Colour end = Device_Pen.cacheColour;
  pl::drawLinePieces(b.dc, b.points, b.pieces, endPixelsDrawn() ? &end : nullptr);
  b.points.clear();
  b.pieces.clear();
}

// The batch is drawn once it holds this many pieces: its points then stay
// in the processor's caches between keeping and drawing them.
constexpr std::size_t kBatchPieces = 1024;

// Draws the kept pieces when the next ones go to another context or the
// batch is full.
void makeRoom() {
  const Line_Batch_Record& b = batch();
  if (!b.pieces.empty() && (b.dc != dc() || b.pieces.size() >= kBatchPieces)) drawKept();
}

// Starts a piece of count points on the current context; the pieces kept
// for another context are drawn first.
void startPiece(int count, bool line) {
  Line_Batch_Record& b = batch();
  makeRoom();
  b.dc = dc();
  b.pieces.push_back({static_cast<int>(b.points.size()), count, line});
}

std::vector<int>& xs() { return Device_State.lineX; }
std::vector<int>& ys() { return Device_State.lineY; }

void ensureBuffer() {
  const std::size_t size = static_cast<std::size_t>(std::max(Device_State.lineLimit, 1));
  if (xs().size() < size) {
    xs().resize(size);
    ys().resize(size);
  }
}

void append(int x, int y) {
  ensureBuffer();
  xs()[static_cast<std::size_t>(Device_State.lineCount)] = x;
  ys()[static_cast<std::size_t>(Device_State.lineCount)] = y;
  ++Device_State.lineCount;
}

}  // namespace

void draw_line_dev(int x1, int y1, int x2, int y2) {
  if (suppressedOnScreen()) return;
  // The echo is taken away after the lines kept before it are drawn.
  if (Rubber_Band_State.drawnBits != 0) {
    drawKept();
    yv::device::eraseVisibleEcho();
  }
  const Viewport_Entry& v = currentViewport();
  const pl::Point a = outputPointIn(v, x1, y1), b = outputPointIn(v, x2, y2);
  if (keeping()) {
    startPiece(2, true);
    batch().points.push_back(a);
    batch().points.push_back(b);
    return;
  }
  if (penEntry().dashStyle != 0 && !printing()) {
    dashedLine(a.x, a.y, b.x, b.y);
    return;
  }
  segment(a.x, a.y, b.x, b.y);
}

void draw_pixel_dev(int x, int y) {
  if (suppressedOnScreen()) return;
  drawKept();
  yv::device::eraseVisibleEcho();
  const bool entryTwo = penEntry().colourMode != 0;
  const int X = outputX(x), Y = outputY(y);
  if (writingSvg()) {
    if (entryTwo)
      svgPixel(X, Y, yv::device::entryColour(2));
    else
      svgPenPixel(X, Y);
    return;
  }
  pl::setPixel(dc(), X, Y, entryTwo ? yv::device::entryColour(2) : Device_Pen.cacheColour);
}

void draw_rect_dev(int x1, int y1, int x2, int y2) {
  draw_line_dev(x1, y1, x2, y1);
  if (y1 == y2) return;
  draw_line_dev(x2, y1, x2, y2);
  draw_line_dev(x2, y2, x1, y2);
  draw_line_dev(x1, y2, x1, y1);
}

namespace {

// The buffer's polyline of n points as the next kept piece.
void keepPolyline(int n) {
  startPiece(n, false);
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
    batch().points.push_back({xs()[i], ys()[i]});
}

// A move while the device keeps its lines: a single point waiting in the
// buffer draws nothing, so the new one takes its place (the moves between
// the dashes of a pattern); a finished polyline is kept.
void keptMove(int X, int Y) {
  const int n = Device_State.lineCount;
  if (n == 1) {
    xs()[0] = X;
    ys()[0] = Y;
    return;
  }
  if (n >= 2) keepPolyline(n);
  Device_State.lineCount = 0;
  append(X, Y);
}

// A move to the buffer's last point (output coordinates) continues it.
bool continuesBuffer(int X, int Y) {
  const int n = Device_State.lineCount;
  return n > 0 && xs()[static_cast<std::size_t>(n - 1)] == X &&
         ys()[static_cast<std::size_t>(n - 1)] == Y;
}

}  // namespace

bool move_dev_stays(int x, int y) {
  if (suppressedOnScreen()) return true;
  const pl::Point p = outputPointIn(currentViewport(), x, y);
  return continuesBuffer(p.x, p.y);
}

void move_dev(int x, int y) {
  if (move_dev_stays(x, y)) return;
  const pl::Point p = outputPointIn(currentViewport(), x, y);
  if (keeping()) {
    keptMove(p.x, p.y);
    return;
  }
  flush_polyline();
  append(p.x, p.y);
}

namespace {

// Room for more pieces and points in the open batch, as startPiece makes
// them (the pieces kept for another context drawn first); what is left
// unused is given back with keptUpTo.
struct Piece_Room {
  pl::Point* point;
  pl::LinePiece* piece;
};
Piece_Room pieceRoom(std::size_t pieces, std::size_t points) {
  Line_Batch_Record& b = batch();
  makeRoom();
  b.dc = dc();
  const std::size_t firstPoint = b.points.size(), firstPiece = b.pieces.size();
  b.points.resize(firstPoint + points);
  b.pieces.resize(firstPiece + pieces);
  return {b.points.data() + firstPoint, b.pieces.data() + firstPiece};
}
// Room for count more two-point line pieces.
Piece_Room linePieceRoom(std::size_t count) { return pieceRoom(count, 2 * count); }
// The batch ends at the room's first unused point and piece.
void keptUpTo(const Piece_Room& used) {
  Line_Batch_Record& b = batch();
  b.points.resize(static_cast<std::size_t>(used.point - b.points.data()));
  b.pieces.resize(static_cast<std::size_t>(used.piece - b.pieces.data()));
}

}  // namespace

void keep_moves_and_lines(const Device_Move_Line* steps, int count) {
  if (!device_keeps_lines()) {
    for (const Device_Move_Line* s = steps; s < steps + count; ++s) {
      move_dev(s->moveX, s->moveY);
      if (s->line) draw_line_dev(s->x1, s->y1, s->x2, s->y2);
    }
    return;
  }
  // What move_dev and draw_line_dev do while the device keeps its lines,
  // with their checks made once. A line leaves the polyline buffer alone,
  // so once a move leaves one point waiting there, each later move only
  // replaces it: of those moves only the last one counts.
  const Viewport_Entry& v = currentViewport();
  Line_Batch_Record& b = batch();
  const Device_Move_Line* s = steps;
  const Device_Move_Line* const end = steps + count;
  for (; s < end; ++s) {
    const pl::Point m = outputPointIn(v, s->moveX, s->moveY);
    if (!continuesBuffer(m.x, m.y)) keptMove(m.x, m.y);
    if (s->line) {
      startPiece(2, true);
      b.points.push_back(outputPointIn(v, s->x1, s->y1));
      b.points.push_back(outputPointIn(v, s->x2, s->y2));
    }
    if (Device_State.lineCount == 1) break;
  }
  if (s >= end - 1) return;
  // The rest: their lines are kept as startPiece keeps them, and the last
  // move takes the waiting point's place.
  const Piece_Room room = linePieceRoom(static_cast<std::size_t>(end - (s + 1)));
  pl::Point* point = room.point;
  pl::LinePiece* piece = room.piece;
  const yv::device::Output_Points out(v);
  for (++s; s < end; ++s) {
    if (!s->line) continue;
    *piece++ = {static_cast<int>(point - b.points.data()), 2, true};
    *point++ = out(s->x1, s->y1);
    *point++ = out(s->x2, s->y2);
  }
  keptUpTo({point, piece});
  const pl::Point m = outputPointIn(v, end[-1].moveX, end[-1].moveY);
  xs()[0] = m.x;
  ys()[0] = m.y;
}

namespace {

// The draw of draw_dev to an output point.
void drawTo(pl::Point p) {
  append(p.x, p.y);
  if (Device_State.lineCount >= Device_State.lineLimit) {
    // The next buffer begins where this one ends, so the chain goes on
    // without losing the segment to the next point.
    const std::size_t last = static_cast<std::size_t>(Device_State.lineCount - 1);
    const int lastX = xs()[last], lastY = ys()[last];
    flush_polyline();
    append(lastX, lastY);
  }
}

}  // namespace

void draw_dev(int x, int y) {
  if (suppressedOnScreen()) return;
  drawTo(outputPointIn(currentViewport(), x, y));
}

void keep_moves_and_draws(const Device_Move_Draw* steps, int count) {
  if (!device_keeps_lines()) {
    for (const Device_Move_Draw* s = steps; s < steps + count; ++s) {
      move_dev(s->moveX, s->moveY);
      draw_dev(s->x, s->y);
    }
    return;
  }
  // What move_dev (keptMove) and draw_dev do while the device keeps its
  // lines, with their checks and the viewport's numbers taken once and the
  // polyline buffer's points moved into room made for a run of steps: the
  // open polyline grows there, a finished one stays there as its piece, and
  // the one still open at the run's end goes back to the buffer. A step
  // adds at most one point to the open polyline and finishes at most one,
  // so a run of steps that cannot fill the buffer needs no flush and no
  // more room than its steps' points and the ones waiting; near the
  // buffer's limit the steps go one by one.
  const yv::device::Output_Points out(currentViewport());
  ensureBuffer();
  int* const bufferX = xs().data();
  int* const bufferY = ys().data();
  const Device_Move_Draw* s = steps;
  const Device_Move_Draw* const end = steps + count;
  while (s < end) {
    const int n = Device_State.lineCount;
    const std::ptrdiff_t run = std::min<std::ptrdiff_t>(end - s, Device_State.lineLimit - 3 - n);
    if (run <= 0) {
      const pl::Point m = out(s->moveX, s->moveY);
      if (!continuesBuffer(m.x, m.y)) keptMove(m.x, m.y);
      drawTo(out(s->x, s->y));
      ++s;
      continue;
    }
    const std::size_t runSteps = static_cast<std::size_t>(run);
    Piece_Room room = pieceRoom(runSteps, static_cast<std::size_t>(n) + 2 * runSteps);
    const int firstPoint = static_cast<int>(room.point - batch().points.data());
    pl::Point* const roomStart = room.point;
    pl::Point* open = room.point;  // the open polyline's first point
    for (int i = 0; i < n; ++i) *room.point++ = {bufferX[i], bufferY[i]};
    for (const Device_Move_Draw* const runEnd = s + run; s < runEnd; ++s) {
      const pl::Point m = out(s->moveX, s->moveY);
      if (room.point == open || room.point[-1] != m) {
        // Not a continuation: a finished polyline is kept, a single point
        // draws nothing; the move's point starts the open one.
        if (room.point - open >= 2) {
          *room.piece++ = {firstPoint + static_cast<int>(open - roomStart),
                           static_cast<int>(room.point - open), false};
          open = room.point;
        }
        room.point = open;
        *room.point++ = m;
      }
      *room.point++ = out(s->x, s->y);
    }
    const int left = static_cast<int>(room.point - open);
    for (int i = 0; i < left; ++i) bufferX[i] = open[i].x, bufferY[i] = open[i].y;
    room.point = open;
    keptUpTo(room);
    Device_State.lineCount = left;
  }
}

void keep_open_polyline() {
  const int n = Device_State.lineCount;
  if (n < 2 || !device_keeps_lines()) return;
  keepPolyline(n);
  Device_State.lineCount = 0;
}

void move_draw_dev(int x1, int y1, int x2, int y2) {
  if (!device_keeps_lines()) {
    move_dev(x1, y1);
    draw_dev(x2, y2);
    return;
  }
  // What move_dev and draw_dev do while the device keeps its lines, with
  // their checks made once.
  const Viewport_Entry& v = currentViewport();
  const pl::Point a = outputPointIn(v, x1, y1), b = outputPointIn(v, x2, y2);
  const bool apart = !continuesBuffer(a.x, a.y);
  if (apart && Device_State.lineCount == 2 && Device_State.lineLimit > 2) {
    // Lines apart, the usual case: the waiting line is kept as keptMove
    // keeps it, and the buffer holds this one in its place.
    startPiece(2, false);
    batch().points.push_back({xs()[0], ys()[0]});
    batch().points.push_back({xs()[1], ys()[1]});
    xs()[0] = a.x;
    ys()[0] = a.y;
    xs()[1] = b.x;
    ys()[1] = b.y;
    return;
  }
  if (apart) keptMove(a.x, a.y);
  drawTo(b);
}

namespace {

// The run of draw_dev_run with output point i from at(i).
template <class Output_At>
void appendOutputRun(int count, Output_At at) {
  ensureBuffer();
  // The count and the buffer in locals between the flushes: the stores
  // into the buffer could otherwise be the device record's for all the
  // compiler knows.
  int n = Device_State.lineCount, limit = Device_State.lineLimit;
  int* bufferX = xs().data();
  int* bufferY = ys().data();
  for (int i = 0; i < count; ++i) {
    const pl::Point p = at(i);
    bufferX[n] = p.x;
    bufferY[n] = p.y;
    if (++n >= limit) {
      // As draw_dev: the next buffer begins where this one ends.
      Device_State.lineCount = n;
      flush_polyline();
      append(p.x, p.y);
      n = Device_State.lineCount;
      limit = Device_State.lineLimit;
      bufferX = xs().data();
      bufferY = ys().data();
    }
  }
  Device_State.lineCount = n;
}

}  // namespace

void draw_dev_run(const int* px, const int* py, int count) {
  if (count <= 0 || suppressedOnScreen()) return;
  const yv::device::Output_Points out(currentViewport());
  appendOutputRun(count, [px, py, &out](int i) { return out(px[i], py[i]); });
}

void draw_dev_run_mapped(int count, const double* xyz, const yv::device_point::Unrotated_Mapping& m,
                         int& lastX, int& lastY) {
  if (count <= 0) return;
  namespace dp = yv::device_point;
  const auto devicePoint = [&m, xyz](int i, int& x, int& y) {
    double dx = 0.0, dy = 0.0;
    dp::mapUnrotated(m, xyz[3 * i], xyz[3 * i + 1], dx, dy);
    x = dp::nearestInt(dx);
    y = dp::nearestInt(dy);
  };
  devicePoint(count - 1, lastX, lastY);
  if (suppressedOnScreen()) return;
  const Viewport_Entry& v = currentViewport();
  const yv::device::Output_Points out(v);
  const auto longWay = [&](int i) {
    int x = 0, y = 0;
    devicePoint(i, x, y);
    return out(x, y);
  };
  const dp::Output_Point_Pairs pairs(m, v);
  if (!pairs.usable()) {
    appendOutputRun(count, longWay);
    return;
  }
  appendOutputRun(count, [&](int i) {
    pl::Point p;
    return pairs.quick(xyz + 3 * i, p) ? p : longWay(i);
  });
}

void keep_lines(const Device_Line* lines, int count) {
  if (count <= 0) return;
  if (!device_keeps_lines()) {
    for (const Device_Line* l = lines; l < lines + count; ++l)
      draw_line_dev(l->x1, l->y1, l->x2, l->y2);
    return;
  }
  const std::size_t n = static_cast<std::size_t>(count);
  const Piece_Room room = linePieceRoom(n);
  const int firstPoint = static_cast<int>(room.point - batch().points.data());
  const yv::device::Output_Points out(currentViewport());
  for (std::size_t i = 0; i < n; ++i) {
    room.piece[i] = {firstPoint + 2 * static_cast<int>(i), 2, true};
    room.point[2 * i] = out(lines[i].x1, lines[i].y1);
    room.point[2 * i + 1] = out(lines[i].x2, lines[i].y2);
  }
}

int flush_polyline() {
  drawKept();
  const int n = Device_State.lineCount;
  if (suppressedOnScreen() || n == 0) return 0;
  Device_State.flushing = 1;
  if (n >= 2) {
    const std::span<const int> px(xs().data(), static_cast<std::size_t>(n));
    const std::span<const int> py(ys().data(), static_cast<std::size_t>(n));
    if (writingSvg()) {
      yv::device::writeSvgPolyline(px, py);
    } else if (penEntry().dashStyle == 0 || printing()) {
      static std::vector<pl::Point> points;
      points.resize(static_cast<std::size_t>(n));
      for (std::size_t i = 0; i < points.size(); ++i) points[i] = {px[i], py[i]};
      // The polyline and its end pixel in one pass over the context.
      const pl::LinePiece whole{0, n, false};
      const pl::Colour end = Device_Pen.cacheColour;
      pl::drawLinePieces(dc(), points, {&whole, 1}, endPixelsDrawn() ? &end : nullptr);
    } else {
      for (int i = 0; i + 1 < n; ++i) {
        const std::size_t a = static_cast<std::size_t>(i);
        dashedLine(px[a], py[a], px[a + 1], py[a + 1]);
      }
    }
  }
  Device_State.lineCount = 0;
  Device_State.flushing = 0;
  return 0;
}

void flush_output() { flush_polyline(); }

void flushg() { flush_polyline(); }

void discard_polyline() { Device_State.lineCount = 0; }

void begin_line_batch() { ++batch().depth; }

void end_line_batch() {
  if (batch().depth > 0 && --batch().depth == 0) drawKept();
}

void draw_kept_lines() { drawKept(); }

bool device_keeps_lines() {
  return keeping() && !suppressedOnScreen() && Rubber_Band_State.drawnBits == 0;
}

void set_drawing_suppressed(int flag) { Device_State.drawingSuppressed = flag; }
