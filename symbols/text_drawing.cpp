/*
 * Draws one text in the current text settings, either handed to an export, written in a TrueType
 * font, or stroked glyph by glyph. Draw_Text_String picks the route, records the display list
 * items, and for strokes settles the justification, arc, shadow and frame before Stroke_Text walks
 * the characters. The walk reads the line widths from Text_Line_Widths, which have to belong to
 * this text. Text direction lives in the shared Text_Settings and is changed while drawing, so the
 * exits after the set-up pass through one restoring step. The plane functions set the transform
 * that carries a text out of its own plane.
 */
#include "symbols/text_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/truetype_mapping.h"
#include "console/pen_settings.h"
#include "database/entities.h"
#include "display/transform_stack.h"
#include "console/prompt_line.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/display_state.h"
#include "display/draw_switches.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/colour_list.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/palette_colours.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/pen_state.h"
#include "graphics/rotated_box.h"
#include "graphics/text_export_modes.h"
#include "graphics/world_coordinates.h"
#include "output/print_view.h"
#include "output/truetype_text.h"
#include "symbols/stroke_characters.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_services.h"
#include "symbols/text_extents.h"
#include "symbols/text_layout.h"
#include "symbols/text_pen_output.h"
#include "symbols/text_settings.h"

using namespace yv::text_draw;
using yv::text_layout::kLineFeed;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kDegreesPerRadian = 180.0 / kPi;
constexpr double kNoSlant = 1e-20;
// A glyph index is the character code less 31: the space (32) is 1, the tilde (126) is 95, and
// code 127 gives 96, the line break.
constexpr int kFirstStrokeIndex = 1, kLastStrokeIndex = 95, kBreakIndex = 96;
constexpr int kAboveAsciiIndex = 64;
// Successive shadows alternate between these two pens, so a new shadow does not recolour the pen
// of the one just before it.
constexpr int kSpareShadowPens[2] = {63, 62};
constexpr int kGreyLevels = 99, kGreyRgb = 10101;

bool capturing() { return Pen_Moves_State.captureFlag != 0; }
bool printing() { return Print_View_Common.printerOutput != 0; }
bool fastDrawing() { return Drawing_Scale_Common.fastDraw != 0; }
bool creatingEntities() { return Display_State.symbolDrawMode != 0; }
bool insideReference() { return Refsym_Level() != 0; }

// The unsigned cast keeps codes above 127 positive; as plain char they could turn negative and
// fall below the first glyph index.
unsigned char at(const std::string& text, int i) {
  return static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
}

// Where one text is laid out: settings taken when the drawing starts.
struct Layout {
  std::string text;
  // Has to follow each change of the text: where a prefix is cut off, the count drops by the same
  // number.
  int n = 0;
  double x = 0, y = 0, z = 0, W = 0, H = 0;
  // Copies of the height, width ratio, spacing and slant. They stay fixed while the walk changes
  // the height in Text_Settings for scripts.
  double h = 0, r = 1, s = 0, t = 0;
  int flag1 = 0, flag2 = 0, justification = 0;
  // A divisor for the shift back along the text: 0 means no shift, 1 the whole width, 2 half of
  // it.
  int hj = 0;
  // How far the first line's origin lies below the insertion point, measured across the text
  // direction.
  double dv = 0;
  int start = 0;  // first drawn character, 0-based
};

// The pen of a shadow: the spare pen takes the grey and gives it back.
struct Shadow_Pen_State {
  // There is one such state for the program, so a shadow has to be ended before the next begins; a
  // second start would overwrite the saved pen.
  int savedPen = 0, spare = 0;
  std::uint32_t savedColour = 0;
};
Shadow_Pen_State& shadowPen() {
  static Shadow_Pen_State s;
  return s;
}

// Underline under a finished line of width w from its origin.
void underline(double ox, double oy, double z, double w, double h) {
  // A line no wider than a tenth of the height gets no underline: at height 10, a width of 1 or
  // less. The width is taken without its sign.
  if (std::fabs(w) <= 0.1 * h) return;
  double ax = 0, ay = 0, bx = 0, by = 0;
  Rotate_Text_Offset(0.0, -0.25 * h, ax, ay);
  Rotate_Text_Offset(w, -0.25 * h, bx, by);
  Text_Move_To_XYZ(ox + ax, oy + ay, z);
  Text_Draw_To(ox + bx, oy + by, z);
}

