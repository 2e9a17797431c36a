#include <algorithm>
#include <string>

#include "base/engine_reset.h"
#include "gui/bar_rows.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/status_panes.h"
#include "gui/toolkit_handles.h"
#include "gui/toolbox_button_windows.h"
#include "platform/fonts/font.h"
#include "platform/gdi/caps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/objects.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Status_Line_2, Status_Line2);

namespace {

// Field ids of the panes.
constexpr int kMessageField = 10;
constexpr int kScaleLabel = 97;
constexpr int kScaleField = 90;
constexpr int kSettingLabel = 21;
constexpr int kSettingField = 20;
constexpr int kUnitField = 35;
constexpr int kPromptField = 200;
constexpr int kPromptFrame = 201;
constexpr int kBarAreaId = 202;
// Added to the id of the field or label inside: the message frame is 1010, the scale frame 1097.
constexpr int kFrameIdBase = 1000;  // frames of the information fields

// Messages of the fixed captions.
constexpr int kStatusStartMessage = 2749;
constexpr int kScaleCaptionMessage = 2750;
constexpr int kSettingCaptionMessage = 2206;

// Widths of the information fields in units.
constexpr int kMessageWidth = 342;
// This width and the next one both size the value label and set the length its text is cut to.
constexpr int kScaleWidth = 32;
constexpr int kSettingWidth = 60;
constexpr int kLabelHeight = 8;
// Units the fields after the message take with the gaps around them, and
// the narrowest the message gets in a narrow window to leave them room.
constexpr int kFieldsAfterMessage = 196;
constexpr int kNarrowestMessage = 40;
constexpr int kFrameHeight = 10;
constexpr int kLabelY = 3;
constexpr int kFrameY = 2;

std::string g_lastText;  // what set_statusline_text was last given
// Kept outside Status_Line2 so that statusMode can answer while the line does not exist.
int g_lastMode = kInformationPane;

// Its measured width is the room kept for the percent text, so the bar's left edge stays put as
// the digits change.
const char* const kPercentTemplate = " 100% ";

// Turns a pane number into an array index; the clamp keeps an odd number inside the three slots.
int paneSlot(int pane) { return std::clamp(pane, 1, 3) - 1; }

int rowOf(int pane) {
  const Status_Line_2& s = Status_Line2;
  return s.filled ? s.paneRow[paneSlot(pane)] : -1;
}

bool lineExists() { return Status_Line2.filled && guiStatusLine2Created(); }

int unitsWide(int row, const std::string& text) { return dlgTextWidth(row, text.c_str()); }

// The text with characters dropped at its front (fromFront) or end until it
// fits the width in units.
std::string fitted(int row, std::string text, int width, bool fromFront) {
  // Measures anew after each dropped character, as their widths differ. An empty text ends the
  // loop even if the width is 0 or less.
  while (!text.empty() && unitsWide(row, text) > width) {
    if (fromFront) {
      text.erase(0, 1);
    } else {
      text.pop_back();
    }
  }
  return text;
}

void setInformation(int id, const std::string& text) {
  const int row = rowOf(kInformationPane);
  if (row < 0) return;
  dlgSetLabel(row, id, text.c_str());
}

// Reads the first pane's window for every row, which works because guiPlaceStatusPanes gives all
// three the same size. Returns 0 when the row has no usable metrics.
int paneWidthUnits(int row) {
  int w = 0, h = 0;
  gxClientSize(Status_Line2.paneWindow[0], w, h);
  const Dlg_Row* r = yv::dialogRow(row);
  if (!r || r->baseX <= 0) return 0;
  return w * r->divisorX / r->baseX;
}

void labelIn(int row, const std::string& text, int id, int x, int w) {
  dlgLabel(row, text.c_str(), 1, id, x, kLabelY, w, kLabelHeight);
}

void frameIn(int row, int id, int x, int w) {
  dlgFrame(row, id, 0, 0, x, kFrameY, w, kFrameHeight);
}

// The information fields after the message, from the message frame's
// right edge: scale, current setting and unit, each a frame with a caption
// and a value (the unit has no caption).
struct Information_Field {
  int frameId, frameX, frameW;
  int captionId, captionX, captionW;
  int valueId, valueX, valueW;
};
// The x values count from m + 4 in placeInformation. The last frame ends at 160 + 28 = 188 beyond
// that, so at m + 192; kFieldsAfterMessage (196) leaves 4 units more and has to follow when a
// width here changes.
constexpr Information_Field kInformationFields[] = {
    {kFrameIdBase + kScaleLabel, 4, 62, kScaleLabel, 6, 26, kScaleField, 32, kScaleWidth},
    {kFrameIdBase + kSettingLabel, 68, 90, kSettingLabel, 70, 26, kSettingField, 96, kSettingWidth},
    {kFrameIdBase + kUnitField, 160, 28, 0, 0, 0, kUnitField, 162, 24},
};

// Places the message field m units wide and the fields after it.
void placeInformation(int row, int m) {
  dlgMoveControl(row, kDlgFrame, kFrameIdBase + kMessageField, 2, kFrameY, m + 4, kFrameHeight);
  dlgMoveControl(row, kDlgLabel, kMessageField, 4, kLabelY, m, kLabelHeight);
  const int end = m + 4;
  for (const Information_Field& f : kInformationFields) {
    dlgMoveControl(row, kDlgFrame, f.frameId, end + f.frameX, kFrameY, f.frameW, kFrameHeight);
    // Id 0 means the field has no caption.
    if (f.captionId)
      dlgMoveControl(row, kDlgLabel, f.captionId, end + f.captionX, kLabelY, f.captionW,
                     kLabelHeight);
    dlgMoveControl(row, kDlgLabel, f.valueId, end + f.valueX, kLabelY, f.valueW, kLabelHeight);
  }
  // guiSetStatusMessage cuts its text to this width.
  Status_Line2.messageWidth = m;
}

// The widgets are made with a makeshift place and a width of 1; placeInformation, which can move
// only existing ones, then sets the real layout in one spot for both building and resizing.
void fillInformation(int row, int b) {
  frameIn(row, kFrameIdBase + kMessageField, 2, 1);
  labelIn(row, dlgMsgText(kStatusStartMessage), kMessageField, 4, 1);
  for (const Information_Field& f : kInformationFields) {
    frameIn(row, f.frameId, 0, 1);
    if (f.captionId) labelIn(row, "", f.captionId, 0, 1);
    labelIn(row, "", f.valueId, 0, 1);
  }
  placeInformation(row, b + kMessageWidth);
}

void paintBar(const Dlg_Graphic_Area& area);

int percentTextUnits(int row) { return unitsWide(row, kPercentTemplate); }

// The bar area is made 1 unit wide here and gets its real width from fitPanesToWidth.
void fillPercent(int row) {
  const int textWidth = percentTextUnits(row);
  frameIn(row, kPromptFrame, 3, textWidth + 4);
  labelIn(row, "0%", kPromptField, 8, textWidth);
  Status_Line2.barArea =
      dlgGraphicArea(row, kBarAreaId, textWidth + 10, kFrameY, 1, kFrameHeight, 0, paintBar, 0);
}

// The prompt field and the bar follow the pane's width.
void fitPanesToWidth() {
  Status_Line_2& s = Status_Line2;
  const int promptRow = s.paneRow[0];
  const int units = paneWidthUnits(promptRow);
  dlgMoveControl(promptRow, kDlgLabel, kPromptField, 5, kLabelY, std::max(units - 10, 1),
                 kLabelHeight);
  dlgMoveControl(promptRow, kDlgFrame, kPromptFrame, 3, kFrameY, std::max(units - 6, 1),
                 kFrameHeight);
  const int percentRow = s.paneRow[2];
  const int barX = percentTextUnits(percentRow) + 10;
  // With a pane of 600 units and a percent text of 24, the bar starts at 34 and is 600 - 34 - 14 =
  // 552 wide. The lower limit of 1 keeps a very narrow pane from giving a negative width.
  const int barW = std::max(paneWidthUnits(percentRow) - barX - 14, 1);
  int px = 0, py = 0, pw = 0, ph = 0;
  // The bar area is moved as a window, in pixels, unlike the labels and frames, which are moved in
  // units. Its pixel width is kept because progress is worked out from it.
  dlgScaleRect(percentRow, barX, kFrameY, barW, kFrameHeight, px, py, pw, ph);
  s.barWidth = std::max(pw, 1);
  if (s.barArea >= 0) gxMoveWindow(s.barArea, px, py, s.barWidth, std::max(ph, 1));
  const int informationRow = s.paneRow[1];
  placeInformation(informationRow,
                   yv::informationMessageWidth(paneWidthUnits(informationRow), s.extraWidth));
}

// The percent pane uses the same two ids; they do not clash because each pane has a dialog row of
// its own.
void fillPrompt(int row) {
  frameIn(row, kPromptFrame, 3, 1);
  labelIn(row, "", kPromptField, 5, 1);
}

pl::Hdc barDc() {
  const Status_Line_2& s = Status_Line2;
  return s.barArea >= 0 ? static_cast<pl::Hdc>(gxGetDC(s.barArea)) : pl::Hdc{};
}

// Fills the bar from pixel from up to, but not including, pixel to; an empty or reversed range
// draws nothing.
void fillBar(pl::Hdc dc, int from, int to) {
  int w = 0, h = 0;
  gxClientSize(Status_Line2.barArea, w, h);
  if (!dc || to <= from) return;
  // The system brush stands in while no brush has been made. It is not stored, so deleteBarTools
  // does not delete it.
  const pl::Hbrush brush = Status_Line2.barBrush
                               ? static_cast<pl::Hbrush>(Status_Line2.barBrush)
                               : pl::getSysColourBrush(pl::SysColour::ButtonShadow);
  pl::fillRect(dc, pl::Rect{from, 0, to, h}, brush);
}

// Redraws the whole bar from the stored percentage, whereas guiSetProgress adds just the new
// strip.
void paintBar(const Dlg_Graphic_Area& area) {
  const Status_Line_2& s = Status_Line2;
  if (s.mode != kPercentPane) return;
  const pl::Hdc dc = static_cast<pl::Hdc>(gxGetDC(area.index));
  if (!dc) return;
  int w = 0, h = 0;
  gxClientSize(area.index, w, h);
  const auto line = [&](GxObject pen, int x) {
    if (!pen) return;
    // The earlier pen is put back after drawing, since a pen must not be deleted while it is
    // selected into a device context.
    const pl::Hgdiobj previous = pl::selectObject(dc, static_cast<pl::Hgdiobj>(pen));
    pl::moveTo(dc, x, 0);
    pl::lineTo(dc, x, h);
    pl::selectObject(dc, previous);
  };
  line(s.highlightPen, 0);
  line(s.shadowPen, 1);
  // The two edge lines take x 0 and 1, so the filling starts at 2. A bar of 400 pixels at 50
  // percent is filled up to 200.
  fillBar(dc, 2, s.barWidth * s.percent / 100);
}

// Clearing the handles makes a second call harmless and sends fillBar back to the system brush.
void deleteBarTools() {
  Status_Line_2& s = Status_Line2;
  for (GxObject* o : {&s.barBrush, &s.highlightPen, &s.shadowPen}) {
    if (*o) pl::deleteObject(static_cast<pl::Hgdiobj>(*o));
    *o = 0;
  }
}

void makeBarTools() {
  Status_Line_2& s = Status_Line2;
  // Frees the earlier set first, so repeated calls do not leak brushes or pens.
  deleteBarTools();
  s.barBrush =
      static_cast<GxObject>(pl::createSolidBrush(pl::getSysColour(pl::SysColour::ButtonShadow)));
  s.highlightPen = static_cast<GxObject>(
      pl::createPen(pl::PenStyle::Solid, 1, pl::getSysColour(pl::SysColour::ButtonHighlight)));
  s.shadowPen = static_cast<GxObject>(
      pl::createPen(pl::PenStyle::Solid, 1, pl::getSysColour(pl::SysColour::ButtonShadow)));
}

void showPane(int pane) {
  Status_Line_2& s = Status_Line2;
  const int next = paneSlot(pane);
  const int previous = paneSlot(s.mode);
  // The new pane is shown and raised before the old one is hidden, so the bar beneath is not laid
  // bare in between. If both are the same pane, nothing is hidden.
  gxShowWindow(s.paneWindow[next]);
  gxRaiseWindow(s.paneWindow[next]);
  if (previous != next) gxHideWindow(s.paneWindow[previous]);
  s.mode = pane;
}

}  // namespace

