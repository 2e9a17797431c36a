// Status line 1: its fields, the layer list and the two pickers, what a
// choice on them does, and the menu toolbox docked after them.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "files/colour_tables.h"
#include "gui/tests/many_colours.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/window_command_replay.h"
#include "console/pen_settings.h"
#include "database/layers.h"
#include "database/tests/fresh_drawing.h"
#include "graphics/pen_attributes.h"
#include "gui/bar_fields.h"
#include "gui/dlg_values.h"
#include "gui/gui_fonts.h"
#include "gui/list_painters.h"
#include "gui/main_layout.h"
#include "gui/picker_bridges.h"
#include "gui/status_field_bridges.h"
#include "gui/status_line1.h"
#include "gui/status_line_mode.h"
#include "gui/status_panes.h"
#include "gui/tests/dialog_fixture.h"
#include "gui/toolbar.h"
#include "gui/toolbox_bars.h"
#include "gui/toolbox_enable_hold.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/window/test.h"
#include "shell/toolbox_model.h"

namespace {
namespace fs = std::filesystem;

class StatusLine1 : public guitest::Dialogs {
 protected:
  void SetUp() override {
    Dialogs::SetUp();
    std::string pattern = (fs::temp_directory_path() / "statusline1XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string and not a
    // literal.
    dir = ::mkdtemp(pattern.data());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the next line names it as the main settings file.
    std::ofstream(dir + "/YORVANE.INI", std::ios::binary) << "[display options]\n";
    setMainIniFile((dir + "/YORVANE.INI").c_str());
    Ini_Write_Blocked = 0;
    yv::resetToolboxModel();
    Main_Layout = Gui_Layout();
    set_statusline1(0);
    tbInit();
    guiInitLcv();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    yv::connectLayerText();
    yv::resetMacroState();
    // A failure here ends SetUp, and GoogleTest then skips the test body but still runs TearDown.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::clearTextWindowLines();
    // The layout depends on the width it is given, so each test begins with a client area of 800.
    mainClientWidth(800);
  }
  void TearDown() override {
    // All four run whichever bars the test showed. They come before the layout is reset, because
    // Main_Layout holds the indices by which the bars' windows are found.
    for (auto destroy : {guiDestroyMenuToolbar, guiDestroySideToolbar, guiDestroyStatusLine2,
                         guiDestroyTextWindow})
      destroy();
    Main_Layout = Gui_Layout();
    set_statusline1(0);
    yv::resetToolboxModel();
    yv::resetMacroState();
    guiFreeFonts();
    yv::resetMessageCatalogue();
    setMainIniFile("");
    // With an error code remove_all reports a failure there instead of throwing, so a leftover
    // file cannot fail the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
    Dialogs::TearDown();
  }
  // Changes the outer width by the difference between the wanted and the present client width,
  // which keeps the frame as it is. With an outer width of 640 and a client width of 632, asking
  // for 800 gives 640 + 800 - 632 = 808.
  void mainClientWidth(int w) {
    const pl::Rect outer = pl::windowRect(mainWindow());
    int cw = 0, ch = 0;
    gxClientSize(kMainWindowIndex, cw, ch);
    pl::moveWindow(mainWindow(), outer.left, outer.top, outer.width() + w - cw, outer.height());
  }
  // Looked up on every call, since the row changes as the bar is shown and destroyed. It is -1
  // while the bar has no widgets.
  static int row() { return yv::statusLine1Row(); }
  static pl::Window control(int kind, int id) {
    return yv::toWindow(yv::dialogWidgetWindow(row(), kind, id));
  }
  static int count(int kind, int id) {
    return static_cast<int>(pl::sendMessage(control(kind, id), pl::cb::getCount, 0, 0));
  }
  // The zero-based index of the chosen entry.
  static int selection(int kind, int id) {
    return static_cast<int>(pl::sendMessage(control(kind, id), pl::cb::getCurSel, 0, 0));
  }
  // The message carries the address of a std::string, not of a character buffer. sendMessage
  // returns only after the control has handled it, so the text is ready to return.
  static std::string item(int kind, int id, int i) {
    std::string text;
    pl::sendMessage(control(kind, id), pl::cb::getLBText, static_cast<pl::WParam>(i),
                    reinterpret_cast<pl::LParam>(&text));
    return text;
  }
  static std::string label(int id) { return pl::windowText(control(kDlgLabel, id)); }
  // The name goes in as a blank-padded field of 32 characters. With on = 0 the layer is switched
  // off and its list entry gains a mark: DOORS appears as "(-)DOORS".
  static void addLayer(const char* name, int on = 1) {
    std::string field = yv::fixedField(name, 32);
    int number = -7;
    Define_Layer(number, field, -1, -1, -1, on, 0);
  }
  // The menu toolbox's left edge in status line 1.
  static int toolboxLeft() {
    const Toolbox* t = yv::toolboxInUse(guiMenuToolbox());
    // -1 cannot be mistaken for a position, as a toolbox alone in the bar starts at 0.
    if (!t) return -1;
    int x = 0, y = 0;
    gxWindowPosition(t->window, x, y);
    // The position is turned from screen into bar coordinates, so the result does not depend on
    // where the main window stands.
    const pl::Point at =
        pl::screenToClient(pl::Window{gxWindowHandle(Main_Layout.menuToolbar.index)}, {x, y});
    return at.x;
  }
  std::string dir;
};

// The expected numbers hang together. From the narrow to the wider layout Z gains 13 units, the
// pen picker 4 and the width picker 3, so the toolbox moves by 20, from 326 to 346. Leaving Z out
// moves the layer list and the toolbox left by one field of 48: 147 becomes 99 and 346 becomes
// 298.
TEST(StatusLine1Layout, FieldsAndPickersFollowTheScreenWidthAndTheFont) {
  struct Case {
    int width, font, word;
    int fields, zValue, layerX, pen, lineWidth, toolbox;
  } cases[] = {
      // Narrow window, big font: the Z field 13 units narrower, base pickers.
      {800, 16, 0, 3, 22, 134, 27, 44, 326},
      {1024, 15, 0, 3, 22, 134, 27, 44, 326},
      // A small font or a wider window: full Z field, wider pickers.
      {800, 13, 0, 3, 35, 147, 31, 47, 346},
      {1100, 16, 0, 3, 35, 147, 31, 47, 346},
      {1261, 16, 0, 3, 35, 147, 33, 48, 349},
      // Layout 31: X and Y only.
      {1100, 16, 31, 2, 0, 99, 31, 47, 298},
  };
  for (const Case& c : cases) {
    const auto l = yv::statusLine1Layout(c.width, c.font, 18, c.word);
    // Names the failing case in the output, for example "800/16/0".
    const std::string at =
        std::to_string(c.width) + "/" + std::to_string(c.font) + "/" + std::to_string(c.word);
    EXPECT_TRUE(l.widgets) << at;
    EXPECT_EQ(l.fieldCount, c.fields) << at;
    // Checked only with three fields, as value[2] belongs to Z.
    if (c.fields == 3) { EXPECT_EQ(l.value[2].w, c.zValue) << at; }
    EXPECT_EQ(l.layerList.x, c.layerX) << at;
    EXPECT_EQ(l.penPicker.w, c.pen) << at;
    EXPECT_EQ(l.widthPicker.w, c.lineWidth) << at;
    EXPECT_EQ(l.toolboxUnits, c.toolbox) << at;
    // Fields are vertically centred in the bar, 48 units apart.
    EXPECT_EQ(l.caption[0].y, 5) << at;
    EXPECT_EQ(l.caption[1].x - l.caption[0].x, 48) << at;
  }
  // With the toolbox alone there are no widgets to place, whatever the width and font.
  EXPECT_FALSE(yv::statusLine1Layout(1100, 16, 18, kStatusLine1ToolboxOnly).widgets);
}

TEST_F(StatusLine1, TheBarHasItsFieldsAndPickersAndTheToolboxAfterThem) {
  addLayer("WALLS");
  addLayer("DOORS", 0);
  guiShowMenuToolbar();
  guiLayoutBars();
  ASSERT_GE(row(), 0);
  for (int id : {kXFieldId, kYFieldId, kZFieldId})
    EXPECT_EQ(dlgKindOfId(row(), id), kDlgLabel) << id;
  // An ASSERT, so that the entries below are read only from a list of the expected length.
  ASSERT_EQ(count(kDlgColourCombo, kPenPickerId), kPenEntries);
  // The index of an entry is its pen number, from 0 to 63, which is why other tests can use a pen
  // number as a selection.
  EXPECT_EQ(item(kDlgColourCombo, kPenPickerId, 0), "0");
  EXPECT_EQ(item(kDlgColourCombo, kPenPickerId, 63), "63");
  // The position in this list is the number the width events carry: entry 6 is 1.0 and entry 11 is
  // "Cons.".
  const std::vector<std::string> widths = {"0.13", "0.18", "0.25", "0.35", "0.5", "0.7",
                                           "1.0",  "1.5",  "2.0",  "3.0",  "4.0", "Cons."};
  ASSERT_EQ(count(kDlgColourCombo, kLineWidthPickerId), kLineWidthEntries);
  for (int i = 0; i < kLineWidthEntries; ++i)
    EXPECT_EQ(item(kDlgColourCombo, kLineWidthPickerId, i), widths[static_cast<std::size_t>(i)]);
  // One entry per layer, in name order, with the state mark; the unnamed
  // first layer shows as BASIC.
  ASSERT_EQ(count(kDlgCombo, kLayerListId), Count_Layers());
  std::vector<std::string> layers;
  for (int i = 0; i < Count_Layers(); ++i) layers.push_back(item(kDlgCombo, kLayerListId, i));
  // Searched for anywhere in the list, so the test does not depend on how many layers a fresh
  // drawing holds.
  EXPECT_NE(std::find(layers.begin(), layers.end(), "WALLS"), layers.end());
  EXPECT_NE(std::find(layers.begin(), layers.end(), "(-)DOORS"), layers.end());

  // The toolbox starts right of the line-width picker, not at the bar's left.
  const pl::Rect picker = pl::windowRect(control(kDlgColourCombo, kLineWidthPickerId));
  // The picker's right edge is brought into the bar's coordinates, the ones toolboxLeft() answers
  // in.
  const pl::Point pickerEnd = pl::screenToClient(
      pl::Window{gxWindowHandle(Main_Layout.menuToolbar.index)}, {picker.right, picker.top});
  EXPECT_GT(toolboxLeft(), 0);
  EXPECT_GE(toolboxLeft(), pickerEnd.x);
  EXPECT_EQ(toolboxLeft(), Status_Line1.toolboxX);
  // Placing the bar again keeps it there.
  guiPlaceMenuToolbar();
  EXPECT_EQ(toolboxLeft(), Status_Line1.toolboxX);
}

TEST_F(StatusLine1, TheLayoutWordsWithoutZAndWithoutFields) {
  // The layout word is read when the bar is built, so it is set before the bar is shown, and the
  // bar is destroyed before the next word is tried.
  set_statusline1(kStatusLine1NoZ);
  guiShowMenuToolbar();
  ASSERT_GE(row(), 0);
  // Kind 0 means that the row holds no widget with this id.
  EXPECT_EQ(dlgKindOfId(row(), kZFieldId), 0) << "no Z field";
  // The third coordinate has no field to go to here. It must be dropped without disturbing X and
  // Y.
  guiSetCoordinateFields("1", "2", "3");
  gxSetToolbarField(kZFieldId, "9");
  EXPECT_EQ(label(kXFieldId), "1");
  EXPECT_EQ(label(kYFieldId), "2");
  guiDestroyMenuToolbar();

  set_statusline1(kStatusLine1ToolboxOnly);
  guiShowMenuToolbar();
  // The toolbox can exist without a dialog row: the row is missing while guiMenuToolbox() still
  // gives a valid number.
  EXPECT_EQ(row(), -1) << "only the toolbox";
  EXPECT_GE(guiMenuToolbox(), 0);
  EXPECT_EQ(toolboxLeft(), 0);
  gxSetToolbarField(kXFieldId, "1");  // nothing to set, nothing breaks
}

TEST_F(StatusLine1, TheEngineSetsTheFieldsAndTheCurrentPen) {
  gxSetToolbarField(kXFieldId, "5");  // before the bar exists: nothing
  guiShowMenuToolbar();
  gxSetToolbarField(kXFieldId, "12.5");
  gxSetToolbarField(kYFieldId, "-3");
  gxSetToolbarField(kZFieldId, "0");
  EXPECT_EQ(label(kXFieldId), "12.5");
  EXPECT_EQ(label(kYFieldId), "-3");
  EXPECT_EQ(label(kZFieldId), "0");
  // The order of the cases matters. "  7" shows that leading blanks are skipped, and "6" sets the
  // entry that the last two must leave alone: "**" is no number, and 64 is one past the last pen.
  struct PenCase {
    const char* text;
    int selected;
  } pens[] = {{"12", 12}, {"  7", 7}, {"6", 6}, {"**", 6}, {"64", 6}};
  for (const PenCase& p : pens) {
    gxSetToolbarField(kPenPickerId, p.text);
    EXPECT_EQ(selection(kDlgColourCombo, kPenPickerId), p.selected) << p.text;
  }
  int width = 4;
  guiSetLineWidthIndex(width);
  EXPECT_EQ(selection(kDlgColourCombo, kLineWidthPickerId), 4);
}

TEST_F(StatusLine1, PickingAPenOrAWidthMakesItCurrentAndRecordsIt) {
  guiShowMenuToolbar();
  yv::startRecording();
  // Calls the bar's event handler directly with the control's id and the chosen entry, as if the
  // user had picked pen 17.
  guiMenuToolbarEvent(kPenPickerId, 17);
  EXPECT_EQ(yv::currentPen(), 17);
  EXPECT_TRUE(pl::isEnabled(control(kDlgColourCombo, kPenPickerId))) << "enabled again";
  EXPECT_TRUE(pl::isEnabled(control(kDlgCombo, kLayerListId)));
  guiMenuToolbarEvent(kLineWidthPickerId, 6);  // 1.0
  // The engine keeps a width code and not the list position, so entry 6 is mapped before the
  // comparison.
  EXPECT_EQ(yv::currentWidthCode(), Map_Code12_Back(6));
  guiMenuToolbarEvent(99, 1);  // not one of the bar's controls
  const auto& lines = yv::recordedLines();
  // Exactly two lines also proves that the unknown control 99 recorded nothing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Pen Combobox"), std::string::npos);
  // After two leading characters come two numbers, each right-aligned in four columns: " 500" for
  // the pen picker and "  17" for the entry. The width line below reads " 503" and "   6" in the
  // same way.
  EXPECT_EQ(lines[0].substr(2, 8), " 500  17");
  EXPECT_NE(lines[1].find("Width Combobox"), std::string::npos);
  EXPECT_EQ(lines[1].substr(2, 8), " 503   6");
}

TEST_F(StatusLine1, AReplayedRecordingPicksItsPensAndWidthsOnTheWay) {
  guiShowMenuToolbar();
  // Recording is on during the replay, otherwise the empty record checked at the end would prove
  // nothing.
  yv::startRecording();
  yv::startPlayback({});
  yv::queueMacroKey({500, 9, 0, 0});
  yv::queueMacroKey({503, 2, 0, 0});
  yv::queueMacroKey({500, 99, 0, 0});  // no such pen: passed over
  // An ordinary command ends the reading. One call to Read_Window_Command carries out the three
  // picks queued before it and returns this code, 283.
  yv::queueMacroKey({283, 0, 1, 0});
  int code = 0;
  Read_Window_Command(code);
  EXPECT_EQ(code, 283);
  // Still 9, so the pick of pen 99 after it changed nothing.
  EXPECT_EQ(yv::currentPen(), 9);
  EXPECT_EQ(selection(kDlgColourCombo, kPenPickerId), 9);
  EXPECT_EQ(yv::currentWidthCode(), Map_Code12_Back(2));
  EXPECT_EQ(selection(kDlgColourCombo, kLineWidthPickerId), 2);
  EXPECT_TRUE(yv::recordedLines().empty()) << "a replayed choice is not recorded again";
}

TEST_F(StatusLine1, ChoosingALayerEntryMakesThatLayerCurrent) {
  addLayer("WALLS");
  addLayer("DOORS", 0);
  guiShowMenuToolbar();
  guiShowTextWindow();  // where the prompt line writes
  const int entries = count(kDlgCombo, kLayerListId);
  // The entries are found by their text, as their positions depend on the order of the list.
  int walls = -1, doors = -1;
  for (int i = 0; i < entries; ++i) {
    if (item(kDlgCombo, kLayerListId, i) == "WALLS") walls = i;
    if (item(kDlgCombo, kLayerListId, i) == "(-)DOORS") doors = i;
  }
  ASSERT_GE(walls, 0);
  ASSERT_GE(doors, 0);
  guiMenuToolbarEvent(kLayerListId, walls);
  EXPECT_EQ(yv::trimmedRight(Layer_Table.currentName.view()), "WALLS");
  EXPECT_TRUE(yv::textWindowLines().empty()) << "no message for a layer that is on";

  // The entry already chosen does nothing.
  Layer_Table.currentName.set("SOMETHING ELSE");
  guiMenuToolbarEvent(kLayerListId, walls);
  EXPECT_EQ(yv::trimmedRight(Layer_Table.currentName.view()), "SOMETHING ELSE");

  // A layer that is off still becomes current, after the message.
  guiMenuToolbarEvent(kLayerListId, doors);
  EXPECT_EQ(yv::trimmedRight(Layer_Table.currentName.view()), "DOORS");
  // back() on an empty vector is undefined, so this check has to stop the test first.
  ASSERT_FALSE(yv::textWindowLines().empty());
  EXPECT_EQ(yv::textWindowLines().back(), "*** Current layer is locked or switched off");
}

TEST_F(StatusLine1, TheLayerBoxFollowsTheLayerInHand) {
  guiShowMenuToolbar();
  const int before = count(kDlgCombo, kLayerListId);
  addLayer("ROOF");
  // Build_Layer_List fills in both numbers, and the redraw is then given the count of entries.
  int entries = 0, position = 0;
  Build_Layer_List(entries, position);
  toolbarRedrawLayerBox(entries);
  EXPECT_EQ(count(kDlgCombo, kLayerListId), before + 1);
  // The number given to the redraw counts from 1 and the box's selection from 0. With two layers
  // entries is 2 and index 1 is selected.
  EXPECT_EQ(selection(kDlgCombo, kLayerListId), entries - 1);
  gxSelectToolbarEntry(kLayerListId, 0);
  EXPECT_EQ(selection(kDlgCombo, kLayerListId), 0);
  guiDestroyMenuToolbar();
  toolbarRedrawLayerBox(1);  // without the bar: nothing
}

TEST_F(StatusLine1, OpenDropDownsCloseAndTheListsAreHeldWithTheToolboxes) {
  guiShowMenuToolbar();
  for (int id : {kPenPickerId, kLineWidthPickerId}) {
    pl::sendMessage(control(kDlgColourCombo, id), pl::cb::showDropDown, 1, 0);
    // Proves that the list is open. Without this the check after closing would pass even if the
    // list had never dropped down.
    ASSERT_NE(pl::sendMessage(control(kDlgColourCombo, id), pl::cb::getDroppedState, 0, 0), 0)
        << id;
    guiCloseDropDowns();
    EXPECT_EQ(pl::sendMessage(control(kDlgColourCombo, id), pl::cb::getDroppedState, 0, 0), 0)
        << id;
  }
  // 1 holds the bar's pickers disabled and 0 releases them.
  gxHoldBarsAndMenu(1);
  EXPECT_FALSE(pl::isEnabled(control(kDlgCombo, kLayerListId)));
  EXPECT_FALSE(pl::isEnabled(control(kDlgColourCombo, kPenPickerId)));
  gxHoldBarsAndMenu(0);
  EXPECT_TRUE(pl::isEnabled(control(kDlgColourCombo, kLineWidthPickerId)));
}

TEST_F(StatusLine1, TheOpenWidthListClosesFromTheKeyboard) {
  guiShowMenuToolbar();
  guiFillPickers();
  const struct {
    int key;
    int width;  // the entry shown afterwards
  } cases[] = {{pl::key::enter, 3}, {pl::key::escape, 2}};
  // Each round opens the list on entry 2 and moves down to entry 3. Enter keeps 3, while Escape
  // goes back to 2.
  for (const auto& c : cases) {
    // Set again in each round, because the Enter round leaves the picker on 3.
    int entry = 2;
    guiSetLineWidthIndex(entry);
    const pl::Window picker = control(kDlgColourCombo, kLineWidthPickerId);
    // Key presses go to the window with the focus, so the picker needs it before the first key.
    pl::setFocus(picker);
    pl::sendMessage(picker, pl::cb::showDropDown, 1, 0);
    for (int key : {pl::key::down, c.key}) {
      pl::test::keyDown(key);
      pl::test::keyUp(key);
    }
    // The keys arrive as queued messages, which have to be handled before the list is looked at.
    drain();
    EXPECT_EQ(pl::sendMessage(picker, pl::cb::getDroppedState, 0, 0), 0) << c.key;
    EXPECT_EQ(selection(kDlgColourCombo, kLineWidthPickerId), c.width) << c.key;
  }
}

TEST_F(StatusLine1, TheBarGoesWithItsWidgetsAtCloseDown) {
  guiLoadDisplayOptions();
  ASSERT_GE(row(), 0);
  // Kept before the close-down, so that the old window index can still be looked up afterwards.
  const int bar = Main_Layout.menuToolbar.index;
  // Saving the display options also takes the bar down: its row, its dialog entry and its toolbox
  // are all gone afterwards.
  guiSaveDisplayOptions();
  EXPECT_EQ(row(), -1);
  EXPECT_EQ(dlgRowOfWindow(bar), -1);
  EXPECT_EQ(guiMenuToolbox(), -1);
}

// Pixels of a window that are neither the list's white nor the face grey:
// what its items drew.
int drawnPixels(pl::Window w) {
  // Counts pixels by excluding the two background colours, so the edges of smoothed text count as
  // drawn too.
  const pl::Surface s = pl::test::windowPixels(w);
  int n = 0;
  for (pl::Pixel p : s.pixels())
    if (p != 0xFFFFFFu && p != 0xC0C0C0u) ++n;
  return n;
}

TEST_F(StatusLine1, AClickOpensEachListWithItsItemsDrawnAndAPickTakesEffect) {
  addLayer("WALLS");
  guiShowMenuToolbar();
  guiLayoutBars();
  struct Case {
    int kind, id;
    int minimumDrawn;  // the pickers draw a swatch or a bar beside each text
  } cases[] = {{kDlgCombo, kLayerListId, 10},
               {kDlgColourCombo, kPenPickerId, 500},
               {kDlgColourCombo, kLineWidthPickerId, 500}};
  for (const Case& c : cases) {
    const pl::Window combo = control(c.kind, c.id);
    const pl::Rect r = pl::clientRect(combo);
    // Four pixels in from the right edge, at half height, lies on the drop-down arrow.
    pl::test::click(combo, {r.right - 4, r.height() / 2});
    gxFlushMessages();
    ASSERT_NE(pl::sendMessage(combo, pl::cb::getDroppedState, 0, 0), 0) << c.id << " opens";
    const pl::Window list = pl::comboListWindow(combo);
    // Makes the list paint now, so that its pixels are there to be counted.
    pl::updateWindow(list);
    EXPECT_GT(drawnPixels(list), c.minimumDrawn) << c.id << " draws its items";
    guiCloseDropDowns();
  }
  // A pick in the open pen list reaches the bar and makes that pen current.
  const pl::Window pens = control(kDlgColourCombo, kPenPickerId);
  pl::test::click(pens, {pl::clientRect(pens).right - 4, 4});
  gxFlushMessages();
  const pl::Window list = pl::comboListWindow(pens);
  const int itemHeight = static_cast<int>(pl::sendMessage(pens, pl::cb::getItemHeight, 0, 0));
  // The middle of the fourth row, which is pen 3. With items 16 pixels high, y is 16 * 3 + 8 = 56,
  // inside the row from 48 to 63.
  pl::test::click(list, {10, itemHeight * 3 + itemHeight / 2});
  gxFlushMessages();
  // The pick closes the list by itself, without guiCloseDropDowns().
  EXPECT_EQ(pl::sendMessage(pens, pl::cb::getDroppedState, 0, 0), 0);
  EXPECT_EQ(yv::currentPen(), 3);
}

// The pen picker's swatches show the pens of the colour table: pen 2 red
// and pen 3 green after the screen table is restored.
TEST_F(StatusLine1, ThePenPickersSwatchesShowThePensColours) {
  yv::test::useManyColourList();
  // The table has to be filled before the load below, which restores the screen colours from it.
  // Index 1 belongs to pen 2 and index 2 to pen 3. A colour is written as two decimal digits for
  // each of red, green and blue, from 00 to 99: 990000 is full red and 9900, that is 009900, full
  // green. Pen 1 stays at 0, black.
  for (int& c : Colour_Table_State.screenCopy) c = 0;
  Colour_Table_State.screenCopy[1] = 990000;
  Colour_Table_State.screenCopy[2] = 9900;
  Load_Colour_Table(yv::colour_tables::kRestoreScreen);
  guiShowMenuToolbar();
  guiLayoutBars();
  const pl::Window pens = control(kDlgColourCombo, kPenPickerId);
  pl::test::click(pens, {pl::clientRect(pens).right - 4, pl::clientRect(pens).height() / 2});
  gxFlushMessages();
  const pl::Window list = pl::comboListWindow(pens);
  pl::updateWindow(list);
  const pl::Surface shown = pl::test::windowPixels(list);
  const int itemHeight = static_cast<int>(pl::sendMessage(pens, pl::cb::getItemHeight, 0, 0));
  const struct {
    int pen;
    pl::Pixel colour;
  } cases[] = {{2, 0xFF0000u}, {3, 0x00FF00u}, {1, 0x000000u}};
  // Samples one pixel in each pen's row, 4 pixels from the left, where the swatch lies. With items
  // 16 pixels high pen 2 is read at y = 2 * 16 + 8 = 40.
  for (const auto& c : cases)
    EXPECT_EQ(shown.pixel(4, c.pen * itemHeight + itemHeight / 2), c.colour) << "pen " << c.pen;
  guiCloseDropDowns();
}

// The bars and the open pickers drawn headless, compared with reference
// pictures in data/ (YV_UPDATE_REFERENCES=1 writes them anew; up to 1 % of
// the pixels may differ where fonts render a little differently).
TEST_F(StatusLine1, TheBarsAndTheOpenPickersLookAsTheirReferences) {
  guiShowMenuToolbar();
  guiCreateSideToolbar(0);
  guiShowSideToolbar();
  guiLayoutBars();
  gxFlushMessages();
  // Fixed texts and selections, so that the bar looks the same on every run.
  gxSetToolbarField(kXFieldId, "120");
  gxSetToolbarField(kYFieldId, "-35");
  gxSetToolbarField(kZFieldId, "0");
  gxSetToolbarField(kPenPickerId, "5");
  int width = 4;
  guiSetLineWidthIndex(width);
  const std::string data = YV_TEST_DATA;
  // A bar as the main window shows it, with the toolbox docked over it.
  const auto shot = [this](int index) {
    const pl::Window bar{gxWindowHandle(index)};
    // A lambda cannot name itself, so it is passed in as its own second argument, and the
    // recursion needs the return type written out. A window paints before its children, which
    // therefore end up on top.
    const auto paint = [](pl::Window w, const auto& self) -> void {
      pl::updateWindow(w);
      for (pl::Window c : pl::childrenOf(w)) self(c, self);
    };
    paint(mainWindow(), paint);
    // The picture is taken from the main window and cut down to the bar, since the bar's own
    // pixels would not show the toolbox docked over it.
    const pl::Surface all = pl::test::windowPixels(mainWindow());
    const pl::Rect r = pl::windowRect(bar);
    // The bar's corner in the main window's client coordinates, the origin for the copy below.
    const pl::Point at = pl::screenToClient(mainWindow(), {r.left, r.top});
    pl::Surface part(r.width(), r.height());
    for (int y = 0; y < r.height(); ++y)
      for (int x = 0; x < r.width(); ++x) part.setPixel(x, y, all.pixel(at.x + x, at.y + y));
    return part;
  };
  // The comparison answers with an empty string when the pictures agree. Otherwise its text
  // appears in the failure message.
  EXPECT_EQ(pl::test::differenceFromReference(shot(Main_Layout.menuToolbar.index),
                                              data + "/status_line1.png"),
            "");
  EXPECT_EQ(pl::test::differenceFromReference(shot(Main_Layout.sideToolbar.index),
                                              data + "/side_toolbar.png"),
            "");
  const struct {
    int id;
    const char* reference;
  } pickers[] = {{kPenPickerId, "/pen_picker.png"}, {kLineWidthPickerId, "/width_picker.png"}};
  for (const auto& p : pickers) {
    const pl::Window combo = control(kDlgColourCombo, p.id);
    pl::sendMessage(combo, pl::cb::showDropDown, 1, 0);
    const pl::Window list = pl::comboListWindow(combo);
    pl::updateWindow(list);
    EXPECT_EQ(pl::test::differenceFromReference(pl::test::windowPixels(list), data + p.reference),
              "")
        << p.reference;
    // Closed before the next picker opens, so that only one list is down at a time.
    guiCloseDropDowns();
  }
}

// The bar's size is computed from the item height, the entry and whether the edit field is being
// drawn. In a list item 18 high the side is 16, which is also the greatest thickness, reached by
// 4.0. The edit field has a side of 12, and there the bar for 1.0 is 4 thick instead of 5.
TEST(LineWidthPainter, BarsAsThickAsTheirWidth) {
  struct Case {
    int height, entry;
    bool edit;
    int side, length, thickness;
  } cases[] = {
      {18, 6, false, 16, 42, 5},    // 1.0
      {18, 10, false, 16, 42, 16},  // 4.0, capped at the item
      {18, 9, false, 16, 42, 14},   // 3.0 takes 2 off
      {18, 11, false, 16, 42, 1},   // "Cons.": at least one pixel
      {18, 0, false, 16, 42, 1},    // 0.13
      {18, 6, true, 12, 30, 4},     // the edit field's bar is smaller
  };
  for (const Case& c : cases) {
    const yv::Width_Bar b = yv::lineWidthBar(c.height, c.entry, c.edit);
    EXPECT_EQ(b.side, c.side) << c.entry;
    EXPECT_EQ(b.length, c.length) << c.entry;
    // The suffix tells the two cases with entry 6 apart.
    EXPECT_EQ(b.thickness, c.thickness) << c.entry << (c.edit ? " edit" : "");
  }
}

}  // namespace

// The engine's forms: blank-padded texts with every blank dropped, the pen
// named with blanks around it, the layer by its 1-based number, the three
// pickers disabled and enabled together, and a replayed pen pick.
TEST_F(StatusLine1, TheEngineFormsReachTheFieldsAndPickers) {
  guiShowMenuToolbar();
  // Blanks inside a number go as well as those around it: " 12 .5  " shows as "12.5" and "- 3" as
  // "-3".
  yvSetCoordinates3(" 12 .5  ", "- 3      ", "  0 ");
  EXPECT_EQ(label(kXFieldId), "12.5");
  EXPECT_EQ(label(kYFieldId), "-3");
  EXPECT_EQ(label(kZFieldId), "0");
  yvSetCoordinates2("7   ", " 8");
  EXPECT_EQ(label(kXFieldId), "7");
  EXPECT_EQ(label(kYFieldId), "8");
  EXPECT_EQ(label(kZFieldId), "0") << "two coordinates leave Z as it is";

  yvSelectPenByName("   7                ");
  EXPECT_EQ(selection(kDlgColourCombo, kPenPickerId), 7);
  // Layer 1 is the first entry of the list, index 0.
  int layer = 1;
  yvSelectLayerIndex(layer);
  EXPECT_EQ(selection(kDlgCombo, kLayerListId), 0);

  yvDisablePickers();
  // Only the first element names std::pair. The braced ones after it take their type from it.
  for (const auto& [kind, id] : {std::pair{kDlgCombo, kLayerListId},
                                 {kDlgColourCombo, kPenPickerId},
                                 {kDlgColourCombo, kLineWidthPickerId}})
    EXPECT_FALSE(pl::isEnabled(control(kind, id))) << id;
  yvEnablePickers();
  for (const auto& [kind, id] : {std::pair{kDlgCombo, kLayerListId},
                                 {kDlgColourCombo, kPenPickerId},
                                 {kDlgColourCombo, kLineWidthPickerId}})
    EXPECT_TRUE(pl::isEnabled(control(kind, id))) << id;

  // Recording is switched on so that the empty record at the end means something.
  yv::startRecording();
  int pen = 11;
  // Sets the current pen and the picker together but writes no macro line, unlike a pick that
  // comes through guiMenuToolbarEvent.
  guiPickPen(pen);
  EXPECT_EQ(yv::currentPen(), 11);
  EXPECT_EQ(selection(kDlgColourCombo, kPenPickerId), 11);
  EXPECT_TRUE(yv::recordedLines().empty()) << "a replayed pick is not recorded again";
}

TEST_F(StatusLine1, TheEngineFormsDoNothingWithoutTheBar) {
  // No bar has been shown, so each call has to return without finding a widget.
  yvSetCoordinates3("1", "2", "3");
  yvSelectPenByName("5");
  int layer = 1;
  yvSelectLayerIndex(layer);
  yvDisablePickers();
  yvEnablePickers();
  // None of the calls created the bar as a side effect.
  EXPECT_EQ(row(), -1);
}