// The box around a text: corners from the box origin, the midpoints of the
// sides offered as snap points.
void drawBox(double bx, double by, double z, double x0, double x1, double y0, double y1) {
  // The first corner is repeated as the fifth, so four steps close the box.
  const double xs[5] = {x0, x1, x1, x0, x0}, ys[5] = {y0, y0, y1, y1, y0};
  double px[5], py[5];
  for (int i = 0; i < 5; ++i) {
    double ox = 0, oy = 0;
    Rotate_Text_Offset(xs[i], ys[i], ox, oy);
    px[i] = bx + ox;
    py[i] = by + oy;
  }
  Text_Move_To_XYZ(px[0], py[0], z);
  for (int i = 1; i < 5; ++i) {
    // While snap points are collected nothing is drawn. Each step offers its end corner and the
    // middle of its side, and as the last corner equals the first, the four steps give all eight
    // points.
    if (Text_Snap_Collecting()) {
      Text_Snap_Point(px[i], py[i], z);
      Text_Snap_Point((px[i] + px[i - 1]) / 2, (py[i] + py[i - 1]) / 2, z);
    } else {
      Text_Draw_To(px[i], py[i], z);
    }
  }
}

// The origin of the first line (or, box set, of the box) from the
// insertion point.
void firstOrigin(const Layout& L, double ax, double width, double& ox, double& oy) {
  double dx = 0, dy = 0;
  // The first character's advance ax counts twice beside the width: with ax 1 and width 10,
  // divisor 1 moves the origin back by 12 and divisor 2 by 6. The test for 0 also avoids the
  // division.
  const double along = L.hj == 0 ? 0.0 : -(2.0 * ax + width) / L.hj;
  Rotate_Text_Offset(along, -L.dv, dx, dy);
  ox = L.x + dx;
  oy = L.y + dy;
}

// The stroke text, from the origin (x0, y0) of its first line; false when
// interrupted.
struct Stroke_Text {
  // Held by reference, so the flags that Draw_Text_String clears for an arc after building this
  // object still take effect here.
  Layout& L;
  int& status;
  double centreX = 0, centreY = 0;
  bool arc = false;
  // Only its parity matters: an odd count runs the text the other way round the circle, and two
  // reversals cancel out.
  int reverse = 0;
  double radius = 0;

  bool interrupted(int position) {
    // Polls at the 1st, 4th, 7th character and so on, to keep the cost down. A status of
    // kNeverInterrupt turns the polling off; otherwise a non-zero word is handed to the caller
    // through status.
    if (status == kNeverInterrupt || position % 3 != 1) return false;
    int word = 0;
    Check_Interrupt(word);
    if (word != 0) status = word;
    return word != 0;
  }

  // Puts the pen back on the circle and points the text along it for a
  // character of width w.
  void alongArc(double& px, double& py, double w) {
    // The character is laid as a chord. For width 2 on radius 10, q is 0.1 and tau about 95.7
    // degrees: the tangent's 90 plus the 5.7 that bring the chord's far end back onto the circle.
    // The clamp covers characters wider than the diameter, for which the arc cosine has no value.
    const double q = std::clamp(w / 2.0 / radius, -1.0, 1.0);
    double tau = kPi - std::acos(q);
    if (reverse % 2 != 0) tau = -tau;
    const double phi = std::atan2(py - centreY, px - centreX);
    // The angle is kept and the distance reset to the radius, so small errors of the pen position
    // do not add up along the text.
    px = centreX + radius * std::cos(phi);
    py = centreY + radius * std::sin(phi);
    Set_Text_Scale(std::cos(phi - tau), std::sin(phi - tau), 0);
    Text_Settings.horizontal = 0;
  }

