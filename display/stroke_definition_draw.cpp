// A character definition drawn into device pixels: the stroke words read
// by the one stroke reader and turned into device lines, arcs, fills, dots
// and pen changes.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "console/output_areas.h"
#include "database/pens.h"
#include "display/outline_pieces.h"
#include "display/stroke_definition.h"
#include "display/stroke_words.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/kernel_device.h"
#include "graphics/point_markers.h"
#include "graphics/styled_drawing.h"
#include "graphics/world_coordinates.h"

using namespace yv::stroke_words;

namespace {

constexpr int kPlainPen = 0, kRestoreStyle = -1;
constexpr int kWideDotPenMode = 1, kWideDot = 7, kNarrowDot = 3;
constexpr double kDotsAbove = 5.0;  // a fill group larger than this shows as a dot
constexpr double kTinyArcs = 2.0;   // at or below this size small arcs become lines
constexpr int kDashedFrom = 6300, kTablePenFrom = 6220, kPenFrom = 6200;
constexpr int kLastPen = 64;

int nint(float v) { return static_cast<int>(std::lround(v)); }

// Receives the strokes from walkStrokes one at a time and draws each at once. Between calls it
// keeps the pen position in device pixels, the running sums of the open fill group, and the area
// pen mode and dash set by the last control word.
class Device_Drawer final : public Stroke_Visitor {
 public:
  Device_Drawer(int xOrigin, int yOrigin, double size, int penMode)
      : xo_(xOrigin),
        yo_(yOrigin),
        size_(size),
        penMode_(penMode),
        areaMode_(penMode),
        sx_(static_cast<float>(size) * 0.01f),
        sy_(sx_ * static_cast<float>(View_Transform.aspect)),
        near_(2 * std::max(1, nint(static_cast<float>(size)))),
        dot_(penMode == kWideDotPenMode ? kWideDot : kNarrowDot),
        x_(xOrigin),
        y_(yOrigin) {}

  void line(int a, int b) override {
    const int x = devX(a), y = devY(b);
    yv::kernelDevice().line(x_, y_, x, y);
    x_ = x;
    y_ = y;
  }
  void move(int x, int y) override {
    x_ = devX(x);
    y_ = devY(y);
  }
  void groupStart(int style) override {
    sumA_ = sumB_ = 0;
    points_ = vertices_ = 0;
    filled_ = style <= 0;
    // A negative style is a filled group with that fill style, so -3 fills with style 3; 0 fills
    // with style 1 and a positive style is not filled.
    fillStyle_ = style < 0 ? -style : 1;
  }
  void groupPoint(int a, int b) override {
    sumA_ += a;
    sumB_ += b;
    ++points_;
    int refused = 0;
    if (filled_) Append_Fill_Vertex(vertices_, devX(a), devY(b), refused);
  }
  void groupEnd() override {
    // An empty group has no centre, and going on would divide by zero.
    if (points_ == 0) return;
    // The centre is the mean of the points, scaled and rounded once. At size 10, x values 100 and
    // 300 sum to 400, which gives 400 * 0.1 / 2 = 20 pixels from the origin.
    const int cx = nint(static_cast<float>(sumA_) * sx_ / points_) + xo_;
    const int cy = nint(static_cast<float>(sumB_) * sy_ / points_) + yo_;
    flush_polyline();
    if (size_ > kDotsAbove)
      Draw_Dot_Square(cx, cy, dot_);
    else if (filled_)
      Fill_Polygon(vertices_, fillStyle_);
    else
      Draw_Marker_Plain(cx, cy, -1, yv::markers::kCross);
  }
  void arc(const Stroke_Arc& arc) override {
    int x[4], y[4];
    for (int k = 0; k < 4; ++k) {
      x[k] = devX(arc.x[k]);
      y[k] = devY(arc.y[k]);
    }
    const bool meet = x[1] == x[2] && y[1] == y[2];
    // Both conditions are needed: a small drawing size, and a start or end within near_ pixels of
    // the centre on both axes. At size 2 that distance is 4 pixels.
    if (size_ <= kTinyArcs && (closeToCentre(x, y, 1) || closeToCentre(x, y, 2))) {
      if (meet)
        diamond(x[0], y[0]);
      else
        yv::kernelDevice().line(x[1], y[1], x[2], y[2]);
    } else if (!(meet && !arc.full())) {
      // An arc whose ends meet only after scaling is too small to show.
      Set_Area_Pen_Mode(yv::area::kSolid);
      // The pen position tells Draw_Stroke_Arc from which end an ellipse is drawn, so line and
      // move must keep it current. Dashes come from the period, which skips segments, so the area
      // mode is solid meanwhile and put back afterwards.
      Draw_Stroke_Arc(x_, y_, x, y, arc.ratio, arc.segments, dash_ + penMode_, yo_, size_);
      Set_Area_Pen_Mode(areaMode_);
    }
    // The pen goes to the end point even when nothing was drawn, so that the next stroke starts
    // there.
    x_ = x[2];
    y_ = y[2];
  }
  void control(int b) override {
    if (b == 0) {
      setAreaMode(penMode_, 1);
    } else if (b >= kDashedFrom) {
      // The ranges are open upwards, so they must be tested from the highest down.
      setAreaMode(penMode_ + 1, 2);
    } else if (b >= kTablePenFrom) {
      const int pen = b - kTablePenFrom;
      // Word 6225 selects pen 5; 6290 would be pen 70, beyond the last, and gives pen 1.
      Set_Pen_By_Index(pen > kLastPen ? 1 : pen);
    } else if (b >= kPenFrom) {
      if (penMode_ == kWideDotPenMode) Set_Current_Pen(b - kPenFrom);
    }
    // Any other (6400, b) is no pen control: it is passed over.
  }

