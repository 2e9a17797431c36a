// The wiring schematic tools in the running program, headless, every step
// as the user takes it. A schematic of our own (attributes/tests/
// schematic_sheet.h: two line-number blocks, a relay, an open and a closed
// contact, two terminals, a junction and the wires) is saved into a store
// and opened from the File menu. Options > Kirn, the type USER and the
// shipped SCHEMA program chosen in the picker, Relay Contacts in its menu:
// a click on the relay, its name and description typed, clicks on the two
// contacts and the right button twice (no more contacts, no more relays).
// The relay carries its name and description, each contact its label, and
// beside the relay stand the contacts' line numbers, the closed contact's
// underlined. Edit > Delete Entity with a click on the closed contact: the
// relay's texts are written again for the open one alone. The program
// again: Wire Numbers and Terminal Numbers, each over a window drawn around
// the whole sheet and starting from the number offered; the numbers stand
// above the wires and beside the terminals, and Edit > Undo takes the
// terminal numbers back.
//
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file. YV_UPDATE_REFERENCES=1 writes the reference pictures
// anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/tests/schematic_sheet.h"
#include "base/fixed_text.h"
#include "console/drawing_counts.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/menu_test_input.h"
#include "gui/message_boxes.h"
#include "shell/program_run_state.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"
#include "symbols/text_settings.h"

namespace schematicrun {

namespace fs = std::filesystem;
namespace sheet = schematicsheet;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenSubDrawing = 101, kOptionsKirn = 571, kDeleteEntity = 190;
constexpr int kEditUndo = 186, kExitCommand = 185;
// The picker's entries: the type USER, then the work folder's one program.
constexpr int kUser = 1, kSchema = 1;
// The schematic menu's items.
constexpr int kWireNumbers = 3, kTerminalNumbers = 4, kRelayContacts = 5;
// The selection method list's window, and the option list after it.
constexpr int kWindowMethod = 2;
constexpr int kRightButton = 2;
constexpr int kRoleAttribute = 31, kDeviceAttribute = 32;
constexpr const char* kRelayName = "K7";
constexpr const char* kDescription = "PUMP MOTOR";

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

struct Run_Paths {
  std::string store;  // Linux path of the fixture's store
};
Run_Paths& paths() {
  static Run_Paths p;
  return p;
}

// ---- the drawing as the store holds it

std::string attribute(int n, int code) {
  return yv::usedText(yv::attributeText(code, n, yv::kSymbolClass));
}
bool symbolLive(int n) {
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode] != 0;
}
int rounded(double v) { return static_cast<int>(std::lround(v)); }
void insertionPoint(int n, int& x, int& y) {
  Load_Symbol(n);
  x = rounded(Current.symbol.rec.dbl(yv::symbol::kPosition));
  y = rounded(Current.symbol.rec.dbl(yv::symbol::kPosition + 2));
}

// The live symbol of the sheet's device (0 when it is gone): its kind at
// its insertion point.
int deviceSymbol(sheet::Device d) {
  const sheet::Sheet_Device& want = sheet::kDevices[d];
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    if (!symbolLive(n) || attribute(n, sheet::kKindAttribute) != want.kind) continue;
    int x = 0, y = 0;
    insertionPoint(n, x, y);
    if (x == rounded(want.x) && y == rounded(want.y)) return n;
  }
  return 0;
}

// The live texts the tools wrote with the role, in the order of their
// insertion points.
std::vector<int> roleSymbols(const char* role) {
  std::vector<int> found;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n)
    if (symbolLive(n) && attribute(n, kRoleAttribute) == role) found.push_back(n);
  std::sort(found.begin(), found.end(), [](int a, int b) {
    int ax = 0, ay = 0, bx = 0, by = 0;
    insertionPoint(a, ax, ay);
    insertionPoint(b, bx, by);
    return ay != by ? ay > by : ax < bx;
  });
  return found;
}

// The texts of the role, "text@x,y" each and the device name after "/".
// In a list (the line numbers beside a relay), a text that follows the one
// before it on its line by at least the two units the list leaves between
// its texts has ">" for its x.
std::string roleTexts(const char* role, bool list = false) {
  std::string text;
  int previous = 0;
  for (int n : roleSymbols(role)) {
    int x = 0, y = 0;
    insertionPoint(n, x, y);
    std::string at = std::to_string(x);
    if (list && previous != 0) {
      int px = 0, py = 0;
      insertionPoint(previous, px, py);
      Load_Symbol(previous);
      const double end = Current.symbol.rec.extents(yv::symbol::kExtents).v[0];
      Load_Symbol(n);
      const double start = Current.symbol.rec.dbl(yv::symbol::kPosition);
      if (py == y && start >= end + 1.5) at = ">";
    }
    text += yv::usedText(yv::symbolText(n)) + "@" + at + "," + std::to_string(y);
    const std::string device = attribute(n, kDeviceAttribute);
    if (!device.empty()) text += "/" + device;
    text += ";";
    previous = n;
  }
  return text;
}

