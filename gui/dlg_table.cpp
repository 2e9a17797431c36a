// The dialog table: rows, the dialog fonts and metric sets, conversions
// between base units and pixels, and the life cycle of a row.
#include "gui/dlg_table.h"

#include <algorithm>
#include <cstring>

#include "base/engine_reset.h"
#include "base/settings.h"
#include "console/messages.h"
#include "graphics/dialog_display.h"
#include "gui/bar_fields.h"
#include "gui/command_path.h"
#include "gui/control_ids.h"
#include "gui/dlg_events.h"
#include "gui/dlg_keyboard.h"
#include "gui/main_window.h"
#include "gui/modal_windows.h"
#include "gui/picture_areas.h"
#include "gui/toolkit_handles.h"
#include "gui/window_bitmaps.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/objects.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

// Keeps one row per dialog and turns dialog units into pixels with metrics measured from the
// dialog fonts. dlgInit must run first: it makes the fonts, measures them and sets the up flag,
// without which dlgCreate and dlgAttach answer kDlgNotUp. A create takes a row number, sizes and
// places the window and fills the row; dlgShow links a modal row to the dialog it covers, and
// dlgDestroy undoes that link before the row is released. The font records, the table and the
// current modal row are shared state, so the order of steps in these functions matters.
YV_ENGINE_RECORD(Dlg_Table, dlgTable);
YV_ENGINE_RECORD(Dlg_Fonts, dlgFonts);

namespace {

constexpr int kFontPoints = 8;
constexpr int kBoldWeight = 700;
constexpr int kPlainWeight = 400;
constexpr const char* kBoldFace = "MS Sans Serif";
constexpr const char* kFixedFace = "Courier";
// Window managers draw titles in a bold sans face of 8 points.
constexpr const char* kCaptionFace = "DejaVu Sans";
constexpr int kCaptionPoints = 8;
constexpr int kDefaultDpi = 96;
// How far below the cursor the bottom of a dialog placed at the cursor lies,
// in vertical base units (the frame height comes on top).
constexpr int kCursorDrop = 13;

struct Dialog_State {
  // The innermost shown modal row, -1 when there is none. Each modal row remembers the earlier
  // value in parentRow, which makes the chain.
  int current = -1;
  int fontMode = 0;
  // Says that fontMode is settled, so that dlgReadFontMode leaves it alone.
  bool fontModeRead = false;
  bool saveUnderMove = false;
  // Backing store of the pointer dlgMsgText returns; the next call overwrites it.
  std::string msgText;
};
Dialog_State g;

pl::Hfont stockFont(pl::StockObject which) { return pl::getStockObject(which); }

// Average character width and height of a font, measured over the letters
// as drawn (the font's own average may be of other glyphs): dialog texts
// sized in base units then fit it as they fit the font they were sized for.
void measureFont(GxObject font, int& width, int& height) {
  // Zeroed first, so a missing DC or font or a failed measurement leaves 0 by 0. The metric set
  // made from that is base x 1 and base y 0.
  width = height = 0;
  if (!gxTextDC || !font) return;
  pl::Size size;
  if (pl::dialogFontSize(font, size)) {
    width = size.width;
    height = size.height;
  }
}

int textPixels(GxObject font, const std::string& text) {
  if (!gxTextDC) return 0;
  // The text DC is shared, so the font it had is put back after measuring. With font 0 the text is
  // measured in whatever font the DC holds.
  pl::Hgdiobj previous = font ? pl::selectObject(gxTextDC, font) : 0;
  pl::Size size;
  pl::textExtent(gxTextDC, text, size);
  if (previous) pl::selectObject(gxTextDC, previous);
  return size.width;
}

// The font height (negative: of the em) of a size in points on the screen.
int pointsTall(int points) {
  // Without a text DC, or with a useless answer from it, 96 dpi is assumed. 8 points then give (8
  // * 96 + 36) / 72 = 11, returned as -11.
  int dpi = gxTextDC ? pl::getDeviceCaps(gxTextDC, pl::DeviceCap::LogPixelsY) : 0;
  if (dpi <= 0) dpi = kDefaultDpi;
  // A multiply-divide rounds to the nearest.
  return -static_cast<int>((static_cast<long long>(points) * dpi + 36) / 72);
}

int dialogFontHeight() { return pointsTall(kFontPoints); }

GxObject makeFont(const char* face, int height, int weight, bool italic, bool underline) {
  pl::LogFont lf;
  lf.height = height;
  lf.weight = weight;
  lf.italic = italic;
  lf.underline = underline;
  lf.faceName = face;
  return pl::createFont(lf);
}

const Dlg_Metric_Set& metricSet(int mode) {
  // Mode 1 alone picks the bold set; every other value means plain.
  return mode == 1 ? dlgFonts.boldSet : dlgFonts.plainSet;
}

int metric(pl::Metric m) { return pl::systemMetric(m); }

}  // namespace