 private:
  // The origin is added after rounding, so a character keeps the same pixel shape wherever it is
  // placed.
  int devX(int a) const { return nint(static_cast<float>(a) * sx_) + xo_; }
  int devY(int b) const { return nint(static_cast<float>(b) * sy_) + yo_; }
  bool closeToCentre(const int* x, const int* y, int k) const {
    return std::abs(x[k] - x[0]) <= near_ && std::abs(y[k] - y[0]) <= near_;
  }
  // Stands in for a full circle at tiny sizes; as arc calls it only up to size 2, it reaches one
  // or two pixels from the centre.
  void diamond(int cx, int cy) {
    const int h = std::max(1, nint(static_cast<float>(size_)));
    yv::Kernel_Device_Calls& out = yv::kernelDevice();
    out.line(cx - h, cy, cx, cy + h);
    out.line(cx, cy + h, cx + h, cy);
    out.line(cx + h, cy, cx, cy - h);
    out.line(cx, cy - h, cx - h, cy);
  }
  void setAreaMode(int mode, int dash) {
    // The mode is remembered so that arc can restore it after its solid drawing.
    areaMode_ = mode;
    dash_ = dash;
    Set_Area_Pen_Mode(areaMode_);
  }

  int xo_, yo_;
  double size_;
  int penMode_, areaMode_;
  // sy_ is initialised from sx_, so sx_ must stay declared before it.
  float sx_, sy_;
  int near_, dot_;
  int x_, y_;
  int dash_ = 1;
  long sumA_ = 0, sumB_ = 0;
  int points_ = 0, vertices_ = 0, fillStyle_ = 1;
  bool filled_ = false;
};

}  // namespace

int Scale_Device_X(int n, int d) {
  return nint(static_cast<float>(n) * static_cast<float>(d) * 0.01f);
}

void Draw_Stroke_Definition(const int* words, int wordCount, int character, int xOrigin,
                            int yOrigin, double size, int penMode) {
  Set_Pen_Colour(kPlainPen);
  Set_Line_Style(kPlainPen);
  Set_Area_Line_Width(1);
  Set_Area_Pen_Mode(yv::area::kSolid);
  Set_Area_Pen_Mode(penMode);
  Device_Drawer drawer(xOrigin, yOrigin, size, penMode);
  walkStrokes(words, wordCount, character, drawer);
  // Pending lines go out before the pen and style are reset, so that they are drawn with the
  // settings they were made under.
  flush_polyline();
  Set_Pen_Colour(kPlainPen);
  Set_Area_Pen_Mode(yv::area::kSolid);
  Set_Line_Style(kRestoreStyle);
}

void Draw_Dot_Square(int x, int y, int n) {
  // For n = 7 the offsets are -3, -1, 1 and 3 on each axis, 16 pixels in all; for n = 3 they are
  // -1 and 1, 4 pixels.
  const int from = -(n / 2);
  for (int i = 0; i < n; i += 2)
    for (int j = 0; j < n; j += 2) draw_pixel_dev(x + from + i, y + from + j);
}
