// The range drawers of the entity pass: lines, circle entities and planes of
// one class from a first to a last number. Lines and circles are polled for
// an interrupt; with the fast-draw flag (a pen plotter) connected lines and
// arcs are drawn as chains, marked drawn, so that the pen lifts seldom.
#include "display/entity_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/line_record.h"
#include "database/read_views.h"
#include "database/marked_lines.h"
#include "database/paged_store.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/line_batch.h"
#include "graphics/pen_attributes.h"
#include "graphics/terminators.h"
#include "graphics/view_mode.h"
#include "graphics/view_window.h"
#include "links/hot_link_mode.h"
#include "output/print_view.h"

namespace {

using namespace yv;

constexpr int kPollLines = 25, kPollChainedLines = 4;
constexpr int kNoCache = -9999;
constexpr double kSmallAngle = 1e-5;
// A first angle below this (degrees) is taken as left over from rounding; a
// larger one is a real tilt and is kept.
constexpr int kCompoundBelow = -899;
constexpr int kNoPlaneCode = 0;
constexpr int kPlanesOffFrom = 3;
constexpr int kPlainColour = -999;
constexpr int kFewestOutlineWords = 3;
// Chain search: nothing found, a piece found; preset by a caller wanting arcs.
constexpr int kNothing = 0, kPiece = 1, kArcsOnly = 2;
constexpr int kLineHidden = kLineClass, kCircleHidden = kCircleClass;
constexpr unsigned kBit31 = 1u << layer_word::kBit31;

// The walk of a range: downwards from |last| unless last is positive and the
// drawing order is upwards.
struct Range_Walk {
  int from, to, step;
  int low() const { return std::min(from, to); }
  int high() const { return std::max(from, to); }
};

Range_Walk walkOf(int first, int last) {
  if (last < 0 || Session_Flags.drawingOrder != 1) return {std::abs(last), first, -1};
  return {first, last, 1};
}

template <class Visit>
void forEachInRange(const Range_Walk& r, Visit visit) {
  for (int n = r.from; r.step > 0 ? n <= r.to : n >= r.to; n += r.step)
    if (!visit(n)) return;
}

bool hasBit31(int layerWord) { return (static_cast<unsigned>(layerWord) & kBit31) != 0; }

// The style word and the layer colour last applied to the device.
struct Pen_Cache {
  int style = kNoCache, colour = kNoCache;
  bool differs(int s, int c) const { return s != style || c != colour; }
  void apply(int s, int c) {
    style = s;
    colour = c;
    Set_Pen_Style(s, c);
  }
};

// A circle or arc marked as drawn (its centre word negative) and stored.
void markCircleDrawn(int n) {
  Load_Circle(n);
  Current.circle.rec.w[circle::kCentre] = -std::abs(Current.circle.rec.w[circle::kCentre]);
  Put_Circle(n);
}

// Draws the arc a chain search reported, marks it and returns the point the
// chain goes on from.
int drawChainedArc(int piece, int otherEnd, Pen_Cache& cache) {
  const int n = -piece;
  rangeDrawers().circle(n, otherEnd < 0 ? 1 : 0);
  markCircleDrawn(n);
  cache.style = Current.circle.rec.w[circle::kStyle];
  cache.colour = colourOfWord(Current.circle.rec.w[circle::kLayer]);
  return std::abs(otherEnd);
}

struct Line_Range_Drawer {
  Range_Walk walk;
  bool chaining;
  int interval;
  int untilPoll;  // lines drawn before the next poll, counting down
  Pen_Cache cache;
  int& interrupt;
  // The lines of a range mostly share their style and layer words; the
  // answer is asked afresh after every poll, which may let other work run.
  Style_Layer_Answer hiddenAnswer{};
  // The lines' way to the device, found again after a poll, a new pen or
  // an arc of the chain; the lines drawn so far reach the device before
  // each of them.
  Terminated_Line_Run lines{};
  // Taken again by its reads wherever other work grew the stores.
  Line_Store_Views stores{};

