/*
 * Shows picture files in the boxes of bitmap symbols and manages the decoded pictures kept with
 * them. A pass over a range of symbols calls Draw_Link_Bitmap_Symbol, which finds the file,
 * measures it, chooses a reduction, paints the shadow and then draws the picture over it. The work
 * is done on the shared record in Current.symbol: changes last only once Put_Symbol stores them,
 * and after another symbol has been loaded the first must be loaded again. The display record
 * holds the mode and the requests for a later reload, while g_shadow carries the shadow from the
 * draw to the background fill.
 */
#include "links/bitmap_symbols.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "attributes/nga.h"
#include "base/engine_reset.h"
#include "console/drawing_counts.h"
#include "console/point_input_loop_state.h"
#include "console/prompt_line.h"
#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/extents.h"
#include "database/journal.h"
#include "database/packed_pairs.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/visibility.h"
#include "display/regeneration.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "geometry/drawing_scale.h"
#include "graphics/device_primitives.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "graphics/picture_cache.h"
#include "graphics/picture_output.h"
#include "graphics/redraw_timing.h"
#include "graphics/rotated_box.h"
#include "graphics/screen_fonts.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "links/hot_link_mode.h"
#include "links/picture_media.h"
#include "links/pictures.h"
#include "output/bitmap_entities.h"
#include "shell/text_slots.h"

YV_ENGINE_RECORD(Bitmap_Display_Mode_Record, Bitmap_Display_Mode_Word);

namespace {
namespace sym = yv::symbol;
using namespace yv::bitmap_symbols;

constexpr int kNoWord = 0;
constexpr int kFirstShadowWord = 1000000;
constexpr int kMinimumLayout = 4;
constexpr double kMostDecodedPixels = 7260001.0;
constexpr int kShadowPen = 63, kSpareShadowPen = 62;
constexpr int kGreyChannel = 10101;  // one step of every channel of a decimal rrggbb colour
constexpr int kSolidFill = 1;
constexpr char kReplaceMark[] = "$$REPLACE$$";
constexpr std::size_t kReplaceMarkLength = 11;
constexpr int kLinkActionAttribute = 118, kLinkOptionAttribute = 117;
constexpr double kQuarterTurnDegrees = 90.0, kTurnTolerance = 0.5;

// The quarter turns of a symbol whose direction is a quarter turn (an
// image placed turned by 90, 180 or 270 degrees), else 0: its picture is
// shown turned in its box.
int quarterTurnsOf(const Symbol_Record& r) {
  double cosine = 1, sine = 0;
  Unpack_Scale_Pair(r.w[sym::kDirection], cosine, sine);
  const double degrees = std::atan2(sine, cosine) * 180.0 / M_PI;
  const double turns = std::round(degrees / kQuarterTurnDegrees);
  // A direction of 90.3 degrees still counts as one quarter turn; 92 degrees gives 0 and the
  // picture is shown unturned.
  if (std::abs(degrees - turns * kQuarterTurnDegrees) > kTurnTolerance) return 0;
  // Brings negative turns into 0 to 3: -90 degrees is -1 turn, and (-1 + 4) % 4 = 3.
  return (static_cast<int>(turns) % 4 + 4) % 4;
}
constexpr char kZoomToPictureAction[] = "GO_ZOOM_SYM_BITMAP_ONLY";
constexpr char kZoomToPictureOption[] = "5";
constexpr int kMediaAttribute = 1;
constexpr int kRegenerateAll = 1;

// The reduction that leaves about one picture pixel to a screen pixel.
struct Ratio_Step {
  double above;
  int reduction;
};
// Must stay ordered from coarse to fine, since the first step exceeded is taken: a ratio of 5
// passes over 14.2 and 7.2, exceeds 3.2 and gives reduction 4.
constexpr std::array<Ratio_Step, 4> kRatioSteps = {{{14.2, 16}, {7.2, 8}, {3.2, 4}, {1.8, 2}}};

// The album layouts show the album's own link pictures.
struct Album_Name {
  const char* from;
  const char* to;
};
constexpr std::array<Album_Name, 2> kAlbumNames = {
    {{"GO2BASEU", "LIFE_2BU"}, {"HOTLINKU", "LIFE_LIU"}}};

Bitmap_Display_Mode_Record& display() { return Bitmap_Display_Mode_Word; }
// The shadow of the symbol being drawn.
Bitmap_Shadow g_shadow;
YV_ENGINE_RESET_HOOK([] { g_shadow = {}; });

// The length stays the same, so a position found in the result also holds in the original text.
// The unsigned char parameter matters because toupper is undefined for negative values.
std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Removes blanks only, at both ends; text made up of blanks becomes empty, which the draw takes as
// having no file.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The box of the loaded bitmap symbol.
struct Box {
  double x, y, width, height;
};
// Reads whatever symbol is loaded, so the caller must have loaded the right one. Width and height
// may be negative.
Box loadedBox() {
  const Symbol_Record& r = Current.symbol.rec;
  return {r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), r.dbl(sym::kHeight),
          r.dbl(sym::kWidthRatio)};
}