// The style flags of the texts of the role in the same order: the
// underline of a line number shows there.
std::string roleStyles(const char* role) {
  std::string text;
  for (int n : roleSymbols(role)) {
    int font = 0, justification = 0, flag1 = 0, flag2 = 0;
    Decode_Symbol_Code(n, font, justification, flag1, flag2);
    text += std::to_string(flag1) + std::to_string(flag2) + ";";
  }
  return text;
}

// The device names (attribute 32) of the relay and the two contacts.
std::string deviceNames() {
  std::string text;
  for (sheet::Device d : {sheet::kRelay, sheet::kOpenContact, sheet::kClosedContact}) {
    const int n = deviceSymbol(d);
    text += (n == 0 ? "gone" : attribute(n, kDeviceAttribute)) + ";";
  }
  return text;
}

void reportTexts(const std::string& when) {
  for (const char* role : {"MAST_REF", "DESCRIPTION", "REFERENCE", "WIRE_NUM", "TERM_NUM"})
    report(when + "." + role, roleTexts(role));
  report(when + ".REF_LINE", roleTexts("REF_LINE", true));
  report(when + ".REF_LINE.styles", roleStyles("REF_LINE"));
  report(when + ".devices", deviceNames());
}

// ---- the user's hands

bool answered() { return yv::test::dialogStepsLeft() == 0; }
bool ringEmpty() { return Input_State.eventRead == Input_State.eventWrite; }
// The program ready for the next command: nothing left to answer or take.
bool idle() {
  return Program_Run_State.state == 0 && Input_State.waitingForLocator == 0 && answered() &&
         ringEmpty();
}
// A pick waits for the pointer with every answer given.
bool pointerWaits() { return Input_State.waitingForLocator != 0 && answered() && ringEmpty(); }

// A click on the middle of the symbol's box where the drawing window shows
// it.
void clickOnSymbol(int n, int button = 1) {
  Load_Symbol(n);
  const yv::Extents_Block e = Current.symbol.rec.extents(yv::symbol::kExtents);
  int x = 0, y = 0;
  frametest::modelToClient((e.v[0] + e.v[1]) / 2, (e.v[2] + e.v[3]) / 2, x, y);
  yv::test::clickInDrawingWindow(x, y, button);
}
void clickOnDevice(sheet::Device d) { clickOnSymbol(deviceSymbol(d)); }
// The right button over an empty corner of the drawing window: nothing
// picked.
void rightClick() { yv::test::clickInDrawingWindow(8, 8, kRightButton); }

// The window's corners drawn around the whole sheet, from the drawing
// window's top left corner (the view ends a little above the sheet) to
// below its right end; then a click inside.
void windowAroundTheSheet() {
  constexpr int kTopLeft = 4;
  int right = 0, bottom = 0;
  frametest::modelToClient(375, 230, right, bottom);
  yv::test::clickInDrawingWindow(kTopLeft, kTopLeft);
  yv::test::clickInDrawingWindow(right, bottom);
  yv::test::clickInDrawingWindow((kTopLeft + right) / 2, (kTopLeft + bottom) / 2);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The answers of Options > Kirn: USER and SCHEMA chosen, then the menu's
// item.
void chooseTheProgramAndItem(int item) {
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kSchema);
  yv::test::chooseInDialog(item);
}
void optionsKirn() { report("chosen", yv::test::chooseMainMenuItem(kOptionsKirn)); }
// The schematic menu closed with Escape, then the picker that comes again.
void closeTheProgram() {
  yv::test::chooseInDialog(0);
  yv::test::chooseInDialog(0);
}

// ---- the run's steps

// The fixture drawn and saved into its store; the drawing cleared and the
// store opened from the File menu.
void makeAndOpenTheSheet() {
  Clear_Drawing(yv::clear::kFull);
  sheet::buildSheet();
  report("fixtureSaved", frametest::saveIntoNewStore(paths().store, "SCHEMA"));
  Clear_Drawing(yv::clear::kFull);
  yv::test::answerInDialog(paths().store);
  yv::test::chooseInDialog(1);
  yv::test::postMenuCommand(kOpenSubDrawing);
}
bool sheetOpened() {
  if (!idle() || Drawing_Counts.inUse(yv::kLineClass) != static_cast<int>(std::size(sheet::kWires)))
    return false;
  for (int d = 0; d < sheet::kDeviceCount; ++d)
    if (deviceSymbol(static_cast<sheet::Device>(d)) == 0) return false;
  return true;
}