  bool draw(double x0, double y0) {
    const Text_Settings_Record& ts = Text_Settings;
    // Only horizontal text without slant can go without the character transform; arc text gets it
    // regardless, at the call below.
    const int transform = ts.horizontal != 0 && std::fabs(ts.slant) <= kNoSlant ? 0 : 1;
    const bool decorationsOnly = yv::exportTextDecorations();
    const int lineCount = std::max(Text_Line_Widths.count, 1);
    double lineX = x0, lineY = y0;  // origin of the current line
    double px = x0, py = y0, pz = L.z;
    int line = 0;
    bool stackOpen = false, denominator = false;
    double stackX = 0, stackY = 0, stackWidth = 0, numOffset = 0, denOffset = 0;
    double numY = 0, denY = 0, barY = 0;
    char separator = ' ';
    int script = 0;  // 0 none, 1 superscript, -1 subscript, 2 small on the base line
    // Scripts and glyphs with a size of their own change the height in the settings, so the walk
    // measures lifts, line feeds and stacks from this copy.
    const double fullHeight = ts.height;
    // The setting and the pen's text size have to change together, so height changes in the walk
    // go through here.
    auto setHeight = [&](double height) {
      Text_Settings.height = height;
      Set_Text_Size(height);
    };
    // The offset turns with the current text direction. The start is passed by value, so a
    // position can be moved onto itself.
    auto moveBy = [&](double fromX, double fromY, double dx, double dy, double& toX, double& toY) {
      double ox = 0, oy = 0;
      Rotate_Text_Offset(dx, dy, ox, oy);
      toX = fromX + ox;
      toY = fromY + oy;
    };
    for (int i = L.start; i < L.n; ++i) {
      if (interrupted(i + 1)) return false;
      const int code = at(L.text, i);
      if (code == 0) break;
      // Inside a stack only the semicolon and the first slash or caret are special; other
      // characters go on to be drawn as usual. The semicolon puts the pen back on the base line at
      // the stack's right edge.
      if (stackOpen) {
        if (code == ';') {
          stackOpen = false;
          moveBy(stackX, stackY, stackWidth, 0.0, px, py);
          continue;
        }
        if (!denominator && (code == '/' || code == '^')) {
          denominator = true;
          // One space after the caret belongs to the notation and is not drawn.
          if (code == '^' && i + 1 < L.n && L.text[static_cast<std::size_t>(i) + 1] == ' ') ++i;
          if (code == '/' && !Text_Snap_Collecting()) {
            double ax = 0, ay = 0, bx = 0, by = 0;
            moveBy(stackX, stackY, 0.0, barY, ax, ay);
            moveBy(stackX, stackY, stackWidth, barY, bx, by);
            Text_Move_To_XYZ(ax, ay, pz);
            Text_Draw_To(bx, by, pz);
          }
          moveBy(stackX, stackY, denOffset, denY, px, py);
          continue;
        }
      }
      if (code == '[' && i + 1 < L.n && L.text[static_cast<std::size_t>(i) + 1] == '[') {
        double a = 0, b = 0, width = 0;
        int taken = 0;
        // A double bracket is first tried as a stack. If it does not parse as one, it ends an open
        // script, or starts one when none is open.
        if (!stackOpen && Parse_Stack(L.text, L.n, i + 2, 0, a, b, width, separator, taken) == 1) {
          static constexpr double kNum[3] = {1.3333, 0.6667, 0.0};
          static constexpr double kDen[3] = {0.0, -0.6667, -1.3333};
          static constexpr double kBar[3] = {1.1667, 0.5, -0.1667};
          const int placement = std::clamp(Text_Line_Widths.stackPlacement, 1, 3) - 1;
          stackOpen = true;
          denominator = false;
          stackX = px;
          stackY = py;
          stackWidth = width;
          numOffset = a;
          denOffset = b;
          // The factors are shares of the text height. With placement 2 and height 3 the upper
          // part rises by 2, the lower drops by 2 and the bar lies 1.5 above the base line.
          numY = kNum[placement] * fullHeight;
          denY = kDen[placement] * fullHeight;
          barY = kBar[placement] * fullHeight;
          moveBy(stackX, stackY, numOffset, numY, px, py);
          // Together with the loop's own step this passes both brackets and the characters taken
          // by the parser.
          i += 1 + taken;
          continue;
        }
        if (script != 0) {
          // Back to the full height on the base line.
          const int was = script;
          script = 0;
          double bx = 0, by = 0;
          // Undoes the lift made when the script began, so the pen returns to the base line it
          // left.
          const double lift = was == 1 ? fullHeight / 2 : was == -1 ? -fullHeight / 2 : 0.0;
          moveBy(px, py, 0.0, -lift, bx, by);
          px = bx;
          py = by;
          setHeight(fullHeight);
          ++i;
          // A slash right after a superscript is pulled back by half the height, so that it tucks
          // in under the raised characters.
          if (was == 1 && i + 1 < L.n && L.text[static_cast<std::size_t>(i) + 1] == '/')
            moveBy(px, py, -fullHeight / 2, 0.0, px, py);
          continue;
        }
        const char kind = i + 2 < L.n ? L.text[static_cast<std::size_t>(i) + 2] : ' ';
        // U raises, D lowers, and another third character gives small text on the base line. That
        // character is consumed too, by the step of 2 below and the loop's own.
        script = kind == 'U' ? 1 : kind == 'D' ? -1 : 2;
        const double lift = script == 1 ? fullHeight / 2 : script == -1 ? -fullHeight / 2 : 0.0;
        moveBy(px, py, 0.0, lift, px, py);
        setHeight(fullHeight * kScriptSize);
        i += 2;
        continue;
      }
      int index = code - 31;
      // Codes above 127 have no stroke glyph of their own and share one: code 200 gives 169 and is
      // drawn as glyph 64. Code 127 itself stays 96 and breaks the line.
      if (index > kBreakIndex) index = kAboveAsciiIndex;
      if (index == kBreakIndex) {
        if (i == L.start) continue;  // a break before any character adds no line
        const double wi = line < Text_Line_Widths.count ? Text_Line_Widths.width[line] : 0.0;
        const double wn = line + 1 < lineCount ? Text_Line_Widths.width[line + 1] : wi;
        if (L.flag2 % 4 != 0) underline(lineX, lineY, pz, wi, fullHeight);
        // Shifts the next line so that right ends or middles agree. With widths 10 and 6, a
        // divisor of 1 moves its start by 4 and a divisor of 2 by 2; left-justified lines keep
        // their start.
        const double f = L.hj == 1 ? 1.0 : L.hj == 2 ? 0.5 : 0.0;
        moveBy(lineX, lineY, (wi - wn) * f, -kLineFeed * fullHeight, lineX, lineY);
        px = lineX;
        py = lineY;
        ++line;
        continue;
      }
      // Control codes below the space land here. They are reported and skipped, and the text goes
      // on.
      if (index < kFirstStrokeIndex || index > kLastStrokeIndex) {
        Show_Message(kUnknownCharacterMessage);
        Show_Message_Int(kCharacterIndexMessage, index);
        continue;
      }
      const float size = Symbol_File_Image.sizes[index - 1];
      // A negative size is an absolute height in units of the base scale: -2.5 at a scale of 2
      // gives 5. It holds for the following characters until the height is set again.
      if (size < 0.0F) setHeight(-size * Drawing_Scale_Common.baseScale);
      if (arc) {
        double w = 0, w2 = 0;
        Char_Width(code, w, w2);
        alongArc(px, py, w);
      }
      // Only the frame and underline are wanted: the characters are written
      // otherwise.
      if (decorationsOnly) continue;
      const int colourCode = Pen_State.colourCode;
      int colourFlag = 0;
      if ((colourCode >= 1 && colourCode <= 8) || colourCode > 17) {
        colourFlag = 1;
      } else {
        Set_Line_Type_Code(0);
      }
      int style = 0, lineType = 0;
      // Read before the character and put back after it, so each character starts with the same
      // style and line type.
      Get_Style_And_Line_Type(style, lineType);
      Draw_Character(index, px, py, pz, arc ? 1 : transform, colourFlag, reverse);
      Pen_State.lineStyleCode = style;
      Store_Line_Type_Code(lineType);
    }
    // The last line has no break after it, so its underline is drawn here, with the line number
    // held inside the width table.
    const int last = std::min(line, yv::text_extent::kMaxLines - 1);
    if (L.flag2 % 4 != 0 && !arc)
      underline(lineX, lineY, pz, Text_Line_Widths.width[last], fullHeight);
    setHeight(fullHeight);
    return true;
  }
};