void drawFrame() {
  const Box b = loadedBox();
  Draw_Rotated_Box(b.x, b.y, b.width, b.height, 0.0, 1.0, 0.0);
}

// The sign of the code word is ignored.
bool isBitmapSymbol(const Symbol_Record& r) {
  return std::abs(r.w[sym::kCode]) == sym::kBitmapCode;
}

// Touches only the record in memory; callers follow it with Put_Symbol.
void dropCachedPicture(Symbol_Record& r) { yv::deletePictureHandle(r.w[kCachedHandleWord]); }

// The last three digits hold the reduction: 2008 gives 8, while 2000 or 2017 gives 1 because 0 and
// 17 lie outside 1 to 16.
int cachedReduction(const Symbol_Record& r) {
  const int c = std::abs(r.w[kDecodeStyleWord]) % 1000;
  return c >= 1 && c <= kMostReduction ? c : 1;
}

// Keeps the thousands, which belong to something other than the reduction: 2008 with reduction 4
// becomes 2004.
void storeReduction(Symbol_Record& r, int reduction) {
  int& word = r.w[kDecodeStyleWord];
  word = word / 1000 * 1000 + reduction;
}

// The device rectangle (lower-left corner, size) of a box in drawing units.
struct Device_Box {
  int x, y, width, height;
};
// Converts two opposite corners and sorts them, so the size is never negative, whichever way the
// device axes run and whatever the sign of width or height.
Device_Box deviceBox(double x, double y, double width, double height) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  World_To_Device(x, y, x0, y0);
  World_To_Device(x + width, y + height, x1, y1);
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// The picture file of a symbol text in the album layouts.
std::string albumName(std::string name) {
  if (yv::toolbarLayout() < kMinimumLayout || !yv::albumDisplayOn()) return name;
  const std::string up = upper(name);
  for (const Album_Name& a : kAlbumNames) {
    const auto at = up.find(a.from);
    if (at == std::string::npos) continue;
    // The position comes from the upper-case copy but applies to the name itself, so the rest of
    // the name keeps its case. Only the first matching table entry is replaced.
    name.replace(at, std::char_traits<char>::length(a.from), a.to);
    break;
  }
  return name;
}

// Kind code 45: bitmap symbols (code 5 leaves them out).
constexpr int kBitmapKind = 45;
bool symbolShown(int n) { return Is_Entity_Hidden(kBitmapKind, n) == 0; }

// The first visible bitmap symbol other than n, with the text wanted when
// one has it.
int pictureToReplaceWith(int n, const std::string& wanted) {
  int first = 0, last = 0, any = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  // Wanted text that begins with ".JPG" holds an extension and no name, so the first visible
  // picture will do.
  const bool byName = upper(wanted).rfind(".JPG", 0) != 0;
  for (int m = first; m <= last; ++m) {
    if (m == n) continue;
    // Leaves another symbol in the shared record; the caller has to load its own again.
    Load_Symbol(m);
    if (!isBitmapSymbol(Current.symbol.rec) || !symbolShown(m)) continue;
    // Remembered as the fallback while the search for the wanted text goes on.
    if (any == 0) any = m;
    if (byName && trimmed(yv::symbolText(m)) == trimmed(wanted)) return m;
  }
  return any;
}