// With extra 0 the full width is 342: a pane of 600 units gives 342, one of 400 gives 204 and one
// of 200 gives 40. The inner minimum keeps the lower limit from passing the upper one, which
// std::clamp requires.
int yv::informationMessageWidth(int paneUnits, int extra) {
  const int full = extra + kMessageWidth;
  if (paneUnits <= 0) return full;  // the bar is not placed yet
  const int room = paneUnits - kFieldsAfterMessage;
  return std::clamp(room, std::min(kNarrowestMessage, full), full);
}

// guiFillStatusLine2 passes the main window's client width and the menu-toolbar font's height.
// Examples: 1024 with 14 gives 100, 1024 with 15 gives 0, 1200 with 16 gives 56, 1280 with 14
// gives 240.
int guiStatusExtraWidth(int W, int F) {
  if (!(W > 1024 || (W == 1024 && F < 15))) return 0;
  if (W < 1133) return 100;
  if (W <= 1260) return F > 14 ? 56 : 180;
  return F > 14 ? 112 : 240;
}

void guiFillStatusLine2() {
  Status_Line_2& s = Status_Line2;
  if (s.filled || !guiStatusLine2Created()) return;
  const int bar = Main_Layout.statusLine2.index;
  int w = 0, h = 0;
  gxClientSize(bar, w, h);
  w = std::max(w, 1);
  h = std::max(h, 1);
  for (int k = 0; k < 3; ++k) {
    s.paneWindow[k] = gxCreateGraphicWindow(bar, 0, 0, w, h, 0);
    s.paneRow[k] = s.paneWindow[k] >= 0 ? yv::attachBarRow(s.paneWindow[k], kStatusLineFont) : -1;
    // If one pane fails, those already made are released as well, so no half-built line remains.
    if (s.paneRow[k] < 0) {
      guiClearStatusLine2();
      return;
    }
  }
  // Must be set before guiInitStatusLabels, because rowOf answers -1 until then and the captions
  // would stay empty.
  s.filled = 1;
  s.mode = kInformationPane;
  int mainWidth = 0, mainHeight = 0;
  if (gxWindowInUse(kMainWindowIndex)) gxClientSize(kMainWindowIndex, mainWidth, mainHeight);
  s.extraWidth = guiStatusExtraWidth(mainWidth, guiFonts.font[kMenuToolbarFont].textHeight);
  fillPrompt(s.paneRow[0]);
  fillInformation(s.paneRow[1], s.extraWidth);
  fillPercent(s.paneRow[2]);
  fitPanesToWidth();
  gxShowWindow(s.paneWindow[1]);
  guiInitStatusLabels();
}