int dlgCaptionWidth(const char* title) {
  // The icon, the three buttons and the margins, a caption's height each.
  constexpr int kCaptionSlots = 7;
  // The caption font has no stock fallback in dlgInit, so the bold dialog font stands in when it
  // could not be made.
  const GxObject font = dlgFonts.caption ? dlgFonts.caption : dlgFonts.bold;
  return textPixels(font, title != nullptr ? title : "") +
         kCaptionSlots * metric(pl::Metric::captionHeight);
}

namespace {

bool hasCaption(const char* title) {
  // An empty title still gets a caption; a null one or the text "FIXED" does not.
  return title != nullptr && std::strcmp(title, kDlgNoCaptionTitle) != 0;
}

// A row as it is before anything is made in it.
void clearRow(Dlg_Row& r) {
  // Empties the records only. Control windows must be closed and menu command ids given back
  // before this, as the handles and ids are lost here.
  r.icons.clear();
  r.frames.clear();
  r.bitmaps.clear();
  r.labels.clear();
  r.groupBoxes.clear();
  r.graphicAreas.clear();
  r.pushButtons.clear();
  r.ownerButtons.clear();
  r.ownerMenus.clear();
  r.editBoxes.clear();
  r.listBoxes.clear();
  r.checkBoxes.clear();
  r.spinEdits.clear();
  r.radioButtons.clear();
  r.comboBoxes.clear();
  r.colourCombos.clear();
  r.styleLists.clear();
  r.menu = 0;
  r.menuItems.clear();
}

// A row handed back: empty and free for the next create.
void freeRow(Dlg_Row& r) {
  clearRow(r);
  r = Dlg_Row{};
  // Set after the reset, because a default row has free = 0 and would count as live.
  r.free = 1;
}

// The lowest free row, else a new one at the end.
int takeRow() {
  // Reuse comes first: with rows 0 to 2 and row 1 free, the next create gets 1. The row stays
  // marked free until the caller resets it.
  for (int i = 0; i < dlgTable.capacity; ++i) {
    if (dlgTable.rows[static_cast<std::size_t>(i)].free) return i;
  }
  if (dlgTable.count == dlgTable.capacity) {
    dlgTable.capacity += 1;
    // Growing may move all rows in memory, so no Dlg_Row pointer or reference taken earlier may be
    // used after this.
    dlgTable.rows.resize(static_cast<std::size_t>(dlgTable.capacity));
  }
  return dlgTable.count++;
}

// The run-time menu items of the row give their command ids back.
void removeMenuItems(Dlg_Row& r) {
  for (const Dlg_Menu_Item& item : r.menuItems) gxFreeControlId(item.commandId);
  r.menuItems.clear();
}

// The control-id table goes with the last dialog only when no id is still
// held: menu items that programs appended to the main menu keep theirs.
void releaseControlIdsWhenUnused() {
  for (int i = 0; i < _id_table.count; ++i) {
    // A slot of -1 is unused; a single other value keeps the whole table.
    if (_id_table.slots[static_cast<std::size_t>(i)] != -1) return;
  }
  gxReleaseControlIds();
}

// The highest row goes away; the table shrinks with it. A lower row is kept
// and marked free.
void releaseRow(int row) {
  // Callers must be done with their reference to the row: it is either destroyed by the resize or
  // blanked by freeRow. One row at most is dropped per call, so free rows below it stay in the
  // count.
  if (row == dlgTable.count - 1) {
    dlgTable.count -= 1;
    if (dlgTable.count == 0) {
      dlgTable.rows.clear();
      dlgTable.capacity = 0;
      dlgResetPictureCounter();
    } else {
      dlgTable.capacity = dlgTable.count;
      dlgTable.rows.resize(static_cast<std::size_t>(dlgTable.capacity));
    }
  } else {
    freeRow(dlgTable.rows[static_cast<std::size_t>(row)]);
  }
}

// Undoes what showing a modal row did: its parent becomes the current dialog
// again and the windows under it are enabled. Only a row that is a link of
// the modal chain does so.
void leaveModalChain(Dlg_Row& r) {
  if (!r.inModalChain) return;
  // Cleared before anything else, so hiding a dialog and then destroying it leaves the chain once.
  r.inModalChain = 0;
  g.current = r.parentRow;
  // A parent of -1 means no modal dialog was open when this one was shown, so the main windows get
  // input back. Otherwise they stay disabled and the parent dialog alone is enabled.
  if (r.parentRow == -1) {
    guiEnableMainWindows();
  } else if (const Dlg_Row* parent = yv::dialogRow(r.parentRow)) {
    gxEnableWindow(parent->window);
  }
  // While the dialog's window is still there: once it goes, the window
  // system leaves the keyboard with no window at all.
  yv::returnKeyboard(r.window, r.parentRow);
}

void restoreSavedImage(Dlg_Row& r) {
  // A row with a callback is modeless, and dlgShow saves no image for such a row.
  if (r.callback) return;
  gxRestoreUnder(r.savedImage, r.savedX, r.savedY, r.savedWidth, r.savedHeight);
  r.savedImage = 0;
  r.savedX = r.savedY = r.savedWidth = r.savedHeight = 0;
}

template <typename Records>
void closeControls(Records& records) {
  for (auto& rec : records) {
    // The records stay in their array; zeroing the handle keeps a second pass from closing the
    // same window again.
    if (rec.window) gxCC(rec.window);
    rec.window = 0;
  }
}

}  // namespace