// A "$$REPLACE$$" symbol shows the shown picture; without one it becomes a
// link that zooms to its picture and takes the picture of another symbol.
// The file it shows, empty when there is none.
std::string replacementFile(int n, const std::string& text) {
  Bitmap_Display_Mode_Record& d = display();
  std::string file;
  if (d.shownPicture > 0) {
    file = yv::symbolText(d.shownPicture);
    Load_Symbol(n);
    // The decoded picture belongs to the file drawn before. When the file has changed it is
    // dropped, since a handle that is still set would be drawn again without reading the new file.
    if (file != d.lastShownFile) {
      dropCachedPicture(Current.symbol.rec);
      Put_Symbol(n);
    }
    d.lastShownFile = file;
    return file;
  }
  // The journal switch is read before the two attributes are written and set back afterwards, so
  // the caller finds it as it was.
  const int journal = Journal_Enabled();
  Put_NGA(yv::kSymbolClass, n, kLinkActionAttribute, kZoomToPictureAction,
          static_cast<int>(std::char_traits<char>::length(kZoomToPictureAction)));
  Put_NGA(yv::kSymbolClass, n, kLinkOptionAttribute, kZoomToPictureOption, 1);
  Set_Journal_Switch(journal);
  // The text after the mark names the wanted picture. Limiting the start to the text's size keeps
  // substr from throwing.
  const int chosen =
      pictureToReplaceWith(n, text.substr(std::min(text.size(), kReplaceMarkLength)));
  // The search has loaded other symbols, so n is brought back even when nothing was found. In that
  // case shownPicture stays 0 and the next draw searches again.
  Load_Symbol(n);
  if (chosen == 0) return {};
  d.shownPicture = chosen;
  file = yv::symbolText(chosen);
  std::string media;
  int length = 0;
  Get_NGA(yv::kSymbolClass, chosen, kMediaAttribute, media, length);
  // The media name is the attribute without its last two characters, and never shorter than
  // nothing.
  Set_Picture_Media_Names(media, std::max(0, length - 2));
  Load_Symbol(n);
  dropCachedPicture(Current.symbol.rec);
  Put_Symbol(n);
  return file;
}

// The picture of pw by ph pixels fitted into the box keeping its shape,
// centred.
void fitIntoBox(Box& b, double pw, double ph) {
  // Sizes of zero would divide by zero below, so the box is left as it is.
  if (pw <= 0.0 || ph <= 0.0 || b.width == 0.0 || b.height == 0.0) return;
  // True when the picture is taller in shape than the box, or within one percent of it. In a box
  // of 200 by 100, a picture of 100 by 100 gets width 100 and moves right by 50; one of 400 by 100
  // gets height 50 and moves up by 25.
  if (ph > pw * b.height / b.width * 0.99) {
    const double w = pw * b.height / ph;
    b.x += (b.width - w) / 2.0;
    b.width = w;
  } else {
    const double h = ph * b.width / pw;
    b.y += (b.height - h) / 2.0;
    b.height = h;
  }
}

// The picture's size in pixels: kept in the symbol once measured. A file
// that is found but is no picture is named (message 620).
bool pixelSize(const std::string& file, Symbol_Record& r, double& pw, double& ph) {
  pw = r.dbl(sym::kPixelSizes);
  ph = r.dbl(sym::kPixelSizes + 2);
  // The stored size counts only while a decoded picture is held. Without one the file is measured
  // again, so a changed file gets its new size.
  if (r.w[kCachedHandleWord] != 0 && pw > 0.0 && ph > 0.0) return true;
  int w = 0, h = 0, status = yv::pictures::kNotFound;
  Load_Bitmap_File(file, w, h, status);
  if (status == yv::pictures::kNotAPicture)
    Prompt_Message_Text(kPictureNotShown, file, static_cast<int>(file.size()));
  if (status != yv::pictures::kLoaded) return false;
  pw = w;
  ph = h;
  // Written to the record in memory; the draw stores it with its next Put_Symbol.
  r.setDbl(sym::kPixelSizes, pw);
  r.setDbl(sym::kPixelSizes + 2, ph);
  return true;
}

