/*
 * Draws a symbol entity by its code kind: a text, a picture or a reference drawing.
 * Draw_Symbol_Entity checks the record, then runs one pass per viewport through a single
 * One_Symbol, whose flags last across the passes. A text pass unpacks the record, measures the
 * string, fits it to tie points or an arc, finds its extents, and then hides, frames or draws it.
 * The record is worked on in place in Current.symbol.rec, which the helpers share. A pass may
 * return early, because the shared switches are put back after the last one.
 */
#include "display/symbol_entity_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/truetype_mapping.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/text_buffers.h"
#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/extents.h"
#include "database/packed_pairs.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "display/appear_symbols.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/entity_drawing.h"
#include "display/link_state_names.h"
#include "display/pick_mode_drawing.h"
#include "display/symbol_pick_drawing.h"
#include "display/text_fields.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "display/viewport_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "graphics/attribute_words.h"
#include "graphics/device_primitives.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/rotated_box.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "gui/toolbar.h"
#include "links/bitmap_symbols.h"
#include "links/hot_link_mode.h"
#include "links/picture_media.h"
#include "output/print_view.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_services.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_layout.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

// Shared between calls: textTransformSet, bit31Drawing and arcText change during a pass and are
// put back at the end of Draw_Symbol_Entity, while drawText reads measureOnly, boxMode and
// bit31Switch as its orders.
YV_ENGINE_RECORD(Symbol_Drawer_State_Record, Symbol_Drawer_State);

using namespace yv::symbol_draw;
namespace sym = yv::symbol;

namespace {

// A tie word is a point number, plus this band when that end must stay where it is: band + 12
// still names point 12, but fitBetween does not shift it by the margin.
constexpr int kTieBand = sym::kTieNoLengthen;
constexpr int kLayoutFrom = 4;  // window layouts from this one show presentations
constexpr int kFrameText = 2;
constexpr const char* kReplaceField = "$$REPLACE$$";
constexpr double kTwoPi = 6.283185307179586;
// Just above 0.2, so a slant of 0.2 still passes Check_TrueType_Text while 0.25 suspends TrueType
// display.
constexpr double kTrueTypeSlantLimit = 0.201;
// Where along a text its insertion point lies, by justification class (left,
// right, centre), as a share of its width.
constexpr double kAnchorShare[3] = {0.0, 1.0, 0.5};

bool printing() { return Print_View_Common.printerOutput != 0; }

// Rounds a constant to single precision and back, so that the size test using it compares against
// the float value and not the slightly different double.
double lowerPrecision(double v) { return static_cast<double>(static_cast<float>(v)); }

// The mirrored record made plain in the loaded record.
void normaliseMirrored(Symbol_Record& rec) {
  // Each double fills two record words, so kAngles + 2 and kAngles + 4 are the second and third
  // angles. They are rounded to whole degrees before the tests, so 179.9999 counts as 180.
  auto rounded = [&](int word) { return std::lround(rec.dbl(word)); };
  if (std::labs(rounded(sym::kAngles + 4)) != 180 || rec.dbl(sym::kWidthRatio) >= 0.0) return;
  double c = 0, s = 0;
  Unpack_Scale_Pair(rec.w[sym::kDirection], c, s);
  if (std::labs(rounded(sym::kAngles)) == 180 && rounded(sym::kAngles + 2) == 0) {
    // With the first angle also a half turn, the record is changed only if the height is negative
    // too; height and width ratio then both turn positive and the two half turns go.
    if (rec.dbl(sym::kHeight) >= 0.0) return;
    rec.setDbl(sym::kHeight, -rec.dbl(sym::kHeight));
    rec.setDbl(sym::kWidthRatio, -rec.dbl(sym::kWidthRatio));
    rec.setDbl(sym::kAngles, 0.0);
    rec.setDbl(sym::kAngles + 4, 0.0);
  } else if (rounded(sym::kAngles + 2) == 0) {
    rec.setDbl(sym::kAngles + 4, 0.0);
    rec.setDbl(sym::kWidthRatio, -rec.dbl(sym::kWidthRatio));
  } else {
    return;
  }
  // Undoing the mirror reverses the sense of rotation, so the direction's sine changes sign: a
  // text at 30 degrees becomes one at -30. The early returns above leave the direction untouched.
  Pack_Scale_Pair(rec.w[sym::kDirection], c, -s);
}

// Extents run largest x, smallest x, largest y, smallest y, then z twice, the points being taken
// as lying in one plane. The start values are inverted so that the first point replaces all four.
void extentsOfPoints(const double* xs, const double* ys, int count, double z, double* e) {
  e[0] = e[2] = -1e300;
  e[1] = e[3] = 1e300;
  for (int i = 0; i < count; ++i) {
    e[0] = std::max(e[0], xs[i]);
    e[1] = std::min(e[1], xs[i]);
    e[2] = std::max(e[2], ys[i]);
    e[3] = std::min(e[3], ys[i]);
  }
  e[4] = e[5] = z;
}

// The text's point (word in the fit words) carried into the text's plane.
void tiePoint(int word, double& x, double& y) {
  // The sign and the band are stripped to leave the point number; the sign tells drawText that the
  // point is a circle's centre.
  double z = 0;
  Get_Point_Xyz(std::abs(word) % kTieBand, x, y, z);
  Apply_Transform_7(x, y, z);
}

// One object serves all viewports of a draw: drawn decides whether the record may be stored
// afterwards, and trueTypeSwitched keeps a second arc pass from suspending TrueType display again.
struct One_Symbol {
  int n;
  int drawMode;
  int& status;
  bool drawn = false;
  bool trueTypeSwitched = false;