// Device angle of the text direction at the model point (x, y, z).
double deviceAngle(double x, double y, double z, double a) {
  double rotation = 0;
  View_Rotation(rotation);
  double ax = 0, ay = 0, bx = 0, by = 0;
  // Two model points one unit apart in x are taken to the device, and the direction between them
  // shows how the view turns the x axis. The view rotation comes in degrees, hence the division.
  Model_To_Device(x, y, z, ax, ay);
  Model_To_Device(x + 1.0, y, z, bx, by);
  return a + rotation / kDegreesPerRadian + std::atan2(by - ay, bx - ax);
}

// The TrueType path; false when the text must be drawn in strokes.
bool drawTrueType(Layout& L, int font, int& status) {
  int mapped = font;
  if (Use_TrueType_Font(mapped, L.H * Text_Drawing_State.textScale) != 1) return false;
  // Captured moves, fast drawing, entities being created and 3D views all need real strokes, so
  // the caller falls back to them.
  if (capturing() || fastDrawing() || creatingEntities() || Any_View_Is_3D(0) != 0) return false;
  const int entry = TrueType_Font_Table.font[std::clamp(mapped, 1, yv::names::kMaxSymbolFiles)];
  if (entry < 0) return false;
  const Text_Settings_Record& ts = Text_Settings;
  const double c = ts.cosine, d = ts.sine;
  // The arc sine alone covers just the right half. For cosine -0.5 and sine -0.866 the arc cosine
  // gives 120 degrees and the sine's sign makes it -120.
  const double a = c >= 0 ? std::asin(std::clamp(d, -1.0, 1.0))
                          : (d < 0 ? -1.0 : 1.0) * std::acos(std::max(c, -1.0));
  double rotation = 0;
  View_Rotation(rotation);
  const double aView = a + rotation / kDegreesPerRadian;
  Text_Drawing_State.directTrueType = 1;
  double ox = L.x, oy = L.y;
  const double h = ts.height;
  const double scaled = h * Text_Drawing_State.textScale;
  int styleCode = 0, lineType = 0;
  Get_Style_And_Line_Type(styleCode, lineType);
  const int mappedStyle = Map_Code12_Forward(styleCode);
  const int background = mappedStyle >= 3 && mappedStyle != 11 ? 1 : 0;
  const double slant = Text_Drawing_State.symbolStyleValue >= 1 ? 1.0 : L.t;
  int from = 0;
  // Runs one step past the last character, so the final line is written without a break behind it.
  for (int i = 0; i <= L.n; ++i) {
    if (i < L.n && at(L.text, i) != yv::text_layout::kLineBreak) continue;
    std::string line =
        L.text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(i - from));
    from = i + 1;
    int flag2 = L.flag2, count = 1;
    // count comes back as the 1-based place of the first character after the prefix, so 1 means
    // nothing is cut. The flag starts afresh from the layout for each line.
    Underline_Prefix(line, static_cast<int>(line.size()), count, flag2);
    line = line.substr(static_cast<std::size_t>(count - 1));
    // The line's origin carried out of the text's plane onto the device.
    double mx = ox, my = oy, mz = L.z, dx = 0, dy = 0;
    Apply_Transform_8(mx, my, mz);
    Model_To_Device(mx, my, mz, dx, dy);
    const double angle = deviceAngle(mx, my, mz, a);
    Draw_Shadowed_Text(dx, dy, line, static_cast<int>(line.size()), L.W, scaled, L.flag1, flag2,
                       L.justification, angle, L.r, L.s, slant, background, entry, 0, status);
    // Steps one line feed at right angles to the text, and back along it by the slant's share, so
    // the left edge follows the lean. At angle 0 without slant this is straight down.
    ox += kLineFeed * h * std::sin(aView) - kLineFeed * h * slant * std::cos(aView);
    oy += -kLineFeed * h * std::cos(aView) - kLineFeed * h * slant * std::sin(aView);
  }
  if (L.flag1 != 0) {
    const double e = h / 2.0 * (slant + 1.0);
    const double x0 = L.hj == 0 ? -e : L.hj == 1 ? e : L.W / 2.0;
    // Only left-justified text grows to the right of the start; for the others the width is
    // negative, so a centred box runs from half the width down to minus half.
    const double w = L.hj == 0 ? L.W : -L.W;
    const double top = -L.dv + 1.5 * h;
    drawBox(L.x, L.y, L.z, x0, x0 + w, top - L.H, top);
  }
  return true;
}

}  // namespace

