// Plane entities drawn in every viewport that shows them: a plain plane as
// its outline, as a filled polygon, as a hatch or solid fill of lines, or
// as a fill of symbols, by its code word; compound entities through their
// generators.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "attributes/session_flags.h"
#include "console/drawing_counts.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/capture_buffer.h"
#include "display/compound_generators.h"
#include "display/display_state.h"
#include "display/entity_drawing.h"
#include "display/entity_ranges.h"
#include "display/hatch_state.h"
#include "display/outline_pieces.h"
#include "display/outline_sink.h"
#include "display/plane_outlines.h"
#include "display/plane_words.h"
#include "display/plotter_fill.h"
#include "display/symbol_fill.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "display/viewport_drawing.h"
#include "exchange/plane_export_hooks.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/attribute_words.h"
#include "graphics/device_primitives.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/point_markers.h"
#include "graphics/styled_drawing.h"
#include "output/plotter.h"

using namespace yv::plane_outline;

namespace {

constexpr int kMarkEveryPoint = -1000;
constexpr int kPlainColourBelow = -999;
constexpr int kPenUp = -99999;
constexpr int kFewestWords = 3;
constexpr int kLastPolygonFill = 49, kLastPlainFill = 1000;
constexpr int kItemFillCount = 401, kItemFillPen = 402, kItemFillEnd = 404;
constexpr double kWholeOutlineChord = 0.0;

// How the walk over the outline draws.
enum class Walk { Outline, Vertices, Silent };

bool pointMissing(int p) {
  return p < 1 || p > Drawing_Counts.highest(yv::kPointClass) || Point_Exists(p) != 0;
}

bool fillsShown() { return Session_Flags.hideFills == 0 && Display_State.outputSuppressed == 0; }

void applyAttributes(const Plane_Record& r, int colour) {
  Set_Attributes_From_Word(r.w[yv::plane::kStyle], Attribute_Line_Type(r.w[yv::plane::kLayer]));
  Set_Pen_Colour(colour);
}

// The walk over the chain: outline pieces drawn with the pen or collected
// as fill vertices, the points marked on request.
struct Outline_Walk {
  Walk kind;
  bool marking;
  bool recordVertices;
  int counted = 0;
  int vertices = 0;
  double extents[6];

  // Draws or collects one piece ending at point p (world end);
  // false when the vertex arrays refused a point.
  bool straightTo(const double* w) {
    if (kind == Walk::Outline) {
      Draw_To_3D(w[0], w[1], w[2]);
      return true;
    }
    if (kind == Walk::Silent) return true;
    if (Export_Takes_Fill_Vertices() != 0) {
      int status = 0;
      Export_Hatch_Vertex(vertices, w[0], w[1], status);
      return status == 0;
    }
    double u = 0, v = 0;
    View_Project_Point(w[0], w[1], w[2], u, v);
    int status = 0;
    Add_Fill_Vertex(vertices, u, v, status);
    if (status != 0) return false;
    if (recordVertices && Display_State.recording != 0)
      Record_Display_Item(yv::outline_piece::kListFillVertex, w[0], w[1], w[2]);
    return true;
  }

  // The piece the reference word names, from the previous point to the
  // next; the end point may move to the other end of a circle's arc.
  // added: whether the piece gave points (else it runs straight).
  bool piece(int reference, int previous, int& endWord, const double* q, double* w, bool& added) {
    added = false;
    if (kind == Walk::Silent) return true;
    const int target =
        kind == Walk::Outline ? yv::outline_piece::kPen : yv::outline_piece::kFillVertices;
    yv::Outline_Sink sink(target, vertices, extents);
    const bool kept = reference < 0 ? yv::addCurvePiece(-reference, q, w, 0, sink)
                                    : yv::addArcPiece(previous, endWord, kWholeOutlineChord,
                                                      reference, q, w, sink);
    added = sink.added() > 0;
    return kept;
  }

