// The picture strip across the top of the main window.
#include "gui/picture_strip.h"

#include "base/engine_reset.h"
#include "files/colour_tables.h"
#include "gui/bar_rows.h"
#include "gui/command_path.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/event_reader.h"
#include "gui/file_name_dialogs.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/main_window.h"
#include "gui/status_panes.h"
#include "gui/toolkit_handles.h"
#include "gui/window_table.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Picture_Strip_State, Picture_Strip);

namespace {

namespace S = yv::picture_strip;

constexpr int kStripUnits = 18;  // vertical dialog units of the strip
constexpr int kUnitsPerCell = 8;
constexpr std::uint32_t kStripBackground = 251;
constexpr std::uint32_t kStripStyle = pl::ws::child | pl::ws::border | pl::ws::clipSiblings;
// The colour table the drawing had before the picture was drawn.
constexpr int kCurrentColourTable = 90;

pl::Window mainWindow() { return yv::entryWindow(kMainWindowIndex); }

int clientWidth() {
  int w = 0, h = 0;
  gxClientSize(kMainWindowIndex, w, h);
  return w;
}

void stripButton(int row, int id, int value, int notification) {
  (void)value;
  (void)notification;
  guiPictureStripEvent(row, id);
}

// The bars in the order they are put away (the status box before the text
// window, whose hiding would float it).
struct Bar {
  int Picture_Strip_State::*shown;
  bool (*isShown)();
  void (*hide)();
  void (*show)();
};
const Bar kBars[] = {
    {&Picture_Strip_State::statusLine1Shown, guiMenuToolbarShown, guiHideMenuToolbar,
     guiShowMenuToolbar},
    {&Picture_Strip_State::statusLine2Shown, guiStatusLine2Shown, guiHideStatusLine2,
     guiShowStatusLine2},
    {&Picture_Strip_State::sideToolbarShown, guiSideToolbarShown, guiHideSideToolbar,
     guiShowSideToolbar},
    {&Picture_Strip_State::statusBoxShown, guiStatusBoxShown, guiHideStatusBox, guiShowStatusBox},
    {&Picture_Strip_State::textWindowShown, guiTextWindowShown, guiHideTextWindow,
     guiShowTextWindow},
};
// The order they come back in: the text window before the status box that
// docks beside it.
constexpr int kBackOrder[] = {0, 1, 2, 4, 3};

void redrawPicture() {
  yvSetPictureDone(0);
  gxFlushMessages();
  yvSetPictureDone(1);
}

}  // namespace

void guiShowPictureStrip() {
  Picture_Strip_State& s = Picture_Strip;
  if (s.up) return;
  for (const Bar& bar : kBars) {
    s.*bar.shown = bar.isShown() ? 1 : 0;
    if (s.*bar.shown) bar.hide();
  }
  const pl::Window main = mainWindow();
  s.menu = static_cast<unsigned>(pl::menuOf(main));
  pl::setMenu(main, pl::kNoMenu);
  pl::drawMenuBar(main);

  s.height = kStripUnits * guiTextHeight() / kUnitsPerCell;
  const int width = clientWidth();
  s.window = gxCreateToolbox(kMainWindowIndex, 0, 0, width, s.height, kStripBackground, kStripStyle,
                             nullptr, nullptr);
  if (s.window < 0) {
    s.window = 0;
  } else {
    gxMoveWindow(s.window, 0, 0, width, s.height);
    s.row = yv::attachBarRow(s.window, kMenuToolbarFont, stripButton);
    dlgPushButtonMsg(s.row, S::kOkMessage, kDlgButtonDefault, S::kOkButton, 12, 2, 40, 14);
    dlgPushButtonMsg(s.row, S::kExportMessage, 0, S::kExportButton, 62, 2, 80, 14);
    dlgSetFocus(s.row, kDlgPushButton, S::kOkButton);
    gxShowWindow(s.window);
  }
  s.up = 1;
  Main_Layout.pictureStripHeight = s.window ? s.height : 0;
  guiPlaceDrawingWindow();
  redrawPicture();
}

int guiPictureStripEvent(int /*row*/, int id) {
  if (id == S::kExportButton) dlgExportWindowPicture();
  if (id == S::kOkButton) guiHidePictureStrip();
  return 1;
}

void guiHidePictureStrip() {
  Picture_Strip_State& s = Picture_Strip;
  if (!s.up) return;
  Load_Colour_Table(kCurrentColourTable);
  s.up = 0;
  if (s.row >= 0) dlgDetach(s.row);
  if (s.window > 0) gxDestroyWindow(s.window);
  s.row = -1;
  s.window = 0;
  Main_Layout.pictureStripHeight = 0;
  const pl::Window main = mainWindow();
  pl::setMenu(main, pl::Menu{s.menu});
  pl::drawMenuBar(main);
  s.menu = 0;

  const int drawing = Main_Layout.drawingWindow;
  if (drawing > 0) gxHideWindow(drawing);
  // The bars that were shown come back, then all are placed together: a bar
  // placed while the others are still away would take their room (the side
  // toolbar would run down over the text window).
  for (int i : kBackOrder)
    if (s.*kBars[i].shown) kBars[i].show();
  guiLayoutBars();
  if (drawing > 0) gxShowWindow(drawing);
  gxFlushMessages();
}

void guiPlacePictureStrip() {
  const Picture_Strip_State& s = Picture_Strip;
  if (!s.up || s.window <= 0) return;
  gxMoveWindow(s.window, 0, 0, clientWidth(), s.height);
}

void guiSetLabelMessage() { guiSetStatusMessage(gxMessageText(S::kReadyMessage)); }

void yvWindowStrip() { guiShowPictureStrip(); }