void Shadow_Pen(int mode) {
  Shadow_Pen_State& s = shadowPen();
  Text_Drawing_State_Record& t = Text_Drawing_State;
  if (mode == 1) {
    s.savedPen = Pen_State.currentPen;
    s.spare = t.spareShadowPen;
    t.spareShadowPen = s.spare == kSpareShadowPens[0] ? kSpareShadowPens[1] : kSpareShadowPens[0];
    // The spare pen's own colour has to be read before the grey overwrites it.
    s.savedColour = penColour(s.spare);
    // A shade of 0.5 gives level 50, and 50 times 10101 is 505050: the same two digits for all
    // three colour parts, hence a grey.
    const int level = static_cast<int>(std::lround(t.shade * kGreyLevels));
    set_pen_rgb(s.spare + 1, level * kGreyRgb);
    Set_Pen_By_Index(s.spare);
    return;
  }
  const std::uint32_t c = s.savedColour;
  // The saved colour is unpacked from the lowest byte up: 0x332211 gives 0x11, 0x22 and 0x33.
  set_pen_rgb_bytes(s.spare + 1, static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                    static_cast<int>((c >> 16) & 0xFF));
  Set_Pen_By_Index(s.savedPen);
}

void Draw_Shadowed_Text(double x, double y, std::string_view line, int length, double W,
                        double height, int /*flag1*/, int flag2, int justification, double angle,
                        double r, double /*s*/, double t, int background, int font, int /*option*/,
                        int& /*status*/) {
  const std::string shown(line.substr(0, static_cast<std::size_t>(std::max(length, 0))));
  ttfSetOpaque(background);
  const Text_Drawing_State_Record& st = Text_Drawing_State;
  if (st.shadowOn != 0 && !Text_Snap_Collecting()) {
    // Shadow offsets are shares of the text height. Height 10 at a view scale of 2 makes 20 device
    // units, so an offset of 0.1 is 2, turned below with the text.
    const double px = height * std::fabs(View_Transform.xScale);
    const double dx = st.shadowX * px, dy = st.shadowY * px;
    double sx = x + dx * std::cos(angle) - dy * std::sin(angle);
    double sy = y + dx * std::sin(angle) + dy * std::cos(angle);
    Shadow_Pen(1);
    ttfDrawText(sx, sy, shown, length, W, height, flag2 % 4 != 0 ? 1 : 0, justification, angle, r,
                t, 0, font, 0);
    Shadow_Pen(0);
  }
  double ex = x, ey = y;
  ttfDrawText(ex, ey, shown, length, W, height, flag2 % 4 != 0 ? 1 : 0, justification, angle, r, t,
              0, font, 0);
  // The opaque background is a shared switch and is turned off again for whatever is drawn next.
  ttfSetOpaque(0);
}