  // A picture, or its frame while candidates are flashed.
  void drawBitmap() {
    if (Candidate_Flash_State.running != 0) {
      // For a picture the height and width ratio words serve as the two sides of the box. Only the
      // frame is shown here, so drawn stays false and the record is not stored.
      const Symbol_Record& r = Current.symbol.rec;
      Draw_Rotated_Box(r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), r.dbl(sym::kHeight),
                       r.dbl(sym::kWidthRatio), 0.0, 1.0, 0.0);
      return;
    }
    Draw_Bitmap_Symbol(n);
    drawn = true;
  }

  // A reference symbol: its state name brought up to date, then the
  // drawing it names.
  void drawInstance() {
    int length = 0, page = 0, offset = 0;
    Unpack_Text_Ref(Current.symbol.rec.w[sym::kText], length, page, offset);
    Text_Buffers.text.clear();
    Get_Stored_Text(length, page, offset);
    // The state name is updated before the instance is drawn, since the update may concern the
    // very text that names the drawing.
    Update_Link_State_Name(n, length, page, offset);
    const Symbol_Record& r = Current.symbol.rec;
    const int style = std::abs(r.w[sym::kStyle]);
    Set_Pen_Style(style, Attribute_Colour(r.w[sym::kLayer]));
    int interrupt = 0, out = 0;
    Draw_Symbol_Instance(n, style, interrupt, out, status);
    if (interrupt != 0 || status != 0) return;
    Apply_Text_Style();
  }