namespace yv {

bool dialogRowInRange(int row) { return row >= 0 && row < dlgTable.count; }

Dlg_Row* dialogRow(int row) {
  if (!dialogRowInRange(row)) return nullptr;
  // The pointer leads into the rows vector and holds only until a create, attach, destroy or
  // detach changes the table.
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  return r.free ? nullptr : &r;
}

void resetDialogLayer() {
  dlgCloseDown();
  // dlgCloseDown resets just the current row of this state; the font mode, the move flag and the
  // message text are cleared here.
  g = Dialog_State{};
  dlgQueueReset();
}
YV_ENGINE_RESET_HOOK(resetDialogLayer);

}  // namespace yv

// ---- fonts and metric sets

bool dlgInit() {
  if (dlgTable.up) return true;
  int height = dialogFontHeight();
  dlgFonts.bold = makeFont(kBoldFace, height, kBoldWeight, false, false);
  // Records ownership: a font made here is deleted at close-down, a stock font put in its place is
  // not.
  dlgFonts.boldCreated = dlgFonts.bold != 0;
  if (!dlgFonts.bold) dlgFonts.bold = stockFont(pl::StockObject::SystemFont);

  GxObject gui = stockFont(pl::StockObject::DefaultGuiFont);
  int w = 0, h = 0;
  measureFont(gui, w, h);
  // Base x is the average character width plus one. A font averaging 6 by 13 gives a base of 7 by
  // 13, so 40 horizontal units are 40 * 7 / 4 = 70 pixels.
  dlgFonts.plainSet = {w + 1, h};
  measureFont(dlgFonts.bold, w, h);
  dlgFonts.boldSet = {w + 1, h};
  // w and h now hold the bold font's size. The width is kept without the added one, which
  // dlgPixelsToXUnits and dlgXUnitsToPixels add themselves.
  dlgFonts.defaultCharWidth = w;
  dlgFonts.defaultCharHeight = h;

  // The holders are further copies of the same handles and are not deleted separately.
  dlgFonts.boldHolder = dlgFonts.bold;
  dlgFonts.plainHolder = gui;

  dlgFonts.fixed = makeFont(kFixedFace, height, kPlainWeight, false, false);
  dlgFonts.fixedCreated = dlgFonts.fixed != 0;
  if (!dlgFonts.fixed) dlgFonts.fixed = stockFont(pl::StockObject::SystemFixedFont);
  dlgFonts.fixedHolder = dlgFonts.fixed;
  dlgFonts.caption = makeFont(kCaptionFace, pointsTall(kCaptionPoints), kBoldWeight, false, false);

  dlgQueueReset();
  dlgTable.up = 1;
  constexpr int kExtraUnits = 8;
  // These are sized through the bold metric set, so they must come after it is measured. 8
  // vertical units are exactly one base y in pixels.
  dlgFonts.extra[0] =
      dlgMakeFont(kDlgBoldSet, "Times New Roman", kExtraUnits, kBoldWeight, false, false);
  dlgFonts.extra[1] =
      dlgMakeFont(kDlgBoldSet, "Times New Roman", kExtraUnits, kPlainWeight, true, false);
  dlgFonts.extra[2] = dlgMakeFont(kDlgBoldSet, "Arial", kExtraUnits, kBoldWeight, true, true);
  return true;
}

