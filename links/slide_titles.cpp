// The temporary title of a slide and the caption of a picture a link
// shows: placed as symbols, drawn, and taken out of the drawing again at
// once, outside the undo journal, so that they are only seen on screen.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_file_display.h"
#include "database/text_page_background.h"
#include "database/text_page_frame.h"
#include "files/drawing_mark.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/world_coordinates.h"
#include "links/bitmap_symbols.h"
#include "links/slide_pictures.h"
#include "links/slideshow_state.h"
#include "shell/path_services.h"
#include "symbols/standard_fonts.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_placement.h"
#include "symbols/symbol_text_queries.h"

namespace {

constexpr int kFramedPen = 26, kPlainPen = 60;  // with and without the box
constexpr int kPenStyleWord = 3;                // the caption's pen-style flag
constexpr int kCentred = 0;                     // justification: centred on x
constexpr double kUnitsPerView = 30.0;          // text rows in the view's height
constexpr double kTextOfUnit = 0.75;
constexpr double kScaleUnits = 100.0;  // world units of one symbol scale unit
constexpr int kTextChars = 256;
const char* const kTitleFont = "CENTURYS.SYM";

// The journal words Keep_Journal_Switch puts aside.
struct Kept_Journal {
  int journalSwitch = 0, off = 0;
};
Kept_Journal g_keptJournal;

// Everything placed while it lives is taken out of the drawing again; the
// journal hears nothing of it and the attributes come back.
class Temporary_Symbols {
 public:
  Temporary_Symbols() {
    Keep_Journal_Switch(1);
    Journal.off = 1;
    Set_Drawing_Mark(mark_);
  }
  ~Temporary_Symbols() {
    Remove_Entities_Since_Mark(mark_);
    Restore_Attributes();
    Keep_Journal_Switch(2);
  }
  Temporary_Symbols(const Temporary_Symbols&) = delete;
  Temporary_Symbols& operator=(const Temporary_Symbols&) = delete;