  // One pass of a text or symbol string in the current viewport.
  void drawText(int viewport) {
    // A reference to the shared current record, not a copy: the Load_Symbol below fills it, and
    // changes made through it stay visible to the helpers.
    Symbol_Record& rec = Current.symbol.rec;
    std::string text = yv::symbolText(n);
    int length = static_cast<int>(text.size());
    Load_Symbol(n);
    // While an album picture is shown its caption stands in for the
    // placeholder; without one the placeholder is not drawn.
    if (text == kReplaceField) {
      const std::string caption = yv::usedText(Shown_Picture_Caption.text);
      if (Bitmap_Display_Mode_Word.shownPicture <= 0 || caption.empty()) return;
      text = caption;
      length = static_cast<int>(text.size());
    }
    // The buffer is padded with blanks to the full field width for the substitution, so from here
    // on length, not text.size(), tells how many characters count.
    text.resize(yv::text_fields::kFieldChars, ' ');
    Substitute_Text_Field(0, text, length);
    Symbol_Drawer_State_Record& d = Symbol_Drawer_State;
    d.frameMode = drawMode == kFrameMode ? std::max(d.frameModes[0], d.frameModes[1]) : 0;
    // A special draw mode holds for the first viewport only; the further ones, and the plain,
    // no-draw and frame modes, run with 0, which also turns on the size and window tests below.
    Display_State.symbolDrawMode = (drawMode == kPlainMode || drawMode == kNoDrawMode ||
                                    drawMode == kFrameMode || viewport > 1)
                                       ? 0
                                       : drawMode;
    status = 0;
    const Appear_State_Record& a = Appear_State;
    // When an appearance is in force, its style word and flags replace the record's own and its
    // scale multiplies the height; the record itself keeps its values.
    const bool appear = a.styleWord != yv::appear::kNoStyle;
    const int styleWord = std::abs(appear ? a.styleWord : rec.w[sym::kStyle]);
    Set_Pen_Style(styleWord, Attribute_Line_Type(rec.w[sym::kLayer]));
    normaliseMirrored(rec);
    double h = 0, r = 1, spacing = 0, slant = 0, c = 1, s = 0;
    Symbol_Params(-1, h, r, spacing, slant, c, s);
    if (appear) h *= a.scale;
    Set_Symbol_Transform(n, 1);
    d.textTransformSet = 1;
    double x = rec.dbl(sym::kPosition), y = rec.dbl(sym::kPosition + 2),
           z = rec.dbl(sym::kPosition + 4);
    Appear_Fly_In_Offset(x, y, z, yv::symbol_kind::kString);
    // With the text transform on, the insertion point is already the transform's origin, so the
    // text is laid out from zero; keeping x, y and z would apply the position twice.
    if (yv::transformPairOn(yv::transform::kTextPair) != 0) x = y = z = 0.0;
    // The code word packs the font above 65536 and the layout in the low part, as justification,
    // flag1 and flag2 digits. For example 197823 is 3 * 65536 + 1215: font 3, justification 12,
    // flag1 1, and flag2 5 % 4 = 1. Font 0 stands for font 1.
    const long codeWord = std::labs(static_cast<long>(rec.w[sym::kCode]));
    int font = static_cast<int>(codeWord / 65536);
    if (font == 0) font = 1;
    const int low = static_cast<int>(codeWord % 65536) % 10000;
    const int justification = low / 100;
    int flag1 = (low % 100) / 10, flag2 = (low % 10) % 4;
    if (appear) {
      flag1 = a.flag1;
      flag2 = a.flag2;
    }
    // While the switch is on, only symbols with the top bit of the layer word set are drawn; the
    // cast to unsigned makes the shift bring down that bit alone.
    if (d.bit31Switch != 0 && (static_cast<unsigned>(rec.w[sym::kLayer]) >> 31) == 0) return;
    d.bit31Drawing = d.bit31Switch;
    // The number is noted only after a successful load, so a run of texts in one font loads its
    // file once, and a failed load is tried again by the next text.
    if (font != Text_Settings.fontNumber) {
      std::string name;
      Symbol_File_Name(font, name);
      int failed = 0, number = 0;
      // Drawing a text changes no font's kept settings: the current ones
      // are the last drawn text's, not what the user set for new texts.
      Load_Symbol_File(name, yv::kLoadEverything, failed, number);
      if (failed != 0) return;
      Text_Settings.fontNumber = font;
    }
    Set_Text_Params(font, flag1, flag2, justification, c, s, h, r, spacing, slant);
    Check_TrueType_Text();
    Decode_Text_Shadow(rec.w[kShadowWord]);
    double W = 0, H = 0;
    Text_Extent(text, length, W, H);
    // A measuring call ends here with the text's size worked out; drawn is still false, so nothing
    // is stored.
    if (d.measureOnly != 0) return;
    double extents[6] = {0, 0, 0, 0, 0, 0};
    int arcWord = 0;
    const int tie1 = rec.w[sym::kTie1], tie2 = rec.w[sym::kTie2];
    // Two positive ties stretch the text between two points, and a negative first tie bends it
    // round a centre point. Other combinations leave the text straight at its insertion point.
    if (tie1 > 0 && tie2 > 0) {
      fitBetween(rec, tie1, tie2, text, length, x, y, z, W, H, c, s, r, font, flag1, flag2,
                 justification, h, spacing, slant);
    }
    if (tie1 < 0) {
      double cx = 0, cy = 0;
      tiePoint(tie1, cx, cy);
      double R = 0, A = 0;
      Length_And_Angle_2D(cx, cy, x, y, R, A);
      // The insertion point's distance from the centre is the baseline radius. If the two points
      // coincide there is no circle to follow, so arcWord stays 0 and the text is drawn straight.
      if (R >= Drawing_Scale_Common.coincidenceTolerance) {
        const bool reversed = tie2 == sym::kCircleOtherSense;
        // The sign of arcWord carries the sense: tie1 = -12 gives 12 for the usual sense and -12
        // for the other.
        arcWord = reversed ? tie1 : -tie1;
        if (!trueTypeSwitched) {
          TrueType_Display_Switch(yv::truetype::kSuspend);
          trueTypeSwitched = true;
        }
        d.arcText = 1;
        arcExtents(cx, cy, R, A, W, H, justification, reversed, extents);
        // A box cannot stand for a bent text, so the caller learns from the status that it was an
        // arc; the model extents are not merged on this path.
        if (d.boxMode != 0) {
          status = kArcMeasured;
          return;
        }
      }
    }
    double startX = x, startY = y;
    if (arcWord == 0) {
      if (kFrameShare * Drawing_Scale_Common.displaySize > std::max(std::fabs(W), std::fabs(H)) &&
          Refsym_Level() == 0 && Drawing_Scale_Common.fastDraw == 0 &&
          Display_State.symbolDrawMode == 0)
        d.frameMode = kFrameText;
      double corners[8];
      Text_Start_And_Box(text.c_str(), 1, H, W, x, y, z, extents, corners, startX, startY);
    }
    // The extents were worked out in the text's own plane, so they must be carried through the
    // transform before they are merged with the model's.
    if (d.textTransformSet != 0 && yv::transformPairOn(yv::transform::kTextPair) != 0)
      Transform_Symbol_Extents(extents);
    Merge_Model_Extents(extents);
    rec.setExtents(sym::kExtents, yv::Extents_Block{{extents[0], extents[1], extents[2], extents[3],
                                                     extents[4], extents[5]}});
    // Visibility and the frame that stands for the text.
    bool asFrame = d.boxMode != 0;
    int fontAsked = font;
    const bool capturing = Pen_Moves_State.captureFlag != 0 || Pen_State.highlightMode > 0;
    // While moves are captured or highlighting is on, the size and window tests are skipped, so
    // tiny or off-screen texts count too; a text that would use a TrueType font is then
    // represented by its frame.
    if (capturing) {
      if (Use_TrueType_Font(fontAsked, H) == 1) asFrame = true;
    } else {
      if (Refsym_Level() == 0 && Display_State.symbolDrawMode == 0 &&
          lowerPrecision(kHiddenShare) * Drawing_Scale_Common.displaySize >
              std::max(std::fabs(W), std::fabs(H)))
        return;
      if (Draw_Switches.drawWithoutWindowTest == 0 && Display_State.symbolDrawMode == 0) {
        Draw_Switches.entityVisible = Draw_Switches.entityVisibleDefault;
        int onScreen = 0;
        // Zero drops the text for this viewport. A negative answer still draws it, with
        // entityVisible cleared until Draw_Symbol_Entity restores the default after the pass.
        Point_On_Screen(extents, onScreen);
        if (onScreen == 0) return;
        if (onScreen < 0) Draw_Switches.entityVisible = 0;
      }
    }
    // A single character is drawn in full even when small, and so is everything on a printer or
    // inside a reference symbol.
    const bool frameOfSmall = d.frameMode == kFrameText && Display_State.symbolDrawMode == 0 &&
                              !printing() && Refsym_Level() == 0 && length >= 2;
    if (asFrame || frameOfSmall) {
      Set_Colour_Code(0);
      double fx = 0, fy = 0;
      // The start point is turned about the insertion point like the glyphs, so that the frame
      // lies where the text would.
      Slant_And_Turn_Point(startX - x, startY - y, fx, fy);
      const Text_Settings_Record& t = Text_Settings;
      Text_Box_Corners(x + fx, y + fy, z, W, H, t.sine, t.cosine, t.slant, justification);
      drawn = true;
      return;
    }
    drawn = true;
    Symbol_Drawer_Flags.rasterDrawn = 0;
    Text_Drawing_State.directTrueType = 0;
    Text_Drawing_State.symbolStyleValue = rec.w[sym::kStyle] < 0 ? 1 : 0;
    int drawStatus = status;
    Draw_Text_String(text, rec.w[sym::kStyle] < 0 ? -length : length, x, y, z, W, H, arcWord,
                     drawStatus);
    Text_Drawing_State.symbolStyleValue = 0;
    // The thousands hold the directTrueType result and the lower three digits are kept: 2007 with
    // a result of 1 becomes 1007. The record is stored only when the word changes, so a plain
    // redraw writes nothing.
    const int word43 = Text_Drawing_State.directTrueType * 1000 + rec.w[kStatusWord] % 1000;
    if (word43 != rec.w[kStatusWord]) {
      rec.w[kStatusWord] = word43;
      Put_Symbol(n);
    }
  }