void dlgCloseDown() {
  for (int i = 0; i < dlgTable.count; ++i) clearRow(dlgTable.rows[static_cast<std::size_t>(i)]);
  // Also clears the up flag, so the unit conversions answer kDlgNotUp until dlgInit runs again.
  dlgTable = Dlg_Table{};
  if (dlgFonts.boldCreated) pl::deleteObject(dlgFonts.bold);
  if (dlgFonts.fixedCreated) pl::deleteObject(dlgFonts.fixed);
  if (dlgFonts.caption) pl::deleteObject(dlgFonts.caption);
  for (GxObject f : dlgFonts.extra) {
    if (f) pl::deleteObject(f);
  }
  // Forgetting the handles and the created flags makes a second close-down delete nothing.
  dlgFonts = Dlg_Fonts{};
  g.current = -1;
  dlgResetPictureCounter();
  dlgFreePickerList();
}

GxObject dlgMakeFont(int row, const char* face, int units, int weight, bool italic,
                     bool underline) {
  int px = 0, py = 0, pw = 0, ph = 0;
  // Just the height matters here; the other results are discarded. A row that is not live scales
  // to height 0.
  dlgScaleRect(row, 0, 0, 0, units, px, py, pw, ph);
  // The table keeps no note of this font, so whoever asked for it has to delete it.
  return makeFont(face != nullptr ? face : kBoldFace, ph, weight, italic, underline);
}

void dlgReadFontMode() {
  if (g.fontModeRead) return;
  g.fontMode = iniReadInt("Miscellaneous", "BoldFontInDialog", 0, yv::mainIniFile());
  g.fontModeRead = true;
}

void dlgSetFontMode(int mode) {
  g.fontMode = mode;
  // Mode 1 is kept against the settings file. Any other mode clears the flag, so the next
  // dlgCreate reads BoldFontInDialog again and uses that value.
  g.fontModeRead = mode == 1;
}

int dlgFontMode() { return g.fontMode; }

void dlgSetFont(int row, GxObject font) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r) return;
  // Changes neither the measuring font nor the base units, so widgets already placed and later
  // conversions keep their scale. The row does not own the font.
  r->font = font ? font : stockFont(pl::StockObject::DefaultGuiFont);
}

void dlgSetFontCode(int row, int code) {
  if (code == 1) dlgSetFont(row, 0);
  if (code == 2) dlgSetFont(row, dlgFonts.fixed);
}

void dlgSetRowFont(int& row, int& code) {
  if (code == 3) {
    dlgSetFont(row, dlgFonts.bold);
  } else {
    // Codes 1 and 2 are the default and the fixed font; a code other than 1, 2 or 3 leaves the
    // row's font as it is.
    dlgSetFontCode(row, code);
  }
}

void dlgCharSize(int& width, int& height) {
  width = dlgFonts.defaultCharWidth;
  height = dlgFonts.defaultCharHeight;
}

// ---- conversions

void dlgScaleRect(int row, int x, int y, int w, int h, int& px, int& py, int& pw, int& ph) {
  // With the bases left at 0, a row that is not live yields an all-zero rectangle.
  int bx = 0, by = 0, dx = kDlgDivisorX, dy = kDlgDivisorY, left = 0;
  if (row == kDlgBoldSet || row == kDlgPlainSet) {
    const Dlg_Metric_Set& set = row == kDlgBoldSet ? dlgFonts.boldSet : dlgFonts.plainSet;
    bx = set.baseX;
    by = set.baseY;
  } else if (const Dlg_Row* r = yv::dialogRow(row)) {
    bx = r->baseX;
    by = r->baseY;
    dx = r->divisorX;
    dy = r->divisorY;
    left = r->contentLeft;
  }
  // Position and size are truncated separately, so edges may not add up: at base 7, x = 1 and w =
  // 1 give 1 + 1 = 2 pixels, while 2 units give 3. The content offset moves x and leaves the width
  // alone.
  px = x * bx / dx + left;
  py = y * by / dy;
  pw = w * bx / dx;
  ph = h * by / dy;
}

