// Fonts of the bars, text measuring, message texts and display queries.
#include "gui/gui_fonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "console/messages.h"
#include "gui/main_window.h"
#include "gui/toolkit_handles.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Gui_Fonts, guiFonts);

namespace {

// In the order of GuiFont: the first three fonts are bold (700), the status box font is of normal
// weight (400).
constexpr int kWeights[kGuiFontCount] = {700, 700, 700, 400};
constexpr int kMessageLength = 72;
std::vector<std::string> g_penNumbers;

pl::Hfont systemFont() { return pl::getStockObject(pl::StockObject::SystemFont); }

// Measures whichever font is selected in gxTextDC, so the caller selects f.font first. Without a
// device context, or when the query fails, the fields keep their values.
void readMetrics(Gui_Font_Record& f) {
  pl::TextMetrics tm;
  if (gxTextDC && pl::textMetrics(gxTextDC, tm)) {
    f.averageWidth = tm.aveCharWidth;
    f.textHeight = tm.height;
  }
}

std::string trimmedMessage(int n) {
  // The text is handed over as 72 blanks to be filled in, and the blanks left at the end are cut:
  // a last non-blank at position 4 gives 5 characters, and an all-blank message gives an empty
  // text.
  std::string text(kMessageLength, ' ');
  Message_Text(n, text);
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

bool guiInitLcv() {
  if (guiFonts.done) return true;
  int logPixelsY = pl::getDeviceCaps(gxTextDC, pl::DeviceCap::LogPixelsY);
  // Falls back to 96 dots per inch when the device gives no usable value, which would otherwise
  // make the height 0.
  if (logPixelsY <= 0) logPixelsY = 96;
  // A negative height asks for the height of the characters without internal leading. At 96 dots
  // per inch, 8 points give 8 * 96 / 72 = 10.67, rounded to 11, so the height is -11.
  int height = -static_cast<int>(std::lround(kGuiFontPoints * logPixelsY / 72.0));
  for (int i = 0; i < kGuiFontCount; ++i) {
    Gui_Font_Record& f = guiFonts.font[i];
    pl::LogFont lf;
    lf.height = height;
    lf.weight = kWeights[i];
    lf.faceName = kGuiFontFace;
    pl::Hfont font = pl::createFont(lf);
    // Noted before the fallback is put in, so that guiFreeFonts deletes the fonts made here and
    // leaves the stock system font alone.
    f.created = font != 0;
    f.font = font ? font : systemFont();
    if (!gxTextDC || pl::selectObject(gxTextDC, f.font) == 0)
      trcPrintf(i < 3 ? "guiInitLcv> 1 SelectObject error\n"
                      : "guiInitLcv> 2 SelectObject error\n");
    readMetrics(f);
  }
  // A text height of 13 gives (13 + 1) * 3 = 42 pixels.
  guiFonts.threeLineHeight = (guiFonts.font[kTextWindowFont].textHeight + 1) * 3;
  // Puts the system font back, because a font must not be deleted while it is selected in a device
  // context.
  if (!gxTextDC || pl::selectObject(gxTextDC, systemFont()) == 0)
    trcPrintf("guiInitLcv> 3 SelectObject error\n");
  guiFonts.barsTopOffset = 0;
  guiFonts.done = 1;
  return true;
}

void guiFreeFonts() {
  for (Gui_Font_Record& f : guiFonts.font) {
    if (f.created && f.font) pl::deleteObject(f.font);
  }
  // Clears done as well, so a later guiInitLcv creates the fonts again.
  guiFonts = Gui_Fonts{};
  g_penNumbers.clear();
}

int guiTextHeight() { return guiFonts.font[kMenuToolbarFont].textHeight; }

int gxStrLen(GxObject font, const std::string& text) {
  pl::Hgdiobj previous = pl::selectObject(gxTextDC, font);
  if (previous == 0) trcPrintf("gxStrLen> SelectObject error\n");
  pl::Size size;
  pl::textExtent(gxTextDC, text, size);
  // The tab allowance is added to the measured width: two tabs add 50 pixels.
  int width = size.width + kTabWidth * static_cast<int>(std::count(text.begin(), text.end(), '\t'));
  // The earlier font is selected again, so measuring leaves the device context as it was.
  if (previous == 0 || pl::selectObject(gxTextDC, previous) == 0)
    trcPrintf("gxStrLen> SelectObject error\n");
  return width;
}

int gxStrLenN(GxObject font, const std::string& text, int n) {
  pl::Hgdiobj previous = pl::selectObject(gxTextDC, font);
  pl::Size size;
  // A negative n measures nothing, and an n beyond the end measures the whole text.
  std::size_t count = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(text.size())));
  pl::textExtent(gxTextDC, std::string_view(text).substr(0, count), size);
  if (previous) pl::selectObject(gxTextDC, previous);
  return size.width;
}

void gxSetWindowTitle(int index, const std::string& text) {
  if (!gxToolkitUp) return;
  pl::setWindowText(yv::entryWindow(index), text);
}

void gxInitPenNumberTexts() {
  if (!g_penNumbers.empty()) return;
  for (int i = 0; i < kPenNumberTexts; ++i) g_penNumbers.push_back(std::to_string(i));
}

const std::string& gxPenNumberText(int n) {
  static const std::string none;
  // The limit is the filled size, so before gxInitPenNumberTexts every number gives the empty
  // text. A returned reference to a filled text ends with guiFreeFonts, which clears the list.
  if (n < 0 || n >= static_cast<int>(g_penNumbers.size())) return none;
  return g_penNumbers[static_cast<std::size_t>(n)];
}

const char* gxMessageText(int n) {
  static std::string buffer;
  buffer = trimmedMessage(n);
  return buffer.c_str();
}

const char* guiLabelText(int n) {
  static std::string buffer;
  buffer = trimmedMessage(n);
  return buffer.c_str();
}

const char* gxDialogTitleText(int n) {
  static std::string buffer;
  buffer = trimmedMessage(n);
  return buffer.c_str();
}

bool gxScreenIs640() { return pl::systemMetric(pl::Metric::screenWidth) == 640; }
int gxCaptionHeight() { return pl::systemMetric(pl::Metric::captionHeight); }

void gxIconSize(int& w, int& h) {
  w = pl::systemMetric(pl::Metric::iconWidth);
  h = pl::systemMetric(pl::Metric::iconHeight);
}

void gxDrawingWindowOrigin(int& x, int& y) {
  pl::Rect r = pl::windowRect(yv::toWindow(gxDrawingWindowHandle()));
  x = r.left;
  y = r.top;
}

void gxDrawingWindowSize(int& w, int& h) {
  pl::Rect r = pl::windowRect(yv::toWindow(gxDrawingWindowHandle()));
  w = r.width();
  h = r.height();
}

void gxCursorPosition(int& x, int& y) {
  pl::Point p = pl::cursorPosition();
  x = p.x;
  y = p.y;
}

void gxSetCursorPos(int x, int y) { pl::setCursorPosition(pl::Point{x, y}); }

// The width in millimetres, the partner of gxScreenPixels: 1920 pixels over 480 millimetres make 4
// pixels per millimetre.
double gxScreenMillimetres() { return pl::getDeviceCaps(gxTextDC, pl::DeviceCap::HorzSize); }

double gxScreenPixels() { return pl::getDeviceCaps(gxTextDC, pl::DeviceCap::HorzRes); }