  // A text fitted between its two tie points: the width ratio stretched to
  // their distance, the text centred between them whatever its justification.
  void fitBetween(Symbol_Record& rec, int tie1, int tie2, const std::string& text, int length,
                  double& x, double& y, double& z, double& W, double& H, double& c, double& s,
                  double& r, int font, int flag1, int flag2, int justification, double h,
                  double spacing, double slant) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    tiePoint(tie1, x1, y1);
    tiePoint(tie2, x2, y2);
    const double margin = rec.dbl(sym::kLengthening);
    if (margin != 0.0) {
      const double L0 = std::hypot(x2 - x1, y2 - y1);
      if (L0 > 0.0) {
        // The margin moves the ends towards each other along the joining line: (0, 0) and (10, 0)
        // with a margin of 1 become (1, 0) and (9, 0), a distance of 8. A negative margin moves
        // them apart.
        const double ux = (x2 - x1) / L0, uy = (y2 - y1) / L0;
        if (tie1 < kTieBand) {
          x1 += margin * ux;
          y1 += margin * uy;
        }
        if (tie2 < kTieBand) {
          x2 -= margin * ux;
          y2 -= margin * uy;
        }
      }
    }
    const double L = std::hypot(x2 - x1, y2 - y1);
    // Coinciding ends give no direction and a text of no width no ratio, so the text keeps its own
    // placement.
    if (L <= 0.0 || W == 0.0) return;
    c = (x2 - x1) / L;
    s = (y2 - y1) / L;
    // The ratio grows by the distance over the measured width: a width of 4 over a distance of 8
    // doubles it. The text is measured again below, as its width need not come out at exactly L.
    r = r * L / W;
    Set_Text_Params(font, flag1, flag2, justification, c, s, h, r, spacing, slant);
    Text_Extent(text, length, W, H);
    // The insertion point is the text's justified anchor: its start for a
    // left-justified text, its end for a right-justified one and its middle
    // for a centred one, with the text centred between the two points.
    double dv = 0;
    // With L = 10 and W = 8 the gap at each end is 1, so the anchor lies at 1 for a left-justified
    // text, 9 for a right-justified one and 5 for a centred one.
    const double anchor = (L - W) / 2.0 + W * kAnchorShare[Justify_Offset(justification, dv)];
    x = x1 + anchor * c;
    y = y1 + anchor * s;
    z = 0.0;
    rec.setDbl(sym::kWidthRatio, r);
    // The tie points were brought into the text's plane, so the new position goes back through the
    // opposite transform before it is stored.
    double bx = x, by = y, bz = 0.0;
    Apply_Transform_8(bx, by, bz);
    rec.setDbl(sym::kPosition, bx);
    rec.setDbl(sym::kPosition + 2, by);
    rec.setDbl(sym::kPosition + 4, 0.0);
    Pack_Scale_Pair(rec.w[sym::kDirection], c, s);
    Put_Symbol(n);
    W = L;
    Set_Text_Params(font, flag1, flag2, justification, c, s, h, r, spacing, slant);
    // The transform was built on the old position and must be set again from the stored one; the
    // local origin then has to be zeroed again as well.
    Set_Symbol_Transform(n, 1);
    if (yv::transformPairOn(yv::transform::kTextPair) != 0) x = y = z = 0.0;
  }

  void arcExtents(double cx, double cy, double R, double A, double W, double H, int justification,
                  bool reversed, double* e) {
    // The band runs from the baseline radius to one text height outside it. R must not be zero,
    // which the caller's tolerance test sees to.
    const double R2 = R + std::fabs(H);
    double dv = 0;
    const int j = Justify_Offset(justification, dv);
    // The sweep is the width over the radius, negative because the text runs clockwise: a width of
    // 3.14 on a radius of 2 gives about -1.57, a quarter turn. Longer texts are cut to one full
    // turn.
    double S = -W / R;
    if (std::fabs(S) > kTwoPi) S = S < 0 ? -kTwoPi : kTwoPi;
    if (reversed) S = -S;
    // A right-justified text ends at the insertion angle and a centred one has its middle there,
    // so the start is moved back by the whole sweep or half of it.
    if (j == 1) A -= S;
    if (j == 2) A -= S / 2.0;
    double xs[10], ys[10];
    for (int k = 0; k < 5; ++k) {
      const double angle = A + S * k / 4.0;
      xs[2 * k] = cx + R * std::cos(angle);
      ys[2 * k] = cy + R * std::sin(angle);
      xs[2 * k + 1] = cx + R2 * std::cos(angle);
      ys[2 * k + 1] = cy + R2 * std::sin(angle);
    }
    extentsOfPoints(xs, ys, 10, 0.0, e);
  }
};

}  // namespace