int dlgTextWidth(int row, const char* text) {
  std::string t = text != nullptr ? text : "";
  if (row == kDlgBoldSet) {
    int base = dlgFonts.boldSet.baseX;
    if (base <= 0) return 1;
    return textPixels(stockFont(pl::StockObject::SystemFont), t) * kDlgDivisorX / base + 1;
  }
  if (row == kDlgPlainSet) {
    // Here the plain set stands for the highest row, with its own font and metrics; the bold set
    // serves when the table is empty. If that row is free its base is 0 and the answer is 1.
    if (dlgTable.count > 0) {
      const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(dlgTable.count - 1)];
      if (r.baseX <= 0) return 1;
      return textPixels(r.measuringFont, t) * r.divisorX / r.baseX + 1;
    }
    int base = dlgFonts.boldSet.baseX;
    if (base <= 0) return 1;
    return textPixels(dlgFonts.bold, t) * kDlgDivisorX / base + 1;
  }
  if (!yv::dialogRowInRange(row)) return 0;
  return yv::textUnitsInFont(row, dlgTable.rows[static_cast<std::size_t>(row)].measuringFont, text);
}

int dlgDefaultTextWidth(int, const char* text) { return dlgTextWidth(kDlgBoldSet, text); }

int yv::textUnitsInFont(int row, GxObject font, const char* text) {
  if (!dialogRowInRange(row)) return 0;
  const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  if (r.baseX <= 0) return 1;
  // The added one makes up for truncation: 50 pixels at base 7 are 50 * 4 / 7 = 28 units, which is
  // 49 pixels, while 29 units give 50. It is added even when the division is exact.
  return textPixels(font, text != nullptr ? text : "") * r.divisorX / r.baseX + 1;
}

int dlgFixedTextWidth(const char* text) {
  int base = dlgFonts.boldSet.baseX;
  if (base <= 0) return 1;
  // The text is measured in the fixed font but expressed in units of the bold set.
  return textPixels(dlgFonts.fixed, text != nullptr ? text : "") * kDlgDivisorX / base + 1;
}

int dlgYUnitsToPixels(int h, int n) {
  if (!dlgTable.up) return kDlgNotUp;
  // A height of 0 asks for the default character height.
  if (h == 0) h = dlgFonts.defaultCharHeight;
  return n * h / kDlgDivisorY;
}

int dlgPixelsToYUnits(int h, int p) {
  if (!dlgTable.up) return kDlgNotUp;
  if (p == 0) return 0;
  if (h == 0) h = dlgFonts.defaultCharHeight;
  if (h == 0) return 0;
  // Inverse of dlgYUnitsToPixels: at height 13, 10 units are 16 pixels, and 16 * 8 / 13 + 1 is 10
  // again. The check above keeps an unmeasured font from dividing by zero.
  return p * kDlgDivisorY / h + 1;
}

int dlgPixelsToXUnits(int w, int p) {
  if (!dlgTable.up) return kDlgNotUp;
  if (p == 0) return 0;
  if (w == 0) w = dlgFonts.defaultCharWidth;
  // w is a plain average width, and w + 1 is the base x. At w = 6, 17 pixels give 68 / 7 + 1 = 10
  // units, and 10 units give 17 pixels.
  return p * kDlgDivisorX / (w + 1) + 1;
}

int dlgXUnitsToPixels(int w, int n) {
  if (!dlgTable.up) return kDlgNotUp;
  if (w == 0) w = dlgFonts.defaultCharWidth;
  return n * (w + 1) / kDlgDivisorX;
}

const char* dlgMsgText(int n) {
  std::string text(kDlgMessageChars, ' ');
  Message_Text(n, text);
  // The text ends at the first "^^"; what follows it is dropped before the trailing blanks are
  // trimmed.
  if (std::size_t mark = text.find("^^"); mark != std::string::npos) text.erase(mark);
  auto blank = [](char c) {
    return c == ' ' || c == '\r' || c == '\0' || static_cast<unsigned char>(c) == 243;
  };
  std::size_t end = text.size();
  while (end > 0 && blank(text[end - 1])) --end;
  text.resize(end);
  // Callers get at least one space, so a message title still yields a caption.
  if (text.empty()) text = " ";
  g.msgText = text;
  return g.msgText.c_str();
}