  // Polls for an interrupt; true on one.
  bool interrupted() {
    lines.forget();
    int word = 0;
    Check_Interrupt(word);
    hiddenAnswer = {};
    interrupt = word;
    return word != 0;
  }

  // Draws line c unless hidden or of zero length; false ends the chain.
  // pointsRead: the caller read its points p1 p2 through the views; they
  // are read again after a poll or a new pen, which may let other work run.
  [[gnu::always_inline]] bool drawLine(int c, int& p1, int& p2, bool pointsRead = false) {
    int style = 0, layer = 0;
    stores.attrs(c, style, layer);
    Current.attrStyleWord = style;  // as Get_Line_Attr leaves them
    Current.attrLayerWord = layer;
    if (styleLayerHiddenAnswering(style, layer, hiddenAnswer) != 0) return false;
    if (--untilPoll == 0) {
      untilPoll = interval;
      if (interrupted()) return false;
      pointsRead = false;
    }
    const int colour = colourOfWord(layer);
    if (cache.differs(style, colour)) {
      lines.forget();
      cache.apply(style, colour);
      pointsRead = false;
    }
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (pointsRead)
      stores.endsOf(p1, p2, a, b);
    else
      stores.ends(c, p1, p2, a, b);
    if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) return false;
    lines.draw(a[0], a[1], a[2], b[0], b[1], b[2]);
    return true;
  }

  // The chain that starts with line n: each line, then the undrawn line or
  // arc that starts where it ended, and once more from the first point.
  void drawChain(int n) {
    int p1 = 0, p2 = 0;
    if (!drawLine(n, p1, p2) || !chaining) return;
    Flip_Line_Flag(n);
    int from = p2;
    const int firstPoint = p1;
    bool firstPointTried = false;
    for (;;) {
      int otherEnd = 0, found = kNothing, piece = 0;
      Next_Chained_Piece(from, otherEnd, found, piece, walk.low(), walk.high(), cache.style,
                         cache.colour);
      if (found == kNothing) {
        if (firstPointTried) return;
        firstPointTried = true;
        from = firstPoint;
        continue;
      }
      if (piece < 0) {
        lines.forget();
        from = drawChainedArc(piece, otherEnd, cache);
        continue;
      }
      if (!drawLine(piece, p1, p2)) return;
      Flip_Line_Flag(piece);
      from = otherEnd;
    }
  }
};

// The arcs that continue an arc from its end point, each drawn and marked.
void followArcs(int from, Pen_Cache& cache) {
  for (;;) {
    int otherEnd = 0, found = kArcsOnly, piece = 0;
    Next_Chained_Piece(from, otherEnd, found, piece, 0, 0, cache.style, cache.colour);
    if (found == kNothing || piece >= 0) return;
    from = drawChainedArc(piece, otherEnd, cache);
  }
}

// A first rotation angle alone turns the circle's frame about its own normal
// only (the drawn circle is the same), so it is made exactly zero in the
// loaded record.
void dropSmallFirstAngle() {
  Circle_Record& r = Current.circle.rec;
  const double a = std::fabs(r.dbl(circle::kAngles)), b = r.dbl(circle::kAngles + 2),
               c = r.dbl(circle::kAngles + 4);
  if (a > kSmallAngle && std::fabs(b) < kSmallAngle && std::fabs(c) < kSmallAngle)
    r.setDbl(circle::kAngles, 0.0);
}

// Planes already reported as not drawable, so each is reported once.
std::set<int>& reportedPlanes() {
  static std::set<int> planes;
  return planes;
}

bool interruptLatched() { return macroWord(kMacroInterruptLatch) != 0; }

}  // namespace

void Report_Defective_Plane(int n) {
  if (!reportedPlanes().insert(n).second) return;
  Show_Text_Int("Plane left out, its outline or frame is not valid:", n);
}