void Decode_Text_Shadow(int word) {
  if (Display_State.recording != 0) Record_Display_Item(158, static_cast<double>(word), 0.0, 0.0);
  Text_Drawing_State_Record& t = Text_Drawing_State;
  if (word < kShadowFrom) {
    t.shadowOn = 0;
    return;
  }
  // Below the kShadowFrom multiple, the last three digits give y and the thousands give x, both
  // centred on 500: a remainder of 520480 gives offsets of 0.20 and -0.20.
  const int g = word / kShadowFrom - 1, a = (word % kShadowFrom) / 1000, b = word % 1000;
  t.shade = g * static_cast<double>(0.01f);
  t.shadowX = (a - 500) * 0.01;
  t.shadowY = (b - 500) * 0.01;
  t.shadowOn = 1;
}

void Set_Symbol_Transform(int n, int mode) {
  // Loading makes symbol n the current record, even when the kind test below then leaves the
  // transform alone.
  if (mode != 1 && mode != 9) return;
  Load_Symbol(n);
  const Symbol_Record& rec = Current.symbol.rec;
  const int kind = Symbol_Code_Kind(std::abs(rec.w[sym::kCode]));
  if (mode == 1 && kind == yv::symbol_kind::kReference998) return;
  double origin[3] = {rec.dbl(sym::kPosition), rec.dbl(sym::kPosition + 2),
                      rec.dbl(sym::kPosition + 4)};
  Appear_Fly_In_Offset(origin[0], origin[1], origin[2], kind);
  const double offset[3] = {0, 0, 0};
  const double angles[3] = {rec.dbl(sym::kAngles), rec.dbl(sym::kAngles + 2),
                            rec.dbl(sym::kAngles + 4)};
  Set_Text_Plane_Transform(origin, offset, angles);
}

