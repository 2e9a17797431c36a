// A text file laid out as a page of temporary text in the drawing window:
// each line placed as a text symbol, drawn, and taken out of the drawing
// again, so that the page stays on the screen until the next redraw and the
// drawing is as it was.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_file_display.h"
#include "database/text_page_background.h"
#include "database/text_page_frame.h"
#include "display/text_page_settings.h"
#include "files/drawing_mark.h"
#include "graphics/device_primitives.h"
#include "graphics/device_records.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "links/slideshow_state.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_placement.h"
#include "symbols/symbol_text_queries.h"

using namespace yv::text_file;
using yv::text_page::Page_Frame;
using yv::text_page::Page_Rect;

namespace {

constexpr std::array<const char*, 21> kFonts = {
    "CENTURYS.SYM", "ISOCT.SYM",    "GOTHFILL.SYM", "ISOBSYM.SYM", "EUROSYM.SYM",  "ENVIRO.SYM",
    "HELVET.SYM",   "GOTHMED.SYM",  "OPTIMA.SYM",   "AVANT.SYM",   "SOUVENIR.SYM", "MONOTXT.SYM",
    "SANSERIF.SYM", "SIMPLEXQ.SYM", "MICROFNT.SYM", "STENCIL.SYM", "FUTURLYT.SYM", "HOLOFSYM",
    "ASCIISYM.SYM", "CITYMED.SYM",  "DATA70SY.SYM"};

// Pen indices 2..15: the pen and its stroke.
struct Page_Pen {
  int pen;
  double stroke;
};
constexpr std::array<Page_Pen, 14> kPens = {{{60, 0.05},
                                             {61, 0.9},
                                             {6, 0.5},
                                             {2, 0.05},
                                             {1, 0.5},
                                             {3, 0.05},
                                             {5, 0.05},
                                             {4, 0.05},
                                             {12, 0.05},
                                             {25, 0.05},
                                             {8, 0.5},
                                             {7, 0.05},
                                             {30, 0.05},
                                             {17, 0.05}}};
constexpr int kFirstPenIndex = 2;

// Background colours 2..19 as RRGGBB with channels 0..99.
constexpr std::array<int, 18> kColours = {999999, 0,      99,     9900,   990000, 999900,
                                          9999,   990099, 995000, 502500, 500050, 505050,
                                          909090, 999674, 997896, 859975, 859999, 997000};
constexpr int kFirstColourIndex = 2;

constexpr int kShowName = 623, kTooLarge = 3795, kTooLargeToo = 3796;
constexpr int kFramedPen = 26, kPlainPen = 60;
constexpr int kStyleWord = 3;
constexpr int kNameChars = 256;
constexpr int kLeftAligned = -1;   // lines start at the left edge
constexpr int kLinkPageMode = -1;  // the mode a link's text display sets

// The rows a page is divided into.
int pageRows(int lines, bool framed, bool background) {
  int rows = 38;
  if (!framed || !background || lines < 28) rows = 34;
  if (lines < 6)
    rows = 30;
  else if (lines <= 12)
    rows = 32;
  return rows;
}

Page_Rect currentView() {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Device_To_World(0, 0, x1, y1);
  Device_To_World(Device_State.clientWidth, Device_State.clientHeight, x2, y2);
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Page_Rect storedPage() {
  const double* p = Text_Page_Settings.page;
  return {std::min(p[0], p[2]), std::min(p[1], p[3]), std::max(p[0], p[2]), std::max(p[1], p[3])};
}

// What the page changes for its duration: the current layer (layer 1 while
// the current one is off), the journal, which the temporary texts stay out
// of, and the pen and line style.
class Page_Scope {
 public:
  Page_Scope() : layer_(Layer_Table.current), journal_(Journal.off) {
    if (layer_ >= 1 && (Layer_State(layer_) & yv::layer::kOnBit) == 0) Layer_Table.current = 1;
    Journal.off = 1;
    Set_Drawing_Mark(mark_);
  }
  ~Page_Scope() {
    Remove_Entities_Since_Mark(mark_);
    Show_All_Class_Usage();
    // The page's pens and line style were for its texts only.
    Restore_Attributes();
    Journal.off = journal_;
    Layer_Table.current = layer_;
  }
  Page_Scope(const Page_Scope&) = delete;
  Page_Scope& operator=(const Page_Scope&) = delete;

 private:
  int layer_, journal_;
  Drawing_Mark_Record mark_;
};

// Nothing reaches the screen while it lives (texts placed to wait for
// their frame).
class Undrawn {
 public:
  Undrawn() : kept_(Device_State.drawingSuppressed) { set_drawing_suppressed(1); }
  ~Undrawn() { set_drawing_suppressed(kept_); }
  Undrawn(const Undrawn&) = delete;
  Undrawn& operator=(const Undrawn&) = delete;

 private:
  int kept_;
};

// The symbols the page's lines were placed as (first..last, 0 when none)
// and the width of the widest.
struct Placed_Lines {
  int first = 0, last = 0;
  double widest = 0.0;
};

// How the lines are placed: from x, the first at y, each next `pitch`
// lower, in the font at text height t with the weight.
struct Line_Layout {
  std::string font;
  double x = 0, y = 0, pitch = 0, t = 0, weight = 0;
};

// Places the unit's next `lines` lines; false on a read error.
bool placeLines(int u, int lines, const Line_Layout& at, Placed_Lines& placed) {
  double y = at.y;
  for (int i = 0; i < lines; ++i, y -= at.pitch) {
    std::string line(kLineChars, ' ');
    int status = 0;
    Unit_Read_Line(u, line, status);
    if (status != 0) return false;
    const std::string text(yv::trimmedRight(line));
    if (text.empty()) continue;
    // The text is handed over with its terminator counted.
    int n = 0;
    Place_Symbol_String(at.font, text + '\0', static_cast<int>(text.size()) + 1, at.t, 0.0, 1.0,
                        at.weight, at.x, y, 0.0, 0.0, kLeftAligned, 0, 0, 0, n);
    if (n <= 0) continue;
    if (placed.first == 0) placed.first = n;
    placed.last = n;
    double width = 0, height = 0, px = 0, py = 0, pz = 0;
    Symbol_Text_Extent(n, 0, width, height, px, py, pz);
    placed.widest = std::max(placed.widest, width);
  }
  return true;
}

// Moves symbol k by (dx, dy); its extents are measured again when it is
// drawn.
void shiftSymbol(int k, double dx, double dy) {
  Load_Symbol(k);
  Symbol_Record& r = Current.symbol.rec;
  r.setDbl(yv::symbol::kPosition, r.dbl(yv::symbol::kPosition) + dx);
  r.setDbl(yv::symbol::kPosition + 2, r.dbl(yv::symbol::kPosition + 2) + dy);
  r.resetExtents(yv::symbol::kExtents);
  Put_Symbol(k);
}

// The frame around the placed lines, moved with them by the placement of
// the text-page mode word; with the background switch the background over
// it; then the lines drawn over that.
void frameLines(const Page_Rect& page, const Placed_Lines& placed, double firstY, double t,
                int placement, bool background, int colour) {
  Page_Frame frame = yv::text_page::pageFrame(page, placed.widest, firstY, t);
  const yv::text_page::Page_Shift shift =
      yv::text_page::placementShift(placement, page, frame, placed.widest, t);
  if (shift.dx != 0.0 || shift.dy != 0.0) {
    for (int k = placed.first; k >= 1 && k <= placed.last; ++k) shiftSymbol(k, shift.dx, shift.dy);
    frame.x += shift.dx;
    frame.y += shift.dy;
  }
  if (background) {
    int n = 0;
    Draw_Text_Page_Background(frame, colour, n);
  }
  if (placed.first < 1) return;
  int interrupt = 0;
  Draw_Symbol_Range(placed.first, placed.last, interrupt);
}

void refuse(bool modeOn, const std::string& name) {
  if (!modeOn) return;
  Show_Message_Text(kShowName, name, static_cast<int>(name.size()));
  Show_Message(kTooLarge);
  Show_Message(kTooLargeToo);
}

}  // namespace

void Text_Page_Font_Name(int index, std::string& name) {
  if (index < 1 || index > static_cast<int>(kFonts.size())) index = 1;
  if (name.size() < static_cast<std::size_t>(kNameChars)) name.resize(kNameChars, ' ');
  yv::assignPadded(name, kFonts[static_cast<std::size_t>(index - 1)]);
}

void Set_Text_Page_Pen(int penIndex, int keepStroke, double& stroke, int colourIndex, int& colour) {
  const int pen = penIndex - kFirstPenIndex;
  if (pen >= 0 && pen < static_cast<int>(kPens.size())) {
    Set_Pen_By_Index(kPens[static_cast<std::size_t>(pen)].pen);
    if (keepStroke == 0) stroke = kPens[static_cast<std::size_t>(pen)].stroke;
  }
  const int c = colourIndex - kFirstColourIndex;
  if (c >= 0 && c < static_cast<int>(kColours.size()))
    colour = kColours[static_cast<std::size_t>(c)];
}

void Show_Text_Page(int unit, int lines, int widest, const std::string& name, int& result) {
  result = 0;
  const Text_Page_Settings_Record& s = Text_Page_Settings;
  // A text the slide show shows (a picture's, which comes through the link
  // display and its page mode) is laid out over the view with the show's
  // frame setting: the stored page is no part of the show.
  const bool slideText = Slideshow_Player_Active() != 0 && (s.mode == 0 || s.mode == kLinkPageMode);
  const bool modeOn = s.mode != 0 && !slideText;
  bool framed = true, background = false;
  if (modeOn) {
    background = yv::text_page::backgroundSwitch(s.mode) != 0;
  } else if (slideText) {
    framed = Slide_Frame_Setting != 0;
    background = true;
  } else {
    return;
  }
  if (lines > kPageMostLines || widest > kPageMostColumns) {
    refuse(modeOn, std::string(yv::trimmedRight(name)));
    result = 1;
    return;
  }
  const int u = unit < 0 ? -unit : unit;
  Page_Scope scope;
  std::string font(kNameChars, ' ');
  Page_Rect page;
  if (!modeOn || s.fromView != 0) {
    Text_Page_Font_Name(1, font);
    page = currentView();
  } else {
    Text_Page_Font_Name(s.font, font);
    page = storedPage();
  }
  double rows = pageRows(lines, framed, background);
  if (modeOn && s.lineScale > 0.0) rows /= s.lineScale;
  const double h = (page.top - page.bottom) / rows;
  const double t = 0.75 * h;
  const bool both = framed && background;
  const double x = page.left + (both ? 0.75 : 0.5) * h;
  const double y = page.top - (rows - lines) * h;

  Set_Pen_By_Index(both ? kFramedPen : kPlainPen);
  double stroke = 0.0;
  int colour = yv::text_page::kNoBackgroundColour;
  Set_Text_Page_Pen(s.pen, s.keepStroke, stroke, s.background, colour);
  Set_Pen_Style_Word(s.style != 0 ? kStyleWord : 0);
  const Line_Layout layout{font, x, y, h, t, s.heavy != 0 ? 1.0 : 0.0};
  const int placement = modeOn ? yv::text_page::placement(s.mode) : 0;
  // The lines are drawn as they are placed unless they wait for the frame:
  // with the background, with the justification setting 1, or when the
  // placement moves them (drawn where they stood, they would be seen twice).
  const bool wait =
      framed && (background || s.justification == 1 || yv::text_page::placementMoves(placement));
  Placed_Lines placed;
  {
    std::optional<Undrawn> undrawn;
    if (wait) undrawn.emplace();
    // A read error ends the page as its end does; the dialog is not asked
    // for.
    if (!placeLines(u, lines, layout, placed)) return;
  }
  if (framed) frameLines(page, placed, y, t, placement, background, colour);
  result = 1;
}