// Relay Contacts: the relay picked, its name and description typed.
void relayContacts() {
  report("opened.devices", deviceNames());
  report("opened.picture", yv::test::drawingWindowDifference(reference("schematic_sheet.png")));
  chooseTheProgramAndItem(kRelayContacts);
  optionsKirn();
}
void pickTheRelay() {
  yv::test::answerInDialog(kRelayName);
  yv::test::answerInDialog(kDescription);
  clickOnDevice(sheet::kRelay);
}
bool assigned(sheet::Device d) {
  const int n = deviceSymbol(d);
  return pointerWaits() && n != 0 && attribute(n, kDeviceAttribute) == kRelayName;
}
// The relay named: its contacts clicked, then the right button.
bool relayNamed() { return assigned(sheet::kRelay) && !roleTexts("DESCRIPTION").empty(); }
void pickTheOpenContact() { clickOnDevice(sheet::kOpenContact); }
void pickTheClosedContact() { clickOnDevice(sheet::kClosedContact); }
// No more contacts: the references are written and the next relay asked.
bool crossReferenced() { return pointerWaits() && !roleTexts("REF_LINE").empty(); }
void noMoreContacts() { rightClick(); }
void noMoreRelays() {
  closeTheProgram();
  rightClick();
}

// Edit > Delete Entity, a click on the closed contact, the right button.
void deleteTheClosedContact() {
  reportTexts("crossed");
  report("crossed.picture",
         yv::test::drawingWindowDifference(reference("schematic_cross_references.png")));
  yv::test::postMenuCommand(kDeleteEntity);
}
void clickTheClosedContact() { pickTheClosedContact(); }
bool contactDeleted() { return idle() && deviceSymbol(sheet::kClosedContact) == 0; }

// The schematic menu and the selection's lists are boxes of the toolkit:
// their answers are given in the order they come, apart from the answers
// of the dialogs (the picker, the first number), which come in theirs. The
// menu's item, then the window method.
void chooseItemThenWindow(int item) {
  yv::test::answerDialogBox(item);
  yv::test::answerDialogBox(kWindowMethod);
}
// Once the window is drawn: the selection's options as they are, the
// first number as offered.
void selectionTakenAndFirstNumberOffered() {
  yv::test::answerDialogBox(kDlgOkId);
  yv::test::clickInDialog(kDlgOkId);
}
void numberTheWires() {
  reportTexts("deleted");
  yv::test::chooseInDialog(kUser);
  yv::test::chooseInDialog(kSchema);
  chooseItemThenWindow(kWireNumbers);
  optionsKirn();
}
void wireWindow() {
  selectionTakenAndFirstNumberOffered();
  chooseItemThenWindow(kTerminalNumbers);
  windowAroundTheSheet();
}
bool wiresNumbered() { return pointerWaits() && !roleTexts("WIRE_NUM").empty(); }
void terminalWindow() {
  selectionTakenAndFirstNumberOffered();
  closeTheProgram();
  windowAroundTheSheet();
}
bool terminalsNumbered() { return idle() && !roleTexts("TERM_NUM").empty(); }

void undoTheLastNumbers() {
  reportTexts("numbered");
  report("numbered.picture", yv::test::drawingWindowDifference(reference("schematic_numbers.png")));
  yv::test::postMenuCommand(kEditUndo);
}
int& undoPolls() {
  static int polls = 0;
  return polls;
}
bool undone() { return idle() && (roleTexts("TERM_NUM").empty() || ++undoPolls() > 20); }
void reportUndone() {
  reportTexts("undone");
  report("reached", "end");
  leave();
}

void runTheSchematic() {
  static constexpr frametest::Stage kStages[] = {
      {[] { return true; }, makeAndOpenTheSheet},
      {sheetOpened, relayContacts},
      {pointerWaits, pickTheRelay},
      {relayNamed, pickTheOpenContact},
      {[] { return assigned(sheet::kOpenContact); }, pickTheClosedContact},
      {[] { return assigned(sheet::kClosedContact); }, noMoreContacts},
      {crossReferenced, noMoreRelays},
      {idle, deleteTheClosedContact},
      {pointerWaits, clickTheClosedContact},
      {pointerWaits, rightClick},
      {contactDeleted, numberTheWires},
      {pointerWaits, wireWindow},
      {wiresNumbered, terminalWindow},
      {terminalsNumbered, undoTheLastNumbers},
      {undone, reportUndone},
  };
  frametest::runStages(kStages);
}

// ---- the test side