// Reference scale / current scale: a drawing rescaled since the display
// started shows its pictures at the size they had.
double stretchFactor() {
  const double base = Drawing_Scale_Common.baseScale;
  const double reference = display().referenceScale != 0.0 ? display().referenceScale : base;
  // With reference 100 and a base scale now 50 the factor is 2. No reference, or a base of 0,
  // gives 1.
  return base != 0.0 ? reference / base : 1.0;
}

// Finds the extension anywhere in the name, in either case, not just at its end.
bool nameIsJpeg(const std::string& name) {
  const std::string up = upper(name);
  return up.find(".JPG") != std::string::npos || up.find(".JPEG") != std::string::npos;
}

}  // namespace

// Packs three numbers in decimal: 31515485 gives grey (31 - 1) * 0.01 = 0.30, dx (515 - 500) *
// 0.01 = 0.15 and dy (485 - 500) * 0.01 = -0.15. Smaller words return the default, with the shadow
// off.
Bitmap_Shadow Decode_Bitmap_Shadow(int word) {
  Bitmap_Shadow s;
  if (word < kFirstShadowWord) return s;
  s.on = true;
  s.grey = (word / 1000000 - 1) * 0.01;
  s.dx = ((word % 1000000) / 1000 - 500) * 0.01;
  s.dy = (word % 1000 - 500) * 0.01;
  return s;
}

void Set_Bitmap_Display_Mode(int mode) {
  if (mode != kToggle) {
    display().mode = mode;
    return;
  }
  if (display().mode == 0) return;
  // Mode 2 becomes 1, and any other mode that is not 0 becomes 2. Only this path redraws; setting
  // a mode directly leaves that to the caller.
  display().mode = display().mode == kPicturesDrawn ? 1 : kPicturesDrawn;
  int timed = 0;
  redraw_timed(timed);
}

void Set_Hot_Link_Mode(int mode) { Set_Bitmap_Display_Mode(mode); }

void Start_Bitmap_Link_Display() {
  display().referenceScale = Drawing_Scale_Common.baseScale;
  display().mode = kPicturesDrawn;
}

void Show_Loaded_Bitmap_Pictures() {
  if (display().mode != 0) return;
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  for (int n = first; n <= last; ++n) {
    Load_Symbol(n);
    if (!isBitmapSymbol(Current.symbol.rec)) continue;
    Start_Bitmap_Link_Display();
    // One bitmap symbol is enough to start the display, so the search stops there.
    return;
  }
}

// A scale of 0 gives 0 instead of a division by zero; Choose_Bitmap_Reduction takes that as no
// usable screen width.
void Bitmap_Scale_Reciprocals(double& x, double& y) {
  x = View_Transform.xScale != 0.0 ? 1.0 / View_Transform.xScale : 0.0;
  y = View_Transform.yScale != 0.0 ? 1.0 / View_Transform.yScale : 0.0;
}

void Place_Bitmap_Symbol(double x, double y, double w, double h, double pw, double ph, int word,
                         int flags, int flags2, double angle, int extra) {
  (void)flags2;
  (void)extra;
  const std::string name =
      yv::textSlot(1).substr(0, static_cast<std::size_t>(std::max(0, yv::textSlotLength(1))));
  // With base scale 100 and drawing scale 50, a width of 10 becomes 20. The test for 0 guards the
  // division.
  if ((flags & kSizeAsGiven) == 0 && Drawing_Scale_Common.drawingScale != 0.0) {
    const double scale = Drawing_Scale_Common.baseScale / Drawing_Scale_Common.drawingScale;
    w *= scale;
    h *= scale;
  }
  int n = 0;
  Create_Bitmap_Symbol(n, name, x, y, w, h, pw, ph, angle, word, kNoWord, kNoWord, kNoWord);
  // When no symbol was created nothing is drawn and lastCreated keeps its former number.
  if (n <= 0) return;
  if ((flags & kNotDrawn) == 0) Draw_Link_Bitmap_Symbol(n);
  display().lastCreated = n;
}