// The same rule as every offset of a text drawing.
void Slant_And_Turn_Point(double x, double y, double& ox, double& oy) {
  Rotate_Text_Offset(x, y, ox, oy);
}

void Check_TrueType_Text() {
  const Text_Settings_Record& t = Text_Settings;
  if (t.height < 0.0 || t.widthRatio < 0.0 || std::fabs(t.slant) > kTrueTypeSlantLimit)
    TrueType_Display_Switch(yv::truetype::kSuspend);
}

namespace {

void textStart(const char* text, double H, double W, double x, double y, bool underlineOffset,
               double& startX, double& startY, double& w) {
  const Text_Settings_Record& t = Text_Settings;
  double dx = 0, dy = 0;
  int font = std::max(t.fontNumber, 1);
  // A stroke font takes its first offset from the advance of the first character; with a TrueType
  // font dx and dy start at zero.
  if (Use_TrueType_Font(font, H) != 1) Char_Advance(static_cast<unsigned char>(text[0]), dx, dy);
  if (H != t.height) dy = t.height + dy - H;
  double v = 0;
  const int j = Justify_Offset(t.justification, v);
  // w is signed: it is negative for right-justified and centred texts, so that the box runs back
  // from a start point lying at its right end.
  w = W;
  if (j == 2) {
    dx = W / 2.0;
    w = -W;
  } else if (j == 1) {
    dx = -dx;
    w = -W;
  }
  dy -= v;
  // flag1 raises the start by half a height and shifts it by half a character width, against the
  // running direction; flag2 raises it by a quarter, but only for the box and when flag1 is off.
  if (t.flag1 != 0) {
    dy += t.height / 2.0;
    double k = t.height * (t.slant + 1.0) * t.widthRatio;
    if (w < 0) k = -k;
    if (j == 0 || j == 1) dx -= k / 2.0;
  } else if (underlineOffset && t.flag2 != 0) {
    dy += t.height / 4.0;
  }
  startX = x + dx;
  startY = y + dy;
}

}  // namespace