 private:
  Drawing_Mark_Record mark_;
};

struct World_Box {
  double left = 0, bottom = 0, right = 0, top = 0;
};

// Pen indices count from 0: index p - 1 draws in pen p's colour.
void usePen(int pen) { Set_Pen_By_Index(pen - 1); }

World_Box viewBox() {
  int w = 0, h = 0;
  Get_View_Rect(w, h);
  World_Box b;
  Device_To_World(0, 0, b.left, b.bottom);
  Device_To_World(w, h, b.right, b.top);
  return b;
}

// The name of the picture as the title shows it: with its folder ("FOLDER
// - NAME") or alone, without its extension.
std::string pictureText(const std::string& picture, bool withFolder) {
  std::string text(kTextChars, ' ');
  if (withFolder) {
    Folder_And_Name(yv::usedText(picture), text);
  } else {
    File_Name_Part(yv::usedText(picture), text);
  }
  return yv::usedText(text);
}

// How a title or caption is laid out: the text centred on x with its base
// line at y, in the font at height t.
struct Title_Layout {
  std::string text, font;
  double x = 0, y = 0, t = 0;
  bool boxed = false;
  double slant = 0.0;
  int boxColour = yv::text_page::kNoBackgroundColour;
};

// Places the title (and its box below it), draws them, box first.
void drawTitle(const Title_Layout& l) {
  int n = 0;
  const std::string text = l.text + '\0';
  Place_Symbol_String(l.font, text, static_cast<int>(text.size()), l.t, 0.0, 1.0, l.slant, l.x, l.y,
                      0.0, 0.0, kCentred, 0, 0, 0, n);
  if (n <= 0) return;
  int first = n;
  if (l.boxed) {
    double width = 0, height = 0, px = 0, py = 0, pz = 0;
    Symbol_Text_Extent(n, 0, width, height, px, py, pz);
    // The box reaches one text height beyond each end and from half a text
    // height below the base line to a quarter above the letters.
    const double boxWidth = 2.0 * l.t + width;
    const yv::text_page::Page_Frame frame{l.x - boxWidth * 0.5, l.y - 0.5 * l.t,
                                          boxWidth / kScaleUnits, 1.75 * l.t / kScaleUnits};
    int box = 0;
    Draw_Text_Page_Background(frame, l.boxColour, box);
    if (box > 0) {
      int interrupt = 0;
      Draw_Symbol_Range(box, box, interrupt);
    }
  }
  int interrupt = 0;
  Draw_Symbol_Range(first, n, interrupt);
}

// The box of the picture a link shows (its bitmap symbol), false when no
// picture is shown.
bool shownPictureBox(World_Box& b) {
  const int n = Bitmap_Display_Mode_Word.shownPicture;
  if (n <= 0) return false;
  Load_Symbol(n);
  const Symbol_Record& r = Current.symbol.rec;
  namespace sym = yv::symbol;
  const double x = r.dbl(sym::kPosition), y = r.dbl(sym::kPosition + 2);
  const double w = r.dbl(sym::kHeight), h = r.dbl(sym::kWidthRatio);
  b = {std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
  return b.right > b.left && b.top > b.bottom;
}

}  // namespace

void Keep_Journal_Switch(int mode) {
  if (mode == 1) {
    g_keptJournal = {Journal.journalSwitch, Journal.off};
    return;
  }
  Journal.journalSwitch = g_keptJournal.journalSwitch;
  Journal.off = g_keptJournal.off;
}

void Draw_Slide_Title(const std::string& picture) {
  const Slideshow_State_Record& s = Slideshow_State;
  if (s.pictureTitle == 0) return;
  Temporary_Symbols scope;
  Title_Layout l;
  l.text = pictureText(picture, s.titleWithFolder != 0);
  const std::string prefix = yv::usedText(s.prefix);
  if (!prefix.empty()) l.text = prefix + " " + l.text;
  if (l.text.empty()) return;
  l.font = kTitleFont;
  l.boxed = s.titleBox != 0;
  const World_Box v = viewBox();
  const double u = (v.top - v.bottom) / kUnitsPerView;
  l.x = v.left + s.pictureOffsetX;
  l.y = v.top - u * (l.boxed ? 1.25 : 1.0);
  l.t = kTextOfUnit * u;
  Set_Pen_Style_Word(0);
  usePen(l.boxed ? kFramedPen : kPlainPen);
  drawTitle(l);
}

void Draw_Picture_Caption(const std::string& picture, int folderFlag) {
  const Picture_Caption_Settings_Record& c = Picture_Caption_Settings;
  // Without its box a caption is drawn only while the text switch is off.
  if (c.box == 0 && c.textOn == 1) return;
  World_Box box;
  if (!shownPictureBox(box)) return;
  const double left = box.left, bottom = box.bottom, right = box.right, top = box.top;
  Temporary_Symbols scope;
  Title_Layout l;
  l.text = pictureText(picture, folderFlag != 0);
  if (l.text.empty()) return;
  l.font = std::string(yv::standardFontName(c.font));
  l.boxed = c.box != 0;
  const double divisor = c.sizeDivisor > 0.0 ? c.sizeDivisor : 1.0;
  const double u = (top - bottom) / (kUnitsPerView / divisor);
  l.x = (left + right) * 0.5;
  if (c.position == 1) {
    l.y = top - u * (l.boxed ? 1.25 : 1.0);
  } else {
    l.y = bottom + u * (l.boxed ? 0.75 : 0.5);
  }
  l.t = kTextOfUnit * u;
  Set_Pen_Style_Word(c.penStyle != 0 ? kPenStyleWord : 0);
  usePen(l.boxed ? kFramedPen : kPlainPen);
  double stroke = c.shadow[0];
  int colour = yv::text_page::kNoBackgroundColour;
  // A style above 1 makes its pen current (and its stroke, unless the
  // settings keep theirs); a colour mode above 1 colours the box.
  Set_Text_Page_Pen(c.style, c.keepShadow, stroke, c.colourMode, colour);
  l.slant = c.slant != 0 ? 1.0 : 0.0;
  l.boxColour = colour;
  drawTitle(l);
}