class SchematicRun : public frametest::ProgramRunBase {
 protected:
  void SetUp() override {
    ProgramRunBase::SetUp();
    fs::create_directories(work());
    // The schematic program as the installation ships it.
    const fs::path shipped = fs::path(YV_INSTALL_DIR) / "KIRN" / "DEMO";
    for (const char* file : {"SCHEMA.Y2X", "SCHEMA.MAP"})
      fs::copy_file(shipped / file, fs::path(work()) / file);
    // The line-number blocks' drawing.
    fs::copy_file(fs::path(YV_INSTALL_DIR) / "LINE_NUM.DTA", installFile("LINE_NUM.DTA"));
    paths().store = work() + "/SCHEMA.DTA";
    undoPolls() = 0;
    frametest::runWatchdogLimits().stepHeldMs = 60000;
  }
  std::map<std::string, std::string> ran() {
    EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(runTheSchematic); }), ExitedWithCode(0),
                "");
    return reported();
  }
};

TEST_F(SchematicRun, CrossReferencesFollowTheContactsAndNumbersGoOnWiresAndTerminals) {
  const auto r = ran();
  ASSERT_TRUE(r.count("opened.devices"))
      << "the sheet was not opened; reported: " << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("fixtureSaved"), "0");
  EXPECT_EQ(r.at("opened.devices"), ";;;") << "no device is named yet";
  EXPECT_EQ(r.at("opened.picture"), "");
  ASSERT_TRUE(r.count("crossed.devices"))
      << "no cross-references; reported: " << ::testing::PrintToString(r);
  EXPECT_EQ(r.at("chosen"), "1");
  // The relay and both contacts carry the typed name; the name stands at
  // (x + 15, y + 2) of the relay, its description at (x + 30, y + 1).
  EXPECT_EQ(r.at("crossed.devices"), "K7;K7;K7;");
  EXPECT_EQ(r.at("crossed.MAST_REF"), "K7@135,272/K7;");
  EXPECT_EQ(r.at("crossed.DESCRIPTION"), "PUMP MOTOR@150,271/K7;");
  // The contacts by line: the open one on line 23 comes first; an open
  // contact's label stands 2 above it, a closed one's 5.
  EXPECT_EQ(r.at("crossed.REFERENCE"), "K7-2@265,275/K7;K7-1@65,272/K7;");
  // The line numbers from the relay's list anchor, 5 below its description.
  EXPECT_EQ(r.at("crossed.REF_LINE"), "23,@150,266/K7;73@>,266/K7;");
  EXPECT_EQ(r.at("crossed.REF_LINE.styles"), "00;01;") << "the closed contact's is underlined";
  EXPECT_EQ(r.at("crossed.picture"), "");
  ASSERT_TRUE(r.count("deleted.devices")) << ::testing::PrintToString(r);
  // The closed contact gone: its label and line number go, the open
  // contact's are written again as the relay's only ones.
  EXPECT_EQ(r.at("deleted.devices"), "K7;K7;gone;");
  EXPECT_EQ(r.at("deleted.MAST_REF"), r.at("crossed.MAST_REF"));
  EXPECT_EQ(r.at("deleted.DESCRIPTION"), r.at("crossed.DESCRIPTION"));
  EXPECT_EQ(r.at("deleted.REFERENCE"), "K7-1@65,272/K7;");
  EXPECT_EQ(r.at("deleted.REF_LINE"), "23@150,266/K7;");
  ASSERT_TRUE(r.count("numbered.WIRE_NUM")) << ::testing::PrintToString(r);
  // The first number on the first wire from the left rail (on every second
  // one: the lower rung, joined across its terminal, has none), 10 right of
  // its start; then each wire between devices in the middle of its range;
  // wires that end on a rail have none.
  EXPECT_EQ(r.at("numbered.WIRE_NUM"), "100@30,272;101@98,272;102@240,272;");
  // Top to bottom: the right column's terminal first, 5 right of and 4
  // above each terminal.
  EXPECT_EQ(r.at("numbered.TERM_NUM"), "(1)@305,274;(2)@55,244;");
  EXPECT_EQ(r.at("numbered.REFERENCE"), r.at("deleted.REFERENCE"));
  EXPECT_EQ(r.at("numbered.picture"), "");
  ASSERT_EQ(r.count("reached"), 1u) << ::testing::PrintToString(r);
  // Edit > Undo takes the terminal numbers back, the wire numbers stay.
  EXPECT_EQ(r.at("undone.TERM_NUM"), "");
  EXPECT_EQ(r.at("undone.WIRE_NUM"), r.at("numbered.WIRE_NUM"));
}

}  // namespace schematicrun