void View_Rotation(double& angle) { angle = View_Mode.mode == 1 ? View_Mode.angle : 0.0; }

void Set_Text_Plane_Transform(const double* origin, const double* offset, const double* angles) {
  double a[3] = {origin[0] + offset[0], origin[1] + offset[1], origin[2] + offset[2]};
  double b[3] = {0, 0, 0}, c[3] = {angles[0], angles[1], angles[2]};
  int result = 0;
  // The offset is already summed into a, so b stays zero here and in the recorded items; origin 10
  // with offset 2 is passed as 12.
  Entity_Plane_Matrix(3, a, b, c, yv::transformMatrix(7), yv::transformMatrix(8), result, 0);
  // The result decides whether the transform pair is on, so a failed plane also switches off one
  // left by an earlier text.
  yv::transformPairOn(yv::transform::kTextPair) = result;
  if (Display_State.recording != 0 && result != 0) {
    Record_Display_Item(kListFirstGroup, a[0], a[1], a[2]);
    Record_Display_Item(kListFirstGroup + 1, 0.0, 0.0, 0.0);
    Record_Display_Item(kListFirstGroup + 2, c[0], c[1], c[2]);
  }
}

void Set_Symbol_Plane(int n, int mode) {
  if (mode != 1 && mode != -1 && mode != 9) return;
  // Loads into the shared Current.symbol, replacing the symbol that was there.
  Load_Symbol(n);
  const Symbol_Record& rec = Current.symbol.rec;
  const int kind = Symbol_Code_Kind(std::abs(rec.w[yv::symbol::kCode]));
  // Symbols of this kind get a plane only in mode 9; the other modes leave the present transform
  // as it is.
  if (mode != 9 && kind == yv::symbol_kind::kReference998) return;
  const double origin[3] = {rec.dbl(yv::symbol::kPosition), rec.dbl(yv::symbol::kPosition + 2),
                            rec.dbl(yv::symbol::kPosition + 4)};
  const double offset[3] = {0, 0, 0};
  const double angles[3] = {rec.dbl(yv::symbol::kAngles), rec.dbl(yv::symbol::kAngles + 2),
                            rec.dbl(yv::symbol::kAngles + 4)};
  Set_Text_Plane_Transform(origin, offset, angles);
}

void Set_Local_Axes_Plane(double x, double y, double z) {
  const double origin[3] = {x, y, z}, offset[3] = {0, 0, 0}, angles[3] = {0, 0, 0};
  Set_Text_Plane_Transform(origin, offset, angles);
}