yv::Range_Drawers& yv::rangeDrawers() {
  static Range_Drawers drawers;
  return drawers;
}

YV_ENGINE_RESET_HOOK([] {
  yv::rangeDrawers() = yv::Range_Drawers{};
  reportedPlanes().clear();
});

void Draw_Line_Range(int first, int last, int k, int& interrupt) {
  Set_Pen_Colour(0);
  interrupt = 0;
  const bool chaining = k != 0 && Drawing_Scale_Common.fastDraw != 0;
  const int interval = chaining ? kPollChainedLines : kPollLines;
  Line_Range_Drawer d{walkOf(first, last), chaining, interval, interval, {}, interrupt};
  // The range's lines reach the screen together: each line is a move and a
  // draw, which would otherwise end a polyline of its own on every line.
  const yv::Line_Batch batch;
  forEachInRange(d.walk, [&](int n) {
    int p1 = 0, p2 = 0;
    d.stores.points(n, p1, p2);
    if (p1 >= 1 && chaining) d.drawChain(n);
    if (p1 >= 1 && !chaining) d.drawLine(n, p1, p2, true);
    return interrupt == 0;
  });
  d.lines.forget();
}

void Draw_Circle_Range(int first, int last, int& interrupt) {
  Set_Pen_Colour(0);
  interrupt = 0;
  Pen_Cache cache;
  forEachInRange(walkOf(first, last), [&](int n) {
    Load_Circle(n);
    if (Current.circle.rec.w[circle::kCentre] < 1) return true;
    dropSmallFirstAngle();
    const int style = Current.circle.rec.w[circle::kStyle];
    const int layer = Current.circle.rec.w[circle::kLayer];
    if (Display_State.bit31Filter != 0) {
      if (!hasBit31(layer)) return true;
      Display_State.filterStyle = style;
    }
    if (Is_Style_Layer_Hidden(style, layer) != 0) return true;
    Check_Interrupt(interrupt);
    if (interrupt != 0) return false;
    const int start = Current.circle.rec.w[circle::kStart];
    const int end = Current.circle.rec.w[circle::kEnd];
    rangeDrawers().circle(n, 0);
    if (Drawing_Scale_Common.fastDraw == 0) return true;
    // The angle dropped above is stored with the mark.
    Load_Circle(n);
    dropSmallFirstAngle();
    markCircleDrawn(n);
    cache.style = style;
    cache.colour = colourOfWord(layer);
    if (end != 0 && end != start) followArcs(end, cache);
    return true;
  });
  Display_State.filterStyle = 0;
}

void Draw_Plane_Range(int first, int last, int& interrupt) {
  Set_Pen_Colour(0);
  interrupt = 0;
  if (Session_Flags.planeDisplayMode >= kPlanesOffFrom) return;
  const int visibleDefault = Draw_Switches.entityVisible;
  forEachInRange(walkOf(first, last), [&](int n) {
    Load_Plane(n);
    const Plane_Record& r = Current.plane.rec;
    const int style = r.w[plane::kStyle], layer = r.w[plane::kLayer];
    if (style < 0 || Is_Style_Layer_Hidden(style, layer) != 0) return true;
    const int code = r.w[plane::kKindHatch];
    if (code == kNoPlaneCode) {
      Check_Uncoded_Plane(n);
      return true;
    }
    Draw_Switches.entityVisible = visibleDefault;
    // The first view override word tests every plane and draws it clipped.
    const bool overridden = View_Mode.override[0] != 0;
    if (overridden ||
        (Draw_Switches.drawWithoutWindowTest == 0 && Print_View_Common.printerOutput == 0)) {
      const Extents_Block box = r.extents(plane::kExtents);
      int seen = 0;
      Point_On_Screen(box.v, seen);
      if (seen == visibility::kOutside) return true;
      if (seen == visibility::kInside && !overridden) Draw_Switches.entityVisible = 1;
    }
    const bool compound = code < kCompoundBelow && code != plane::kPlain;
    if (Display_State.bit31Filter != 0 && (compound || !hasBit31(layer))) return true;
    Check_Interrupt(interrupt);
    if (interrupt != 0) return false;
    int stopped = 0;
    rangeDrawers().plane(n, kPlainColour, stopped);
    Draw_Switches.entityVisible = visibleDefault;
    if (stopped != 0 || interruptLatched()) {
      interrupt = 1;
      return false;
    }
    return true;
  });
  Restore_Attributes();
  Display_State.filterStyle = 0;
}

