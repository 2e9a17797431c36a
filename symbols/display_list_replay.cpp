// Replaying a held drawing's display list: every item the drawing
// primitives recorded is carried out again, without reading the drawing.
#include "symbols/display_list_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "console/output_areas.h"
#include "database/layers.h"
#include "database/pens.h"
#include "display/arc_drawing.h"
#include "display/capture_buffer.h"
#include "display/entity_drawing.h"
#include "display/outline_pieces.h"
#include "display/pen_substitution.h"
#include "display/symbol_entity_drawing.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/line_batch.h"
#include "graphics/line_patterns.h"
#include "graphics/model_drawing.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/styled_drawing.h"
#include "graphics/terminators.h"
#include "symbols/display_list_codes.h"
#include "symbols/held_drawing_table.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"
#include "symbols/symbol_files.h"
#include "symbols/text_drawing.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

using namespace yv;
using namespace yv::list_code;

namespace {

// One 32-byte record read as four doubles; the first, rounded, is the item code.
struct Item {
  int code;
  double a, b, c;
};

// While layer-skip is on, codes below the first and from the last are
// passed over.
constexpr int kLayerSkipFirstKept = 280, kLayerSkipFrom = 400;

int nearest(double v) { return static_cast<int>(std::lround(v)); }

// The font texts are drawn in: none loaded counts as font 1, as the text
// drawer takes it.
int currentFont() { return std::max(Text_Settings.fontNumber, 1); }

// Loads font n as the text drawer of symbols does; false when it fails.
bool loadFont(int n) {
  std::string name;
  Symbol_File_Name(n, name);
  int failed = 0, number = 0;
  Load_Symbol_File(name, kLoadEverything, failed, number);
  // The font number changes only after a successful load, so a failed one leaves the earlier
  // number in force.
  if (failed != 0) return false;
  Text_Settings.fontNumber = n;
  return true;
}

// The cast to unsigned gives negative words a defined low half: -1 gives 65535.
int lowHalf(int word) { return static_cast<int>(static_cast<unsigned>(word) & 0xFFFFu); }

// The current pen is switched off in the pen table; it is then marked as
// met, so that the pen list can say it was passed over.
bool currentPenOff() {
  // The switch table is indexed one up, so that pen -1 has entry 0.
  const int m = Pen_State.currentPen;
  if (m < -1 || m >= pens::kPens || Pen_Tables.penOff[m + 1] == 0) return false;
  Pen_Tables.penOff[m + 1] = pens::kOffMet;
  return true;
}

// Pen index p is not drawn: mapped away or switched off (then met).
bool penIndexOff(int p) {
  // An index outside the table is taken unmapped, and counts as drawn unless it equals kNotDrawn.
  const int m = p >= 0 && p < pens::kPens ? Pen_Tables.penMap[p] : p;
  if (m == pens::kNotDrawn) return true;
  if (m < 0 || m >= pens::kPens || Pen_Tables.penOff[m + 1] == 0) return false;
  Pen_Tables.penOff[m + 1] = pens::kOffMet;
  return true;
}

// The background pen with the background flag: its draws become moves.
bool backgroundPen() {
  return Pen_State.lineStyleCode == kConstructionCode && Pen_State.drawingStyle8 != 0;
}

// Walks the list once, holding the read position and the skip, fill and dash state between items.
// The reference members are the caller's own flags: a non-zero singlePen, penLock, colourLock or
// penSubstitution holds back or narrows the matching pen items of the list.
struct Replay {
  Replay(Store_Handle s, int& single, int& lock, int& thin, int& colours, int& own, int& pen,
         double dash)
      : store(s),
        singlePen(single),
        penLock(lock),
        thinLines(thin),
        colourLock(colours),
        ownColours(own),
        penSubstitution(pen),
        instanceDash(dash) {}
  Store_Handle store;
  int& singlePen;
  int& penLock;
  int& thinLines;
  int& colourLock;
  int& ownColours;
  int& penSubstitution;
  double instanceDash;