void Draw_Text_String(std::string_view text, int n, double x, double y, double z, double W,
                      double H, int arcCode, int& status) {
  if (Text_Drawing_State.suppressed != 0) return;
  const yv::Text_Export_Mode exportMode = yv::textExportMode();
  if (exportMode != yv::Text_Export_Mode::Screen && exportMode != yv::Text_Export_Mode::Strokes) {
    // The sign of n is dropped and the count held to the text's real length: -5 with a text of 3
    // characters gives 3.
    const int count = std::clamp(
        std::abs(n), 0, std::min<int>(yv::text_extent::kMaxText, static_cast<int>(text.size())));
    const std::string_view used = text.substr(0, static_cast<std::size_t>(count));
    switch (exportMode) {
      case yv::Text_Export_Mode::Measure:
        yv::keepExportTextDirection(Text_Settings.cosine, Text_Settings.sine);
        break;
      case yv::Text_Export_Mode::DimensionText:
        yv::exportDimensionText(used, count, x, y, z);
        break;
      default:
        // The arc code goes along while it is at most 2000000 in size.
        yv::exportTextEntity(used, count, x, y, z, W, H, Text_Settings.height,
                             std::abs(arcCode) <= kArcReverseAbove ? arcCode : 0, status);
        break;
    }
    return;
  }
  const bool toExport = exportMode == yv::Text_Export_Mode::Strokes;
  Text_Drawing_State.trueTypeText = 0;
  Layout L;
  L.n = std::clamp(std::abs(n), 0,
                   std::min<int>(yv::text_extent::kMaxText, static_cast<int>(text.size())));
  L.text = std::string(text.substr(0, static_cast<std::size_t>(L.n)));
  L.x = x;
  L.y = y;
  L.z = z;
  L.W = W;
  L.H = H;
  Text_Settings_Record& ts = Text_Settings;
  L.h = ts.height;
  L.r = ts.widthRatio;
  L.s = ts.spacing;
  L.t = ts.slant;
  L.flag1 = ts.flag1;
  L.flag2 = ts.flag2;
  L.justification = ts.justification;
  const int font = std::max(ts.fontNumber, 1);
  // The export takes strokes of every font.
  const bool trueType = !toExport && Map_TrueType_Font(font) == 1;
  // The percent codes are marks in every font (stroke fonts draw their
  // stand-in glyphs below).
  Percent_Codes_To_Chars(L.text, L.n);
  if (trueType) {
    Text_Drawing_State.trueTypeText = 1;
  } else if (L.n >= 3 && L.text.compare(0, 3, "[[!") == 0) {
    // For stroke text the leading mark is not part of what is drawn; removed here, it cannot be
    // mistaken for the start of a script.
    L.text.erase(0, 3);
    L.n -= 3;
  }
  int style = 0, lineType = 0;
  Get_Style_And_Line_Type(style, lineType);
  if (fastDrawing() && style == 8) return;
  // While the display list records, the text is kept as its items and the
  // strokes below are not recorded. A line type's symbol or text is neither:
  // the line's own items draw it again.
  const int recording = Display_State.recording;
  const bool forLineType = Text_Drawing_State.lineTypeText != 0;
  if (forLineType) Display_State.recording = 0;
  if (recording != 0 && !forLineType && !toExport && std::abs(arcCode) < 2 &&
      Any_View_Is_3D(0) == 0) {
    Record_Display_Item(kListPoint, x, y, z);
    // Two values share a number: font 3 with flag 1 becomes 31, and a second flag of 2 with
    // justification 4 becomes 204.
    Record_Display_Item(kListFont, font * 10 + L.flag1, L.flag2 * 100 + L.justification,
                        ts.horizontal);
    Record_Display_Item(kListSize, W, H, L.h);
    Record_Display_Item(kListDirection, ts.cosine, ts.sine, L.h);
    Record_Display_Item(kListRatios, L.r, L.s, L.t);
    // The characters follow in records of 24, so that a replay draws the
    // text again.
    const int records = (L.n + kListCharsPerRecord - 1) / kListCharsPerRecord;
    Record_Display_Item(kListCounts, arcCode, L.n, records);
    for (int r = 0; r < records; ++r) {
      // Zero-filled, so a last block that is not full ends in zeros.
      char block[kListRecordBytes] = {};
      L.text.copy(block, kListCharsPerRecord, static_cast<std::size_t>(r * kListCharsPerRecord));
      Record_Display_Record(block);
    }
    Display_State.recording = 0;
  }
  L.hj = Justify_Offset(L.justification, L.dv);
  const double savedCosine = ts.cosine, savedSine = ts.sine;
  const int savedHorizontal = ts.horizontal;
  // Once recording may be off, every exit has to run this; otherwise recording would stay off and
  // an arc's direction would leak into the next text.
  auto finish = [&] {
    ts.cosine = savedCosine;
    ts.sine = savedSine;
    ts.horizontal = savedHorizontal;
    Text_Drawing_State.trueTypeText = 0;
    Display_State.recording = recording;
  };
  // Arc text skips this and goes to strokes, as does text the TrueType path declines.
  if (trueType && arcCode == 0 && drawTrueType(L, font, status)) return finish();
  Text_Drawing_State.trueTypeText = 0;
  Chars_To_Stroke_Glyphs(L.text, L.n);
  int first = 1;
  Underline_Prefix(L.text, L.n, first, L.flag2);
  ts.flag2 = L.flag2;
  L.start = first - 1;
  const double display = Drawing_Scale_Common.displaySize;
  // Text whose larger side is below this share of the display is left out altogether. Exports,
  // captures, created entities and references still get it, as their result does not depend on the
  // zoom.
  if (!toExport && !capturing() && !creatingEntities() && !insideReference() &&
      std::max(std::fabs(W), std::fabs(H)) < kHiddenShare * display)
    return finish();
  Stroke_Text drawer{L, status};
  if (arcCode != 0) {
    L.flag1 = 0;
    L.flag2 = 0;
    ts.horizontal = 0;
    // The arc code holds a point number, a sign and an added 2000000, each of the last two being
    // one reversal. So -2000015 means point 15 reversed twice, which runs like plain 15.
    int centre = std::abs(arcCode);
    if (centre > kArcReverseAbove) centre -= kArcReverseAbove;
    drawer.reverse = (arcCode < 0 ? 1 : 0) + (std::abs(arcCode) > kArcReverseAbove ? 1 : 0);
    // Without its centre point the text is drawn straight, but the frame and underline flags
    // cleared above stay cleared.
    if (Point_Exists(centre) == 0) {  // 0: the point exists
      double cz = 0;
      Get_Point_Xyz(centre, drawer.centreX, drawer.centreY, cz);
      Apply_Transform_7(drawer.centreX, drawer.centreY, cz);
      drawer.arc = true;
    }
  }
  const int firstCode = L.start < L.n ? at(L.text, L.start) : ' ';
  double ax = 0, ay = 0;
  Char_Advance(firstCode, ax, ay);
  double x0 = 0, y0 = 0;
  if (drawer.arc) {
    double dx = 0, dy = 0;
    Rotate_Text_Offset(0.0, -L.dv, dx, dy);
    x0 = L.x + dx;
    y0 = L.y + dy;
  } else {
    firstOrigin(L, ax, Text_Line_Widths.width[0], x0, y0);
  }
  // Small texts stand as a box; a line type's symbol is drawn as it is.
  if (!forLineType && !toExport && !capturing() && !creatingEntities() && !insideReference() &&
      !fastDrawing() && !printing()) {
    const double limit =
        (Text_Drawing_State.smallTextSwitch != 0 ? kSwitchBoxShare : kBoxShare) * display;
    if (std::min(std::fabs(W), std::fabs(H)) < limit && L.n - L.start >= 2) {
      // With the switch on the small text is dropped without even its box.
      if (Text_Drawing_State.smallTextSwitch == 0) {
        const double startX = L.hj == 0 ? ax : L.hj == 1 ? -ax : W / 2.0;
        double dx = 0, dy = 0;
        Rotate_Text_Offset(startX + L.t * (L.h - H), L.h - H - L.dv + ay, dx, dy);
        Set_Special_Style(kPlaceholderStyle);
        Text_Box_Corners(L.x + dx, L.y + dy, L.z, W, H, ts.sine, ts.cosine, L.t, L.justification);
        Clear_Special_Style();
      }
      return finish();
    }
  }
  if (drawer.arc) {
    drawer.radius = std::hypot(x0 - drawer.centreX, y0 - drawer.centreY);
    // An origin on the centre has no direction to follow and would divide by zero below, so the
    // text goes back to a straight line.
    if (drawer.radius < Drawing_Scale_Common.coincidenceTolerance) {
      drawer.arc = false;
      ts.horizontal = savedHorizontal;
      firstOrigin(L, ax, Text_Line_Widths.width[0], x0, y0);
    } else if (L.hj != 0) {
      // The justification shift becomes an angle: width 10 on radius 5 turns the start by 2
      // radians for divisor 1 and by 1 for divisor 2. It turns against the run of the text, so its
      // sign follows the reversal.
      double turn = (1.0 / L.hj) * W / drawer.radius;
      if (drawer.reverse % 2 != 0) turn = -turn;
      const double c = std::cos(turn), s = std::sin(turn);
      const double dx = x0 - drawer.centreX, dy = y0 - drawer.centreY;
      x0 = drawer.centreX + dx * c - dy * s;
      y0 = drawer.centreY + dx * s + dy * c;
    }
  }
  const Text_Drawing_State_Record& st = Text_Drawing_State;
  if (st.shadowOn != 0 && !toExport && !Text_Snap_Collecting() && !creatingEntities()) {
    double dx = 0, dy = 0;
    Rotate_Text_Offset(st.shadowX * L.h, st.shadowY * L.h, dx, dy);
    Shadow_Pen(1);
    // The shadow is the same walk shifted, made first so that the text lies over it. An arc leaves
    // the direction of its last character behind, hence the reset before the second walk.
    const bool done = drawer.draw(x0 + dx, y0 + dy);
    Shadow_Pen(0);
    ts.cosine = savedCosine;
    ts.sine = savedSine;
    ts.horizontal = drawer.arc ? 0 : savedHorizontal;
    if (!done) return finish();
  }
  if (!drawer.draw(x0, y0)) return finish();
  // The direction goes back before the frame, because its corners are turned by the current text
  // direction.
  ts.cosine = savedCosine;
  ts.sine = savedSine;
  ts.horizontal = savedHorizontal;
  if (L.flag1 != 0) {
    double bx = 0, by = 0;
    // The frame's origin is found for the width less one character cell, and half a cell is added
    // at each end. With spacing 0, ratio 1 and height 10 the cell is 10, so the box starts 5
    // before the first character's advance.
    firstOrigin(L, ax, W - (L.s + 1.0) * L.r * L.h, bx, by);
    const double e = (L.s + 1.0) * L.r * L.h / 2.0;
    const double top = ay + kLineFeed * L.h;
    drawBox(bx, by, L.z, ax - e, ax + W - e, top - H, top);
  }
  finish();
}