void Choose_Bitmap_Reduction(const std::string& name, double width, double /*height*/, double pw,
                             double ph, int& r, int c, int& handle) {
  // The limit applies to the pixel count divided by s: 6000 by 5000 pixels is 30 million, which
  // passes 15 and 7.5 million and stops at 3.75 million with s = 8. It ends at 16 even if the
  // picture is still larger.
  int s = 1;
  while (pw * ph / s >= kMostDecodedPixels && s < kMostReduction) s *= 2;
  r = s;
  if (!nameIsJpeg(name)) return;
  const bool printing = yv::printerOutputOn();
  double perPixelX = 0.0, perPixelY = 0.0;
  Bitmap_Scale_Reciprocals(perPixelX, perPixelY);
  const double deviceWidth = perPixelX != 0.0 ? std::abs(width / perPixelX) : 0.0;
  if (deviceWidth > 0.00001 && !printing) {
    // Picture pixels per screen pixel. A box 10 units wide at 0.02 units per pixel covers 500
    // pixels, so a picture 4000 wide has ratio 8 and takes reduction 8. Printing skips this, so
    // the screen's coarseness does not reach the paper.
    const double ratio = pw / deviceWidth;
    for (const Ratio_Step& step : kRatioSteps) {
      if (ratio <= step.above) continue;
      r = step.reduction;
      break;
    }
    // The screen's choice may be coarser than the pixel limit demands, but never finer.
    r = std::max(r, s);
  }
  // Nothing to drop when no picture is held or it already has the right reduction. When printing,
  // a picture held at a reduction above 1 is dropped even if r is the same.
  if (handle == 0 || (r == c && !(printing && c > 1))) return;
  if (printing || display().reloadNow != 0) {
    yv::deletePictureHandle(handle);
    return;
  }
  // Decoding anew at every step of a zoom would stall it: the picture is
  // decoded once the user pauses.
  display().reloadPending = 1;
  // The handle is left alone, so the present draw still shows the picture decoded at the old
  // reduction.
  yv::requestDeferredRedraw();
}

void Fill_Bitmap_Background(double x, double y, double width, double height) {
  // Relies on Draw_Link_Bitmap_Symbol having decoded the shadow of this symbol beforehand.
  if (!g_shadow.on) return;
  // Pens count from 1, the device's pen indexes from 0.
  const int pen = Pen_State.currentPen == kShadowPen - 1 ? kSpareShadowPen : kShadowPen;
  const int savedPen = Pen_State.currentPen;
  // The shadow borrows a pen from the table, so that pen's colour is kept for putting back.
  int saved = Pen_Colour_Table.colour[pen - 1];
  // Grey 0.30 gives 0.30 * 99 = 29.7, cut to 29, and 29 * 10101 = 292929, the same value in each
  // channel.
  int grey = static_cast<int>(g_shadow.grey * 99) * kGreyChannel;
  Define_Pen_Colour(pen, grey);
  Set_Pen_By_Index(pen - 1);
  // The offsets are fractions of the box: dx 0.15 moves the shadow of a box 200 wide by 30 units.
  const Device_Box d = deviceBox(x + g_shadow.dx * width, y + g_shadow.dy * height, width, height);
  const int xs[4] = {d.x, d.x + d.width, d.x + d.width, d.x};
  const int ys[4] = {d.y, d.y, d.y + d.height, d.y + d.height};
  fill_polygon(4, xs, ys, kSolidFill);
  // Without this, whatever is drawn next in the borrowed pen would come out grey. The colour goes
  // back first, then the pen that was current.
  Define_Pen_Colour(pen, saved);
  Set_Pen_By_Index(savedPen);
}