  // Number of the last record read. Reading steps it first, so the list starts at record 1.
  int item = 0;
  int layerSkip = 0;
  // Depth of open pen tests while items are passed over; 0 means drawing.
  int penSkip = 0;
  int fillVertices = 0;
  int fillValue = 0;
  double dashScale = 1.0;
  double lineStart[3] = {0, 0, 0};
  // Opened by the first move or draw of a run of lines, and closed by run() before any other kind
  // of item.
  std::optional<Line_Batch> batch;

  Item next() {
    double r[4];
    Get_Rec32(store, ++item, r);
    return {nearest(r[0]), r[1], r[2], r[3]};
  }
  // Shares the counter with next(), so that item reading goes on behind the raw records.
  void raw(void* record) { Get_Rec32(store, ++item, record); }

  // Moves and draws go to the device together, until anything else comes.
  void lines() {
    if (!batch) batch.emplace();
  }

  // Layer skip is judged first. While it is on, codes from 301 to 399 are carried out even inside
  // a pen skip, and codes 280 to 300 still depend on the pen skip.
  bool skipped(int code) {
    if (layerSkip != 0) {
      if (code < kLayerSkipFirstKept || code >= kLayerSkipFrom) return true;
      if (code >= kLineStyle) return false;  // pens and styles go on meanwhile
    }
    if (penSkip <= 0) return false;
    // Nested tests are counted so that only the matching end stops the skip: 1 goes to 2 at an
    // inner test, back to 1 at its end, and to 0 at the outer end.
    if (code == kPenTest) ++penSkip;
    if (code == kPenTestEnd) --penSkip;
    return true;
  }

  // In snap mode a point item is offered instead of drawn. Arcs lie outside both ranges and offer
  // their points in arc().
  bool snapPointOnly(const Item& it) {
    if (Instance_Draw_State.snapPoints == 0) return false;
    const bool point = (it.code >= kMove3D && it.code <= kLastPointCode) ||
                       (it.code >= kTerminatedStart && it.code <= kStyledSegment);
    if (point) Offer_Snap_Point(it.a, it.b, it.c);
    return point;
  }

  void moveOrDraw(const Item& it) {
    const bool move = it.code == kMove3D || it.code == kMoveModel;
    // Only draws stop at a pen that is off; a move still sets the start of the next line.
    if (!move && currentPenOff()) return;
    lines();
    const bool asMove = move || backgroundPen();
    if (it.code == kMove3D || it.code == kDraw3D) {
      if (asMove)
        Move_To_3D(it.a, it.b, it.c);
      else
        Draw_To_3D(it.a, it.b, it.c);
    } else if (asMove) {
      Move_To_XYZ(it.a, it.b, it.c);
    } else {
      Draw_To(it.a, it.b, it.c);
    }
  }

  void arc(const Item& it) {
    // All five records are read before any return. Otherwise run() would take the rest of them for
    // items.
    const Item s = next(), e = next(), w = next(), sweep = next(), code = next();
    const double C[3] = {it.a, it.b, it.c}, S[3] = {s.a, s.b, s.c}, E[3] = {e.a, e.b, e.c},
                 W[3] = {w.a, w.b, w.c};
    if (Instance_Draw_State.snapPoints != 0) {
      for (const double* p : {C, S, E, W}) Offer_Snap_Point(p[0], p[1], p[2]);
      return;
    }
    if (currentPenOff()) return;
    // The arc was recorded with its sweep turned for a reversed draw; the
    // drawer turns it again. The content's entity number is gone: 0.
    const int reverse = nearest(code.b);
    // With the reverse flag set, a recorded sweep of -1.5 is passed on as 1.5.
    const double recordedSweep = reverse != 0 ? -sweep.b : sweep.b;
    Draw_Arc_Geometry(0, recordedSweep, sweep.c, C, S, E, W, nearest(code.a), reverse,
                      arc::kDrawerPlaneCode);
  }