void Text_Start_Point(const char* text, int /*one*/, double H, double W, double x, double y,
                      double /*ignored*/, double& startX, double& startY) {
  double w = 0;
  textStart(text, H, W, x, y, false, startX, startY, w);
}

void Text_Start_And_Box(const char* text, int /*one*/, double H, double W, double x, double y,
                        double z, double* extents, double* corners, double& startX,
                        double& startY) {
  double w = 0;
  textStart(text, H, W, x, y, true, startX, startY, w);
  // The corners go round the box from the start point, along the width, up and back. They are
  // slanted and turned as offsets from the insertion point, so a slanted text's extents cover its
  // lean.
  const double us[4] = {0.0, w, w, 0.0}, vs[4] = {0.0, 0.0, H, H};
  double xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    double ox = 0, oy = 0;
    Slant_And_Turn_Point(startX - x + us[i], startY - y + vs[i], ox, oy);
    xs[i] = x + ox;
    ys[i] = y + oy;
    corners[2 * i] = xs[i];
    corners[2 * i + 1] = ys[i];
  }
  extentsOfPoints(xs, ys, 4, z, extents);
}

void Transform_Symbol_Extents(double* e) {
  const double corners[4][3] = {
      {e[0], e[2], e[4]}, {e[1], e[3], e[5]}, {e[0], e[3], e[4]}, {e[1], e[2], e[5]}};
  double out[6] = {-1e300, 1e300, -1e300, 1e300, -1e300, 1e300};
  // All four corners are needed, since a turned box reaches further than its diagonal ends show: a
  // unit square turned by 45 degrees becomes about 1.41 wide. The corners are copies, so e can be
  // overwritten at the end.
  for (const auto& p : corners) {
    double x = p[0], y = p[1], z = p[2];
    Apply_Transform_8(x, y, z);
    out[0] = std::max(out[0], x);
    out[1] = std::min(out[1], x);
    out[2] = std::max(out[2], y);
    out[3] = std::min(out[3], y);
    out[4] = std::max(out[4], z);
    out[5] = std::min(out[5], z);
  }
  std::copy(out, out + 6, e);
}