void Draw_Bitmap_Symbol_File(const std::string& name, double x, double y, double width,
                             double height, double /*pw*/, double /*ph*/, int /*flag*/) {
  const std::string file = Resolve_Picture_File(name);
  if (file.empty()) return;
  if (yv::svgOutputOn()) {
    const Device_Box d = deviceBox(x, y, width, height);
    yv::drawPictureFileSvg(file.c_str(), d.x, d.y, d.width, d.height);
    return;
  }
  int status = 0;
  // A negative size means the box runs left or down from its point: x 10 with width -4 becomes x 6
  // with width 4.
  Show_Picture_At(file, std::min(x, x + width), std::min(y, y + height), std::abs(width),
                  std::abs(height), status);
}

bool Draw_Link_Bitmap_Symbol(int n) {
  Bitmap_Display_Mode_Record& d = display();
  d.used = 1;
  // Leaves before loading the symbol, but after used is set, so used tells that a draw was asked
  // for and drawn that a symbol got as far as its picture.
  if (d.mode < kPicturesDrawn) return false;
  Load_Symbol(n);
  // Set anew for each symbol, so a shadow from the one before cannot carry over.
  g_shadow = Decode_Bitmap_Shadow(Current.symbol.rec.w[kShadowWord]);
  std::string text = trimmed(yv::symbolText(n));
  const bool replacing = text.rfind(kReplaceMark, 0) == 0;
  std::string file = replacing ? trimmed(replacementFile(n, text)) : albumName(text);
  // Finding a replacement file may have loaded other symbols. From here r is the shared record
  // itself, so no other symbol may be loaded before the Put_Symbol that ends each path.
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  if (file.empty()) return false;
  Box b = loadedBox();
  if (b.width == 0.0 || b.height == 0.0) return false;
  // The symbol's extents are its box, and the drawing's extents take it in.
  yv::setBitmapBoxExtents(r);
  double extents[6];
  // Six reals of two words each, so the third starts at word offset 4.
  for (int i = 0; i < 6; ++i) extents[i] = r.dbl(sym::kExtents + 2 * i);
  Merge_Model_Extents(extents);
  int onScreen = 1;
  // Printing skips this test, so pictures outside the screen window still reach the paper.
  if (!yv::printerOutputOn()) Point_On_Screen(extents, onScreen);
  if (onScreen == 0) {
    // Stores the extents set above although nothing is drawn; the other early exits after this
    // point store the record too.
    Put_Symbol(n);
    return false;
  }
  d.drawn = 1;
  if (!replacing) {
    b.width *= d.scaleFactor;
    b.height *= d.scaleFactor;
  }
  const int c = cachedReduction(r);
  double pw = 0.0, ph = 0.0;
  if (!pixelSize(file, r, pw, ph)) {
    Put_Symbol(n);
    return false;
  }
  // Needs the measured pixel size, so it cannot come earlier.
  if (replacing) fitIntoBox(b, pw, ph);
  // Only width and height are multiplied, so the picture grows or shrinks from the corner at b.x,
  // b.y.
  const double stretch = stretchFactor();
  b.width *= stretch;
  b.height *= stretch;
  const Box shown{std::min(b.x, b.x + b.width), std::min(b.y, b.y + b.height), std::abs(b.width),
                  std::abs(b.height)};
  // SVG output goes straight from the file, so no reduction is chosen and no decoded picture is
  // kept.
  if (yv::svgOutputOn()) {
    Put_Symbol(n);
    Fill_Bitmap_Background(shown.x, shown.y, shown.width, shown.height);
    Draw_Bitmap_Symbol_File(file, shown.x, shown.y, shown.width, shown.height, pw, ph, 0);
    return true;
  }
  const std::string path = Resolve_Picture_File(file);
  if (path.empty()) {
    Put_Symbol(n);
    return false;
  }
  const std::string up = upper(path);
  Set_Text_Slot(1, up, static_cast<int>(up.size()));
  int reduction = 1;
  // Receives the handle word by reference and may delete the cached picture, so whether a picture
  // must be loaded is decided only after it.
  Choose_Bitmap_Reduction(path, shown.width, shown.height, pw, ph, reduction, c,
                          r.w[kCachedHandleWord]);
  Fill_Bitmap_Background(shown.x, shown.y, shown.width, shown.height);
  int& handle = r.w[kCachedHandleWord];
  const bool loading = handle == 0;
  // The draw call below is given no turn, so a turned picture is decoded here with its quarter
  // turns and passed on by its handle.
  if (loading && quarterTurnsOf(r) != 0)
    handle = yv::cachePicture(path, reduction, quarterTurnsOf(r));
  int width = 0, height = 0;
  imgDrawBitmapEntity(shown.x, shown.y, shown.x, shown.y, shown.width, shown.height, shown.width,
                      shown.height, width, height, handle, kNoWord, kNoWord, get_current_viewport(),
                      reduction);
  // Still no handle after the draw call means the picture could not be decoded. The user is told
  // the file, and false lets Draw_Bitmap_Symbol draw the frame.
  if (handle == 0) {
    Put_Symbol(n);
    Prompt_Message_Text(kPictureNotShown, file, static_cast<int>(file.size()));
    return false;
  }
  // Stored only for a picture decoded just now. One left waiting for a later reload keeps the
  // reduction it really has, which the next draw compares as c.
  if (loading) storeReduction(r, reduction);
  Put_Symbol(n);
  return true;
}