  void entityPlane(const Item& it) {
    // The angles are in a record of their own, which must be read here to keep the list in step.
    // The pair flag handed over below is the one kFlatPlane sets to 0.
    const Item angles = next();
    double a[3] = {it.a, it.b, it.c}, b[3] = {0, 0, 0}, c[3] = {angles.a, angles.b, angles.c};
    Entity_Plane_Matrix(3, a, b, c, transformMatrix(1), transformMatrix(2),
                        transformPairOn(transform::kCirclePair), Transform_Stack.angleOverride);
  }

  void textPlane(const Item& it) {
    next();  // the offset, recorded as zeros
    const Item angles = next();
    const double origin[3] = {it.a, it.b, it.c}, offset[3] = {0, 0, 0},
                 c[3] = {angles.a, angles.b, angles.c};
    Set_Text_Plane_Transform(origin, offset, c);
  }

  void text(const Item& it) {
    const Item font = next(), size = next(), direction = next(), ratios = next(), counts = next();
    // Both counts are clamped before use, so a wrong count cannot make the string grow past 22
    // records of 24 characters.
    const int n = std::clamp(nearest(counts.b), 0, kTextCharsMost);
    const int records = std::clamp(nearest(counts.c), 0, kTextRecordsMost);
    std::string chars;
    for (int k = 0; k < records; ++k) {
      char block[kRecordBytes];
      raw(block);
      // Only the first 24 of the 32 bytes are characters. A text of 50 takes three records, and
      // the 72 characters gathered are cut to 50 below.
      chars.append(block, kTextCharsPerRecord);
    }
    // Tested only now, because the character records had to be read past even when the text is not
    // drawn.
    if (currentPenOff()) return;
    chars.resize(static_cast<std::size_t>(std::min<int>(n, static_cast<int>(chars.size()))));
    const int fontWord = nearest(font.a), styleWord = nearest(font.b);
    // Font word 31 means font 3 with 1 as the second parameter; a word below 10 counts as font 1.
    // Style word 1205 splits into 12 and 5.
    const int fontNumber = std::max(fontWord / 10, 1);
    // The font is loaded only when it differs from the current one; if that fails, the text is
    // left out.
    if (fontNumber != currentFont() && !loadFont(fontNumber)) return;
    Set_Text_Params(fontNumber, fontWord % 10, styleWord / 100, styleWord % 100, direction.a,
                    direction.b, size.c, ratios.a, ratios.b, ratios.c);
    int status = kNoInterruptPolling;
    Draw_Text_String(chars, static_cast<int>(chars.size()), it.a, it.b, it.c, size.a, size.b,
                     nearest(counts.a), status);
  }

  void penTest(int pen) {
    // Reached with a skip already on only while a layer is skipped too, since skipped() then lets
    // pen items through uncounted. The depth has to be kept here in that case.
    if (penSkip > 0)
      ++penSkip;
    else if (penIndexOff(pen))
      penSkip = 1;
  }

  void dash(double scale) {
    dashScale = scale;
    if (dashScale != 1.0) Set_Line_Type_Scale(Drawing_Scale_Common.baseScale * dashScale);
  }

  void fillPen(const Item& it) {
    const int colour = nearest(it.a), style = nearest(it.b), lineType = nearest(it.c);
    // With a single pen, only the low half of the style word is used.
    if (singlePen != 0)
      Set_Pen_Style(lowHalf(std::abs(style)), lineType);
    else
      Set_Pen_Style(style, lineType);
    Set_Pen_Colour(colour);
    Set_Line_Type_Code(0);
  }