int Scale_Device_Y(int n) { return static_cast<int>(std::lround(n * View_Transform.aspect)); }

void Draw_Symbol_Entity(int n, int mode, int& status) {
  status = 0;
  if (n < 1 || n > Drawing_Counts.highest(yv::kSymbolClass)) return;
  if (yv::Pick_Mode_Drawing.active != 0) {
    Draw_Symbol_Pick_Frame(n);
    return;
  }
  Load_Symbol(n);
  const Symbol_Record& rec = Current.symbol.rec;
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(rec.w[sym::kText], length, page, offset);
  if (length < 1 || rec.w[sym::kCode] < 1) return;
  const int kind = Symbol_Code_Kind(rec.w[sym::kCode]);
  Reset_Appear_Symbol();
  if ((Link_Mode_Ready() != 0 || get_toolbar_mode() >= kLayoutFrom) && Refsym_Level() == 0) {
    int hide = 0;
    Appear_Symbol_State(n, hide);
    if (hide != 0) return;
  }
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  Symbol_Drawer_State_Record& d = Symbol_Drawer_State;
  // Kept to be put back at the end, because this call may run inside the drawing of another symbol
  // that relies on its own setting.
  const int transformSet = d.textTransformSet;
  const yv::Extents_Block before = rec.extents(sym::kExtents);
  const int trueTypeSavedBefore = TrueType_Switch.saved;
  One_Symbol one{n, mode, status};
  int viewport = 0;
  yv::drawInEachViewport([&] {
    ++viewport;
    // The current record is shared, so symbol n is loaded afresh for each viewport in case the
    // previous pass left another one there.
    Load_Symbol(n);
    if (kind == yv::symbol_kind::kString || kind == yv::symbol_kind::kOther) {
      one.drawText(viewport);
    } else if (kind == yv::symbol_kind::kBitmap) {
      one.drawBitmap();
    } else if (kind == yv::symbol_kind::kReference999) {
      Apply_Text_Style();  // code 999 draws nothing
    } else if (kind == yv::symbol_kind::kReference998) {
      one.drawInstance();
    }
    Draw_Switches.entityVisible = Draw_Switches.entityVisibleDefault;
    flush_polyline();
  });
  Display_State.symbolDrawMode = 0;
  Load_Symbol(n);
  const yv::Extents_Block after = Current.symbol.rec.extents(sym::kExtents);
  // Stored only if something was drawn and the extents differ, and not while printing or in a
  // transition, when the size or place shown may be a passing one.
  if (one.drawn && !printing() && Appear_State.transition == 0 &&
      !std::equal(before.v, before.v + 6, after.v))
    Put_Symbol(n);
  d.textTransformSet = transformSet;
  // TrueType display comes back when this symbol switched it off.
  if (trueTypeSavedBefore == 0 && TrueType_Switch.saved != 0)
    TrueType_Display_Switch(yv::truetype::kRestore);
  d.bit31Drawing = 0;
  d.arcText = 0;
  // Only the outermost symbol resets the scale, so the parts of a reference symbol do not clear it
  // for those drawn after them.
  if (Refsym_Level() == 0) Appear_State.scale = 1.0;
  Text_Drawing_State.shadowOn = 0;
}

void Draw_Symbol_Entity(int n, int colour) {
  // Colour 0 keeps the current pen colour; the status of the draw is not handed on.
  if (colour != 0) Set_Pen_Colour(colour);
  int status = 0;
  Draw_Symbol_Entity(n, kPlainMode, status);
}