// ---- life cycle

int dlgCreate(const char* title, int x, int y, int width, int height, Dlg_Callback callback,
              const char* menuName) {
  dlgReadFontMode();
  screen_save_notice(11);
  if (!dlgTable.up) return kDlgNotUp;

  // Codes below the last placement code are treated as "at the cursor". Values from -1 to -4 are
  // codes too, so no negative coordinate can be asked for.
  if (x < kDlgFarEdge) x = kDlgAtCursor;
  if (y < kDlgFarEdge) y = kDlgAtCursor;

  int row = takeRow();
  // Row numbers are reused, so events left from the row's former dialog must not reach the new
  // one.
  yv::drainRowEvents(row);
  const Dlg_Metric_Set& set = metricSet(g.fontMode);
  int w = width * set.baseX / kDlgDivisorX;
  int h = height * set.baseY / kDlgDivisorY;
  bool caption = hasCaption(title);
  if (caption) h += metric(pl::Metric::captionHeight);
  int frameW = metric(pl::Metric::dialogFrameWidth);
  int frameH = metric(pl::Metric::dialogFrameHeight);
  // A dialog too narrow for its title would have it cut in its caption
  // ("Selec… ptions"): it is widened to the title and its content centred.
  const int titleWidth = caption ? dlgCaptionWidth(title) : 0;
  // Must be taken before w is widened. A client of 350 pixels with a title needing 400 gives an
  // offset of 25 and a width of 400.
  const int contentLeft = std::max(titleWidth - w, 0) / 2;
  w = std::max(w, titleWidth);
  // From here w and h are outer sizes, frame included, as the placement below needs.
  w += 2 * frameW;
  h += 2 * frameH;

  int sw = metric(pl::Metric::screenWidth);
  int sh = metric(pl::Metric::screenHeight);
  // Centring is relative to the drawing window, or to the whole screen when there is none.
  pl::Rect drawing{0, 0, sw, sh};
  if (GxHandle dw = gxDrawingWindowHandle()) drawing = pl::windowRect(yv::toWindow(dw));
  int dl = drawing.left, dt = drawing.top;
  int dwidth = drawing.right - drawing.left, dheight = drawing.bottom - drawing.top;
  pl::Point cursor = pl::cursorPosition();

  switch (x) {
    // The gap is enforced at the left only, so a dialog wider than the space runs over on the
    // right.
    case kDlgCentred: x = std::max(dl + (dwidth - w) / 2, kDlgEdgeGap); break;
    case kDlgAtCursor:
      x = cursor.x - w / 2;
      // The clamp guards the screen edge nearer to the cursor: the left one in the left half, the
      // right one otherwise.
      x = cursor.x < sw / 2 ? std::max(x, kDlgEdgeGap) : std::min(x, sw - w - kDlgEdgeGap);
      break;
    case kDlgNearEdge: x = kDlgEdgeGap; break;
    case kDlgFarEdge: x = sw - w - kDlgEdgeGap; break;
    default: break;
  }
  switch (y) {
    case kDlgCentred: y = std::max(dt + (dheight - h) / 2, kDlgEdgeGap); break;
    case kDlgAtCursor: {
      // Puts the bottom edge d pixels below the cursor. With base y 13 that is 13 * 13 / 8 = 21
      // pixels plus the frame height.
      int d = kCursorDrop * set.baseY / kDlgDivisorY + frameH;
      y = cursor.y - h + d;
      y = cursor.y < sh / 2 ? std::max(y, kDlgEdgeGap) : std::min(y, sh - h - kDlgEdgeGap);
      break;
    }
    case kDlgNearEdge: y = kDlgEdgeGap; break;
    case kDlgFarEdge: y = sh - h - kDlgEdgeGap; break;
    default: break;
  }

  std::uint32_t style = pl::ws::popup | pl::ws::dialogFrame;
  if (caption) style |= pl::ws::caption | pl::ws::systemMenu;
  int window = gxCreateDialogWindow(kMainWindowIndex, x, y, w, h, kDlgBackground, style,
                                    menuName != nullptr ? 1 : 0, nullptr, nullptr);
  // Taken after takeRow, which may have moved the rows.
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  r = Dlg_Row{};
  r.window = r.windowCopy = window;
  if (menuName != nullptr) gxSetDialogMenu(window, menuName);
  if (caption) pl::setWindowText(yv::entryWindow(window), title);
  // The row keeps at most 255 characters, while the window gets the full title.
  r.title = title != nullptr ? std::string(title).substr(0, kDlgTitleChars - 1) : std::string();

  clearRow(r);
  // No callback makes the dialog modal; dlgShow, dlgDestroy and dlgIsModal all decide by this.
  r.callback = callback;
  r.free = 0;
  r.defaultButton = -1;
  bool bold = g.fontMode == 1;
  r.measuringFont = bold ? dlgFonts.boldHolder : dlgFonts.plainHolder;
  r.baseX = set.baseX;
  r.baseY = set.baseY;
  r.divisorX = kDlgDivisorX;
  r.divisorY = kDlgDivisorY;
  r.attached = 0;
  r.contentLeft = contentLeft;
  r.charWidth = dlgFonts.defaultCharWidth;
  r.charHeight = dlgFonts.defaultCharHeight;
  r.font = bold ? dlgFonts.bold : stockFont(pl::StockObject::DefaultGuiFont);
  r.focus.reserve(kDlgFocusStep);
  return row;
}