void guiClearStatusLine2() {
  Status_Line_2& s = Status_Line2;
  // Rows are detached before their windows go, and the record is reset last because the loop and
  // deleteBarTools still need its handles.
  for (int k = 0; k < 3; ++k) {
    if (s.paneRow[k] >= 0) dlgDetach(s.paneRow[k]);
    if (s.paneWindow[k] > 0) gxDestroyWindow(s.paneWindow[k]);
  }
  deleteBarTools();
  s = Status_Line_2{};
}

void guiPlaceStatusPanes(int width, int height) {
  const Status_Line_2& s = Status_Line2;
  if (!s.filled) return;
  for (int k = 0; k < 3; ++k) gxMoveWindow(s.paneWindow[k], 0, 0, width, height);
  // Comes after the moves, as it reads the new client size of the panes.
  fitPanesToWidth();
}

void guiInitStatusLabels() {
  const int row = rowOf(kInformationPane);
  if (row < 0) return;
  dlgSetLabel(row, kScaleLabel, (std::string(dlgMsgText(kScaleCaptionMessage)) + " 1:").c_str());
  dlgSetLabel(row, kSettingLabel, (std::string(dlgMsgText(kSettingCaptionMessage)) + ":").c_str());
}

int guiSetStatusMode(int type) {
  // The wish is noted even if the line is missing, hidden or locked. A type other than prompt or
  // percent counts as information.
  g_lastMode = type == kPromptPane || type == kPercentPane ? type : kInformationPane;
  Status_Line_2& s = Status_Line2;
  if (!lineExists() || !guiStatusLine2Shown()) return 0;
  // A locked line keeps its pane, and the caller gets the lock value instead of 0.
  if (s.lock) return s.lock;
  const int pane = g_lastMode;
  if (pane == s.mode) return 0;
  // Leaving the percent pane puts it back to 0% and frees its drawing tools, so the next run
  // starts empty.
  if (s.mode == kPercentPane) {
    dlgSetLabel(s.paneRow[2], kPromptField, "0%");
    s.percentText = "0%";
    deleteBarTools();
    s.percent = 0;
    s.drawnTo = 2;
  }
  if (pane == kPercentPane) {
    s.percent = 0;
    // The first pixel right of the two edge lines, where guiSetProgress goes on filling.
    s.drawnTo = 2;
    showPane(pane);
    makeBarTools();
    // Comes last, so that a paint handled here already finds the pens and the brush.
    gxProcessPending();
  } else {
    showPane(pane);
  }
  return 0;
}