void Clear_Line_Drawn_Marks(int first, int last) {
  if (Redraw_Link_State.zoomRunning != 0) return;
  yv::eachMarkedLine(first, last, [](int n) {
    int p1 = 0, p2 = 0;
    Get_Line_Points(n, p1, p2);
    Put_Line_Points(n, -p1, p2);
  });
}

void Clear_Circle_Drawn_Marks(int first, int last) {
  for (int n = first; n <= last; ++n) {
    Load_Circle(n);
    int& centre = Current.circle.rec.w[circle::kCentre];
    if (centre >= 0) continue;
    centre = -centre;
    Put_Circle(n);
  }
}

void Next_Chained_Piece(int from, int& otherEnd, int& found, int& piece, int first, int last,
                        int style, int colour) {
  const bool arcsOnly = found == kArcsOnly;
  found = kNothing;
  const std::vector<int> words = chainWords(from);
  if (!arcsOnly) {
    int best = 0;
    for (int w : words) {
      if (w < 1 || w >= kCurveWordBase || w < first || w > last) continue;
      if (Is_Entity_Hidden(kLineHidden, w) != 0) continue;
      int s = 0, c = 0;
      Get_Line_Attr_Pair(w, s, c);
      const bool matches = s == style || c == colour;
      if (best == 0 || matches) best = w;
      if (matches) break;
    }
    if (best != 0) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(best, p1, p2);
      found = kPiece;
      piece = best;
      otherEnd = p1 == from ? p2 : p1;
      return;
    }
  }
  for (int w : words) {
    if (w <= kCircleWordBase || w > kSymbolWordBase) continue;
    const int n = w - kCircleWordBase;
    if (Is_Entity_Hidden(kCircleHidden, n) != 0) continue;
    Load_Circle(n);
    const Circle_Record& r = Current.circle.rec;
    const int centre = std::abs(r.w[circle::kCentre]), start = r.w[circle::kStart];
    const int end = r.w[circle::kEnd] == 0 ? start : r.w[circle::kEnd];
    if (centre == from) continue;
    if (start == from) {
      otherEnd = end;
    } else if (end == from) {
      otherEnd = -start;  // drawn from its end to its start
    } else {
      continue;
    }
    found = kPiece;
    piece = -n;
  }
}

void Check_Uncoded_Plane(int n) {
  int status = 0;
  Set_Plane_Transform(n, status);
  if (status != 0) {
    Report_Defective_Plane(n);
    return;
  }
  Load_Plane(n);
  Plane_Record& r = Current.plane.rec;
  r.resetExtents(plane::kExtents);
  Extents_Block box = r.extents(plane::kExtents);
  int count = 0, word = 0, next = 0;
  int node = n + Chains.planeOffset;
  // A damaged chain that loops ends after as many steps as there are nodes.
  for (int steps = 0; node != 0 && steps <= Chains.nextNode; ++steps) {
    Get_Chain_Node(node, word, next);
    if (word == 0) break;
    ++count;
    if (Is_Point_Word(word)) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(std::abs(word), x, y, z);
      Extend_Extents_3D(box.v, x, y, z);
    }
    node = next;
    if (word < 0 && node != 0) Get_Chain_Node(node, word, node);  // the arc reference
  }
  if (count < kFewestOutlineWords) {
    Report_Defective_Plane(n);
    return;
  }
  Load_Plane(n);
  Current.plane.rec.setExtents(plane::kExtents, box);
  Put_Plane(n);
}