int dlgCreateMsg(int message, int x, int y, int width, int height, Dlg_Callback callback,
                 const char* menuName) {
  // Copied, because the returned pointer leads into a buffer that the next dlgMsgText call reuses.
  std::string title = dlgMsgText(message);
  return dlgCreate(title.c_str(), x, y, width, height, callback, menuName);
}

int dlgAttach(int window, Dlg_Callback callback) {
  if (!dlgTable.up) return kDlgNotUp;
  if (window == kMainWindowIndex) return -1;
  int row = takeRow();
  yv::drainRowEvents(row);
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  r = Dlg_Row{};
  r.window = r.windowCopy = window;
  r.callback = callback;
  // Marks the window as belonging to someone else: dlgShow ignores the row and dlgDestroy leaves
  // the window standing.
  r.attached = 1;
  // An attached row gets the bold metrics whatever the font mode is.
  r.measuringFont = dlgFonts.boldHolder;
  r.baseX = dlgFonts.boldSet.baseX;
  r.baseY = dlgFonts.boldSet.baseY;
  r.charWidth = dlgFonts.defaultCharWidth;
  r.charHeight = dlgFonts.defaultCharHeight;
  r.font = dlgFonts.bold;
  return row;
}

void dlgShow(int row, unsigned char flag) {
  Dlg_Row* r = yv::dialogRow(row);
  if (!r || r->attached) return;
  bool modal = r->callback == nullptr;
  if (flag == 1) {
    if (tcIsQueued()) {
      // A command waits: the dialog stays hidden and the current dialog
      // stays what it was, so that ending this one leaves the others alone.
      return;
    }
    // Showing a modal dialog again must not link it twice: it would become its own parent, and the
    // new image would replace the first.
    if (modal && !r->inModalChain) {
      int x = 0, y = 0, w = 0, h = 0;
      // The image must be taken before the dialog appears, or it would hold the dialog itself.
      r->savedImage = gxSaveUnder(r->window, x, y, w, h);
      r->savedX = x;
      r->savedY = y;
      r->savedWidth = w;
      r->savedHeight = h;
      guiDisableMainWindows();
      if (const Dlg_Row* current = yv::dialogRow(g.current)) gxDisableWindow(current->window);
      // Remembered before g.current changes, as leaving the chain restores it from here.
      r->parentRow = g.current;
      r->inModalChain = 1;
      g.current = row;
    }
    gxShowWindow(r->window);
  } else {
    // Order matters: the keyboard is handed back while the window still exists, and the image
    // returns once the window is hidden.
    if (modal) leaveModalChain(*r);
    gxHideWindow(r->window);
    if (modal) restoreSavedImage(*r);
  }
}