  void run(int n) {
    Reset_Extents_3D(extents);
    int word = 0, next = 0, steps = 0;
    Get_Chain_Node(n + Chains.planeOffset, word, next);
    int previous = kPenUp, first = 0;
    double at[3] = {0, 0, 0};
    // The export leaves out a hidden part of the outline: the words behind
    // its break up to the next negative word.
    const bool exporting = kind == Walk::Vertices && Export_Takes_Fill_Vertices() != 0;
    bool hiddenPart = false;
    auto advance = [&] {
      if (next == 0)
        word = 0;
      else
        Get_Chain_Node(next, word, next);
      return word;
    };
    for (; word != 0; advance()) {
      if (++steps > kMaxChainWords) {
        Prompt_Message(yv::plane_words::kFullMessage);
        Show_Message_Int(yv::plane_words::kLimitMessage, kMaxChainWords);
        return;
      }
      const int w = word;
      ++counted;
      if (hiddenPart && w > 0) continue;
      hiddenPart = false;
      const int p = std::abs(w);
      const int reference = w < 0 ? advance() : 0;
      if (w < 0 && reference == 0) return;
      if (exporting && w < 0 && Is_Loop_Break_Word(reference) != 0 &&
          reference <= kHiddenLoopBreak) {
        Export_Polygon(vertices, Plane_Export_Hooks.xy.data());
        previous = kPenUp;
        hiddenPart = true;
        continue;
      }
      if (pointMissing(p)) continue;
      double x = 0, y = 0, z = 0;
      Get_Plane_Point_Xyz(p, x, y, z, extents);
      double world[3] = {x, y, z};
      Apply_Transform_4(world[0], world[1], world[2]);
      const bool loopBreak = w < 0 && Is_Loop_Break_Word(reference) != 0;
      // The export takes the loops one by one: the loop before the break
      // is handed over, and the point begins the next.
      if (loopBreak && exporting) Export_Polygon(vertices, Plane_Export_Hooks.xy.data());
      bool moved = false;
      if (kind == Walk::Outline && (previous == kPenUp || loopBreak)) {
        Move_To_3D(world[0], world[1], world[2]);
        moved = true;
      }
      int endWord = p;
      if (w < 0 && !loopBreak && previous != kPenUp) {
        bool added = false;
        if (!piece(reference, previous, endWord, at, world, added)) return;
        if (!added && !straightTo(world)) return;
      } else if (!moved && (w < 0 || p != previous)) {
        if (!straightTo(world)) return;
      }
      if (marking && !(endWord == first && counted > 1))
        Mark_Point(world[0], world[1], world[2], -1, 0);
      if (first == 0) first = endWord;
      previous = endWord;
      std::copy(world, world + 3, at);
    }
  }
};

void storeExtents(int n, const double* extents) {
  Load_Plane(n);
  yv::Extents_Block box;
  std::copy(extents, extents + 6, box.v);
  Current.plane.rec.setExtents(yv::plane::kExtents, box);
  Put_Plane(n);
}

void endPass(int n, const double* extents) {
  Set_Pen_Colour(0);
  flush_polyline();
  storeExtents(n, extents);
}

// The fill stage: a symbol fill, or a hatch (a solid fill by lines in
// solid mode) over the outline read into the shared plane point list.
void fillStage(int n, int colour, int fill, int hatch, bool solid, int& status) {
  Load_Plane(n);
  const Plane_Record r = Current.plane.rec;
  applyAttributes(r, colour);
  if (solid) Set_Colour_Code(0);
  Set_Pen_Colour(colour);
  int count = 0, readStatus = 0;
  if (fill > kLastPlainFill && fillsShown()) {
    Load_Plane(n);
    Current.plane.rec.resetExtents(yv::plane::kExtents);
    Put_Plane(n);
    Read_Plane_Points(n, kWhole, count, kWholeOutlineChord, readStatus);
    Load_Plane(n);
    yv::Extents_Block box = Current.plane.rec.extents(yv::plane::kExtents);
    Draw_Symbol_Fill(count, fill - kLastPlainFill, box.v, status);
  }
  const bool hatched = solid ? fillsShown() : hatch != 0 && Session_Flags.hideHatching == 0;
  if (hatched) {
    const bool byPlotter = yv::plotter_fill::plotterFills(fill);
    Load_Plane(n);
    Current.plane.rec.resetExtents(yv::plane::kExtents);
    Put_Plane(n);
    Plotter_Fill_State.reading = byPlotter ? 1 : 0;
    Read_Plane_Points(n, kWhole, count, kWholeOutlineChord, readStatus);
    Plotter_Fill_State.reading = 0;
    Load_Plane(n);
    const Plane_Record& p = Current.plane.rec;
    Decode_Hatch_Code(hatch, fill, p.w[yv::plane::kHoleOf], p.w[yv::plane::kSurfaceWord]);
    if (solid) {
      const yv::Extents_Block box = p.extents(yv::plane::kExtents);
      Hatch_State_Common.solidExtentsSet = 1;
      for (int k = 0; k < 4; ++k) Hatch_State_Common.solidExtents[k] = box.v[k];
    }
    if (byPlotter)
      Plot_Fill_Polygon(0, count, fill);
    else
      Draw_Hatch_Fill(0, count, 1, p.dbl(yv::plane::kAngles));
  }
  Set_Pen_Colour(0);
  flush_polyline();
}

// The drawing of a plain plane in the current output area.
void drawPlain(int n, int c, int colour, int& status) {
  int frameStatus = 0;
  Set_Plane_Transform(n, frameStatus);
  if (frameStatus != 0) {
    status = frameStatus;
    return;
  }
  Load_Plane(n);
  const Plane_Record r = Current.plane.rec;
  const int code = r.w[yv::plane::kKindHatch];
  int fill = 0, hatch = 0;
  const bool marking = c == kMarkEveryPoint;
  bool walk = true, solid = false, toFillStage = false;
  Walk kind = Walk::Silent;
  if (Plane_Export_Hooks.outlineCollect != 0) {
    // The export collects the outline of whatever fill: every loop is
    // walked into the fill vertices, which go to the open hatch.
    kind = Walk::Vertices;
  } else if (code == yv::plane::kPlain) {
    kind = Walk::Outline;
  } else {
    Split_Halves(code, fill, hatch);
    Hatch_State_Common.hatchCode = hatch;
    Hatch_State_Common.fillKind = fill;
    const bool fast = Drawing_Scale_Common.fastDraw != 0 || Display_State.facetConversion != 0;
    if (fill == 0 && hatch == 0) {
      if (Pen_State.highlightColour == yv::kHighlightColour) kind = Walk::Outline;
    } else if (fill >= 1 && fill <= kLastPolygonFill) {
      if (fast) {
        solid = true;
        walk = false;
      } else {
        kind = Walk::Vertices;
      }
      toFillStage = solid;
    } else {
      // No fill, a symbol fill or a fill kind that draws no polygon: the
      // points are walked only to mark them.
      walk = marking;
      toFillStage = true;
    }
  }
  if (!walk) {
    fillStage(n, colour, fill, hatch, solid, status);
    return;
  }
  if (kind == Walk::Outline) applyAttributes(r, colour);
  Outline_Walk outline{kind, marking, fill != 0, 0, 0, {}};
  outline.run(n);
  if (outline.counted < kFewestWords) {
    Report_Defective_Plane(n);
    return;
  }
  if (kind == Walk::Outline) {
    endPass(n, outline.extents);
    return;
  }
  if (kind == Walk::Vertices && Export_Takes_Fill_Vertices() != 0) {
    Export_Polygon(outline.vertices, Plane_Export_Hooks.xy.data());
    endPass(n, outline.extents);
    return;
  }
  if (kind == Walk::Vertices && Display_State.facetPass == 0) {
    if (fillsShown()) {
      applyAttributes(r, colour);
      Set_Colour_Code(0);
      if (Display_State.recording != 0) {
        Record_Display_Item(kItemFillCount, outline.vertices, fill, 0.0);
        Record_Display_Item(kItemFillPen, colour, r.w[yv::plane::kStyle],
                            Attribute_Line_Type(r.w[yv::plane::kLayer]));
        Record_Display_Item(kItemFillEnd, 0.0, 0.0, 0.0);
      }
      if (Capture_Buffer.count < 0) Fill_Polygon(outline.vertices, fill);
    }
    endPass(n, outline.extents);
    return;
  }
  storeExtents(n, outline.extents);
  if (toFillStage || kind == Walk::Vertices) fillStage(n, colour, fill, hatch, solid, status);
}

// A compound entity through its generator: drawn once in each viewport
// that is on, or cut into facets once while compound entities are being
// converted into plain planes (once, so that no face is converted twice).
void drawCompound(int n, int kind) {
  if (Display_State.facetConversion != 0) {
    int mode = yv::compound::kFacetMode;
    Draw_Compound_Entity(n, mode, kind);
    return;
  }
  yv::drawInEachViewport([&] {
    int entity = n, mode = yv::compound::kDrawMode;
    Draw_Compound_Entity(entity, mode, kind);
  });
}

}  // namespace

void Draw_Plane_Entity(int n, int c, int& status) {
  status = 0;
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  const int kind = Plane_Kind(n);
  const int colour = c <= kPlainColourBelow ? 0 : c;
  // An interrupt the user gave stops the drawing. The input is not polled
  // here: a plane drawn while a command picks would take the button that
  // ends the command for an interrupt (the range drawer polls instead).
  if (yv::macroWord(yv::kMacroInterruptLatch) != 0) {
    status = 1;
    return;
  }
  if (kind != kPlainKind) {
    drawCompound(n, kind);
    return;
  }
  // While hatching is unpacked the hatch is stored as lines: once, not
  // once for each viewport.
  if (Display_State.facetConversion != 0) {
    drawPlain(n, c, colour, status);
  } else {
    yv::drawInEachViewport([&] {
      if (status == 0) drawPlain(n, c, colour, status);
    });
  }
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
}