void set_statusline_text(const char* text) {
  // Remembered even when it is not shown; statusLineText returns it.
  g_lastText = text ? text : "";
  if (!lineExists() || Status_Line2.mode != kPromptPane) return;
  dlgSetLabel(Status_Line2.paneRow[0], kPromptField, g_lastText.c_str());
}

void guiSetStatusMessage(const char* text) {
  const int row = rowOf(kInformationPane);
  if (row < 0) return;
  // A message that is too long loses its beginning, so its end stays readable; the scale and
  // setting fields lose their end instead.
  setInformation(kMessageField, fitted(row, text ? text : "", Status_Line2.messageWidth, true));
}

void guiPaintStatusMessageNow() {
  if (const GxHandle field = guiStatusMessageHandle(); field != 0)
    pl::updateWindowOncePerFrame(yv::toWindow(field));
}

// Returns 0 when there is no row or no message label.
GxHandle guiStatusMessageHandle() {
  const int row = rowOf(kInformationPane);
  const GxHandle* field = row >= 0 ? dlgControlWindowField(row, kMessageField) : nullptr;
  return field ? *field : 0;
}

void guiSetScaleField(const char* text) {
  const int row = rowOf(kInformationPane);
  if (row < 0) return;
  setInformation(kScaleField, fitted(row, text ? text : "", kScaleWidth, false));
}