  // Handles geometry, planes, texts and extents; every other code goes on to carryOutPen.
  void carryOut(const Item& it) {
    const int a = nearest(it.a);
    switch (it.code) {
      case kMove3D:
      case kDraw3D:
      case kMoveModel:
      case kDrawModel: moveOrDraw(it); return;
      case kArc: arc(it); return;
      case kEntityPlane: entityPlane(it); return;
      case kDashReset: Reset_Dash_State(); return;
      case kFlatPlane: transformPairOn(transform::kCirclePair) = 0; return;
      case kText: text(it); return;
      case kTextPlane: textPlane(it); return;
      case kTextShadow: Decode_Text_Shadow(a); return;
      case kPenColours: Replay_Pen_Colours(store, item, ownColours); return;
      case kTerminatedStart: lineStart[0] = it.a, lineStart[1] = it.b, lineStart[2] = it.c; return;
      case kTerminatedEnd:
        if (!currentPenOff())
          Draw_Line_With_Terminators(lineStart[0], lineStart[1], lineStart[2], it.a, it.b, it.c);
        // The end becomes the next start, even when the pen is off, so a chain of lines needs only
        // one start item.
        lineStart[0] = it.a, lineStart[1] = it.b, lineStart[2] = it.c;
        return;
      case kFillVertex: {
        double u = 0, v = 0;
        // Fill vertices are kept as projected view points and gather until kFillEnd.
        View_Project_Point(it.a, it.b, it.c, u, v);
        int status = 0;
        Add_Fill_Vertex(fillVertices, u, v, status);
        return;
      }
      case kStyledSegment: Advance_Pattern_Phase(it.a, it.b, it.c); return;
      // The instance drawer places a drawing's content as it reads it, so
      // the items hold placed points: a nested placement is passed over.
      case kNestedScales:
      case kNestedPoint:
      case kNestedAngles:
      case kNestedEnd: return;
      case kExtentsMax:
      case kExtentsMin: {
        // The maximum fills the first three values and the minimum the last three.
        double* e = Instance_Draw_State.drawnExtents + (it.code == kExtentsMax ? 0 : 3);
        e[0] = it.a, e[1] = it.b, e[2] = it.c;
        return;
      }
      default: carryOutPen(it, a); return;
    }
  }

  void carryOutPen(const Item& it, int a) {
    switch (it.code) {
      case kLineStyle:
        if (singlePen == 0) Set_Pen_Style_Word(a);
        return;
      case kAreaLineWidth: Set_Area_Line_Width(a); return;
      case kPenSubstitution:
        if (penSubstitution == 0) Pen_Substitution.from = a;
        return;
      case kAreaPenMode: Set_Area_Pen_Mode(a); return;
      case kColourLock:
        if (colourLock == 0) Pen_Substitution.lineTypeLock = a;
        return;
      case kPenLock:
        if (penLock == 0) Pen_Substitution.lock = a;
        return;
      case kThinLines:
        // The first non-zero value wins, and it is written to the caller's flag; later items of
        // this code then have no effect.
        if (thinLines == 0) thinLines = a;
        return;
      case kPenByIndex:
        if (singlePen == 0) Set_Pen_By_Index(a);
        return;
      case kWholeStyle:
        Set_Pen_Style_Flagged(a, nearest(it.c), singlePen != 0 ? 0 : nearest(it.b));
        return;
      case kPenStyle: Set_Pen_Style(singlePen != 0 ? lowHalf(a) : a, nearest(it.b)); return;
      case kAuxCode: Set_Aux_Style_Code(a); return;
      case kColourCode: Set_Line_Type_Code(a); return;
      case kResetPenCache: Reset_Pen_Cache(); return;
      case kBackgroundPen: Use_Construction_Pen(); return;
      case kSpecialStyle: Set_Special_Style(a); return;
      case kClearSpecial:
      case kClearSpecial2: Clear_Special_Style(); return;
      case kCurrentPen: Set_Current_Pen(a); return;
      case kStyleOverride: Set_Style_Override(a); return;
      case kPenTest: penTest(a); return;
      case kPenTestEnd:
        // Counterpart of the count in penTest(), for ends that skipped() let through during a
        // layer skip.
        if (penSkip > 0) --penSkip;
        return;
      case kLayer:
        // Items are skipped when the lowest bit of the layer's state is 0, and only if viewport
        // layers are in use.
        if (Reference_Symbol_State.viewportLayers != 0) layerSkip = (Layer_State(a) & 1) == 0;
        return;
      case kLayerEnd: layerSkip = 0; return;
      // This item starts afresh from the instance's scale, while the next one multiplies the
      // running scale: 2 with an instance scale of 1.5 gives 3, and a factor of 0.5 after it gives
      // 1.5.
      case kDashScale: dash(it.a * instanceDash); return;
      case kDashScaleFactor:
        Drawing_Scale_Common.displayFactor = it.b;
        dash(it.a * dashScale);
        return;
      case kDisplayFactor: Drawing_Scale_Common.displayFactor = it.a; return;
      case kPatternPair: Replay_Pattern_Pair[0] = it.a, Replay_Pattern_Pair[1] = it.b; return;
      case kFillValue: fillValue = nearest(it.b); return;
      case kFillPen: fillPen(it); return;
      case kFillEnd:
        // The polygon is filled only while the capture count is negative. The vertex count goes
        // back to 0 either way, so the next polygon starts empty.
        if (Capture_Buffer.count < 0) Fill_Polygon(fillVertices, fillValue);
        fillVertices = 0;
        return;
      default: return;  // other codes (351, 352 among them) are passed over
    }
  }