void Show_Bitmap_Symbols_In_Range(int first, int last) {
  std::string layer = "F_BITMAP";
  // Done before the mode test, so the layer is set even when no pictures are drawn.
  if (Layer_Number_Of(layer) > 0) Set_Layer_State_By_Name(layer, 1);
  if (display().mode != kPicturesDrawn) return;
  // Signs and order do not matter: 40 and -10 give 10 to 40, cut off at the highest symbol in the
  // drawing.
  const int from = std::max(1, std::min(std::abs(first), std::abs(last)));
  const int to =
      std::min(std::max(std::abs(first), std::abs(last)), Drawing_Counts.highest(yv::kSymbolClass));
  for (int n = from; n <= to; ++n) {
    // Put back for each symbol and once more after the loop, so a scale left by an animation does
    // not affect this pass.
    display().scaleFactor = 1.0;
    Load_Symbol(n);
    Symbol_Record& r = Current.symbol.rec;
    if (!isBitmapSymbol(r)) continue;
    if (!symbolShown(n)) {
      // Its picture goes with it: switched on again, it is read afresh.
      if (r.w[kCachedHandleWord] != 0) {
        dropCachedPicture(r);
        Put_Symbol(n);
      }
      continue;
    }
    Draw_Link_Bitmap_Symbol(n);
  }
  display().scaleFactor = 1.0;
}

void Refresh_Bitmap_Symbols(int first, int last) { Show_Bitmap_Symbols_In_Range(first, last); }

void Draw_Bitmap_Symbol(int n) {
  // With pictures off the draw returns before loading n, so the frame relies on the caller having
  // loaded that symbol.
  if (!Draw_Link_Bitmap_Symbol(n)) drawFrame();
}

void Reload_Bitmap_Symbols(int redrawAll, int noRedraw) {
  int first = 0, last = 0;
  Kind_Number_Range(yv::kSymbolClass, first, last);
  for (int n = first; n <= last; ++n) {
    Load_Symbol(n);
    if (!isBitmapSymbol(Current.symbol.rec)) continue;
    // Comes before the visibility test, so hidden symbols lose their cached picture as well and
    // read the file anew when next drawn.
    dropCachedPicture(Current.symbol.rec);
    Put_Symbol(n);
    if (!symbolShown(n) || noRedraw != 0) continue;
    if (redrawAll != 0) Symbol_Operation(n, yv::entity_mode::kErase);
    Symbol_Operation(n, yv::entity_mode::kShow);
  }
  // Runs once, after the loop has dropped the old pictures, so the regeneration works from freshly
  // read files.
  if (redrawAll != 0) Regenerate_Display(kRegenerateAll);
  flush_output();
}