void yvSetScaleField(const char* text) {
  const std::string t = text ? text : "";
  // The first two characters are dropped because the caption already ends in "1:", so "1:50" shows
  // as "50". A text of two characters or fewer empties the field.
  guiSetScaleField(t.size() > 2 ? t.c_str() + 2 : "");
}

void guiSetStatusField20(const char* text) {
  const int row = rowOf(kInformationPane);
  if (row < 0) return;
  setInformation(kSettingField, fitted(row, text ? text : "", kSettingWidth, false));
}

void guiSetUnitField(const char* text) { setInformation(kUnitField, text ? text : ""); }

void guiSetStatusField15(const char* /*text*/) {}

void guiSetProgress(int from, int to, int done, int total) {
  Status_Line_2& s = Status_Line2;
  if (!lineExists() || s.mode != kPercentPane || total == 0) return;
  // Maps done/total into the range from to to, rounded down to an even number: 20 to 60 with 1 of
  // 3 done gives 33, then 32. This limits how often the label and bar are redrawn.
  int value = from + (to - from) * done / total;
  value -= value % 2;
  // Progress does not run backwards within a run, and an unchanged value costs no drawing.
  if (value <= s.percent) return;
  s.percent = value;
  s.percentText = std::to_string(value) + "%";
  dlgSetLabel(s.paneRow[2], kPromptField, s.percentText.c_str());
  const int right = s.barWidth * value / 100;
  // Just the strip since the last call is filled: at 32 percent of a 400-pixel bar it reaches from
  // drawnTo to 128.
  fillBar(barDc(), s.drawnTo, right);
  s.drawnTo = std::max(s.drawnTo, right);
}

void yvStatusProgress(int& from, int& to, int& done, int& total) {
  guiSetProgress(from, to, done, total);
}

void yvStatusProgressMode(int& flag) {
  // The order matters because guiSetStatusMode refuses to switch while the lock is set: the lock
  // is taken after the switch to the percent pane and released before the switch back.
  if (flag != 0) {
    guiSetStatusMode(kPercentPane);
    guiSetProgressLock(1);
  } else {
    guiSetProgressLock(0);
    guiSetStatusMode(kInformationPane);
  }
}

void guiSetProgressLock(int value) { Status_Line2.lock = value; }

namespace yv {
// Without the line it answers with the mode asked for last.
int statusMode() { return lineExists() ? Status_Line2.mode : g_lastMode; }
const char* statusLineText() { return g_lastText.c_str(); }

std::string statusFieldText(int pane, int id) {
  const Dlg_Row* r = yv::dialogRow(rowOf(pane));
  if (!r) return "";
  for (const Dlg_Label& l : r->labels)
    if (l.id == id) return l.text;
  return "";
}
}  // namespace yv