int dlgDestroy(int row) {
  if (dlgTable.count == 0) return 0;
  Dlg_Row* rp = yv::dialogRow(row);
  if (!rp) return 0;
  Dlg_Row& r = *rp;
  closeControls(r.frames);
  closeControls(r.bitmaps);
  closeControls(r.ownerMenus);
  closeControls(r.icons);
  closeControls(r.labels);
  closeControls(r.pushButtons);
  for (Dlg_Graphic_Area& a : r.graphicAreas) {
    // Graphic areas are entries of the window table and go by index, not by control handle.
    gxDestroyWindow(a.index);
    a.window = 0;
  }
  closeControls(r.ownerButtons);
  closeControls(r.editBoxes);
  closeControls(r.listBoxes);
  closeControls(r.checkBoxes);
  closeControls(r.groupBoxes);
  closeControls(r.radioButtons);
  closeControls(r.comboBoxes);
  for (Dlg_Spin_Edit& s : r.spinEdits) gxDestroyWindow(s.spinIndex);
  closeControls(r.colourCombos);
  closeControls(r.styleLists);

  bool modal = r.callback == nullptr;
  if (modal && !r.attached) leaveModalChain(r);
  // Gives the command ids back before the check below, which keeps the id table while any id is
  // held.
  removeMenuItems(r);
  if (!r.attached) gxDestroyWindow(r.window);
  r.focus.clear();
  r.arrowGroups.clear();
  yv::drainRowEvents(row);
  if (dlgTable.count == 1) releaseControlIdsWhenUnused();
  // Follows the window's destruction, so the image is not put back under a dialog still on screen,
  // and precedes releaseRow, which discards the saved fields.
  if (modal) restoreSavedImage(r);
  releaseRow(row);
  return expose_drawing();
}

void dlgDetach(int row) {
  Dlg_Row* rp = yv::dialogRow(row);
  if (!rp || !rp->attached) return;
  Dlg_Row& r = *rp;
  // The attached window and its other controls stay; of the widgets, only the graphic areas are
  // destroyed.
  for (Dlg_Graphic_Area& a : r.graphicAreas) gxDestroyWindow(a.index);
  r.focus.clear();
  r.arrowGroups.clear();
  yv::drainRowEvents(row);
  removeMenuItems(r);
  if (dlgTable.count == 1) {
    releaseControlIdsWhenUnused();
    clearRow(r);
    dlgTable.rows.clear();
    dlgTable.count = dlgTable.capacity = 0;
    dlgResetPictureCounter();
    return;
  }
  // Even the highest row stays counted here, marked free for takeRow to reuse.
  freeRow(r);
}

void dlgSetTitle(int row, const char* text) {
  const Dlg_Row* r = yv::dialogRow(row);
  if (!r || text == nullptr) return;
  // Only the window's text changes; the width and content offset worked out for the first title
  // stay.
  pl::setWindowText(yv::entryWindow(r->window), text);
}

// ---- row queries

int dlgRowOfWindow(int window) {
  for (int i = 0; i < dlgTable.count; ++i) {
    const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(i)];
    if (!r.free && r.window == window) return i;
  }
  return -1;
}

int dlgRowWindow(int row) {
  // Free rows pass this test as well; after freeRow their window number is 0.
  if (!yv::dialogRowInRange(row)) return kDlgBadRow;
  return dlgTable.rows[static_cast<std::size_t>(row)].windowCopy;
}

int dlgCurrentRow() { return g.current; }

bool dlgIsModal(int row) {
  const Dlg_Row* r = yv::dialogRow(row);
  return r != nullptr && r->callback == nullptr;
}

bool dlgIsDialogWindow(int window) {
  for (int i = 0; i < dlgTable.count; ++i) {
    const Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(i)];
    if (!r.free && r.windowCopy == window) return true;
  }
  return false;
}

bool dlgRowHasHandle(int row, GxHandle handle) {
  const Dlg_Row* r = yv::dialogRow(row);
  return r != nullptr && gxFindWindow(handle) == r->window;
}

// ---- save-under

void dlgSaveUnderMoveOn() { g.saveUnderMove = true; }
void dlgSaveUnderMoveOff() { g.saveUnderMove = false; }
bool dlgSaveUnderMoveState() { return g.saveUnderMove; }

void dlgMoveSavedImage(int window, GxObject newImage, int x, int y, int w, int h) {
  int row = dlgRowOfWindow(window);
  if (row < 0) return;
  Dlg_Row& r = dlgTable.rows[static_cast<std::size_t>(row)];
  // The old rectangle goes in with the old image, so the fields may be overwritten only after this
  // call.
  r.savedImage = gxMoveUnder(r.savedImage, r.savedX, r.savedY, r.savedWidth, r.savedHeight,
                             newImage, x, y, w, h);
  r.savedX = x;
  r.savedY = y;
  r.savedWidth = w;
  r.savedHeight = h;
}