  void run() {
    for (;;) {
      const Item it = next();
      if (it.code == kEnd || it.code >= kLastCode) break;
      // Comes before the snap test, so that passed-over items offer no snap points.
      if (skipped(it.code)) continue;
      if (snapPointOnly(it)) continue;
      const bool line = it.code == kMove3D || it.code == kDraw3D || it.code == kMoveModel ||
                        it.code == kDrawModel;
      // Pending lines must be closed before another item can change the state they were drawn in.
      if (!line) batch.reset();
      // Codes from 301 up can change pen or style, so the polyline gathered so far is put out
      // first.
      if (it.code >= kLineStyle) flush_polyline();
      carryOut(it);
    }
    batch.reset();
    flush_polyline();
  }
};

// The pen colours as they were before the replay.
struct Kept_Pen_Colours {
  int colour[kPenCount];
  Kept_Pen_Colours() { std::copy_n(Pen_Colour_Table.colour, kPenCount, colour); }
  // Puts back only the pens whose colour the list changed, and defines those again. Pens count
  // from 1 and the table from 0.
  ~Kept_Pen_Colours() {
    for (int p = kPenCount; p >= 1; --p) {
      if (Pen_Colour_Table.colour[p - 1] == colour[p - 1]) continue;
      Pen_Colour_Table.colour[p - 1] = colour[p - 1];
      int c = colour[p - 1];
      Define_Pen_Colour(p, c);
    }
  }
};

}  // namespace

double Replay_Pattern_Pair[2] = {0.0, 0.0};

void Replay_Display_List(int& single_pen, int& pen_lock, int& thin_lines, int& colour_lock,
                         int& own_colours, int& pen_substitution, double& dash_scale) {
  Store_Handle store = Held_Drawing_Current.displayList;
  // Without a list the caller's flags stay as they were; they are cleared only after a replay.
  if (store == nullptr) return;
  const double keptScale = Pen_State.lineTypeScale;
  {
    // The inner block ends this object's life after flush_output(), so the old colours return only
    // when the drawn output has gone out.
    const Kept_Pen_Colours kept;
    Set_Line_Type_Scale(1.0);
    Reset_Pen_Cache();
    Replay r(store, single_pen, pen_lock, thin_lines, colour_lock, own_colours, pen_substitution,
             dash_scale);
    r.run();
    flush_output();
    // The locks given by the caller hold for one replay; single_pen and dash_scale are left alone.
    pen_lock = thin_lines = colour_lock = own_colours = pen_substitution = 0;
    Pen_Substitution.lock = Pen_Substitution.lineTypeLock = Pen_Substitution.from = 0;
    Set_Pen_Colour(0);
    Set_Area_Pen_Mode(0);
  }
  // Undoes the scale of 1 set before the replay and any dash scale the list set.
  Set_Line_Type_Scale(keptScale);
}
