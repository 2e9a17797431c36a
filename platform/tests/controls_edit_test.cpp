// Edit boxes: typing under each style, selection keys, the clipboard keys,
// the limit, and the messages the toolkit reads and writes texts with.
#include "platform/controls/edit.h"
#include "platform/tests/control_fixture.h"
#include "platform/window/clipboard.h"

using namespace ctltest;

namespace {

// Gives the clipboard's text, or an empty string when it holds none, so the two cases look alike
// to the caller. The clipboard is closed again before returning, because the edit control has to
// open it for the next copy or paste.
std::string clipboard() {
  pl::openClipboard(pl::kNoWindow);
  const std::string t = pl::clipboardText().value_or("");
  pl::closeClipboard();
  return t;
}

// One typing case. A character the style refuses counts neither in text nor in changes.
struct TypingCase {
  const char* name;
  std::uint32_t style;
  const char* typed;
  const char* text;  // the window text after typing
  int changes;       // en::change notifications
};

class EditTyping : public ControlTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditTyping, TypedTextFollowsTheStyle) {
  const TypingCase c = GetParam();
  const pl::Window e = make(pl::controlClass::edit, c.style, 11);
  pl::setFocus(e);
  type(c.typed);
  EXPECT_EQ(pl::windowText(e), c.text);
  EXPECT_EQ(count(11, pl::en::change), c.changes);
}

// In "digitsOnly" the two letters are dropped without a notification, leaving 2 changes. In
// "multiLineEnter" the Enter key puts in two characters, \r\n, but counts as one change, so the
// total is 3. The password style hides letters on screen and still returns the real text.
INSTANTIATE_TEST_SUITE_P(
    Styles, EditTyping,
    ::testing::Values(TypingCase{"plain", pl::es::autoHScroll, "ab 12", "ab 12", 5},
                      TypingCase{"password", pl::es::password, "secret", "secret", 6},
                      TypingCase{"readOnly", pl::es::readOnly, "abc", "", 0},
                      TypingCase{"digitsOnly", pl::es::number, "a1b2", "12", 2},
                      TypingCase{"upperCase", pl::es::upperCase, "abC", "ABC", 3},
                      TypingCase{"enterIgnoredOnOneLine", 0, "a\rb", "ab", 2},
                      TypingCase{"multiLineEnter", pl::es::multiLine, "a\rb", "a\r\nb", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlTest, PasswordBoxShowsNoLetters) {
  // Both boxes hold the same text at the same size, so the pixels can differ only through the
  // password style.
  const pl::Window plain = make(pl::controlClass::edit, 0, 1, "WWWW", {10, 10, 110, 32});
  const pl::Window masked =
      make(pl::controlClass::edit, pl::es::password, 2, "WWWW", {10, 40, 110, 62});
  pl::updateWindow(plain);
  pl::updateWindow(masked);
  const pl::Surface a = pl::test::windowPixels(plain), b = pl::test::windowPixels(masked);
  EXPECT_NE(a.pixels(), b.pixels());
  EXPECT_EQ(pl::windowText(masked), "WWWW");
}

TEST_F(ControlTest, BackspaceDeleteAndSelectionKeys) {
  const pl::Window e = make(pl::controlClass::edit, pl::es::autoHScroll, 1, "hello world");
  pl::setFocus(e);
  press(pl::key::end);
  press(pl::key::backspace);  // "hello worl"
  press(pl::key::home);
  press(pl::key::del);  // "ello worl"
  // The caret is at 0 after Home and Delete, so two steps to the right with Shift select
  // characters 0 and 1.
  pressWith(pl::key::shift, pl::key::right);
  pressWith(pl::key::shift, pl::key::right);
  // Both start at -1, a value no selection gives, so a message that failed to fill them would be
  // noticed.
  int a = -1, z = -1;
  // getSel writes the start and the end through the two pointers. The end is the position after
  // the last selected character, so 0 and 2 mean "el".
  pl::sendMessage(e, pl::em::getSel, reinterpret_cast<pl::WParam>(&a),
                  reinterpret_cast<pl::LParam>(&z));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(z, 2);
  type("X");  // replaces "el"
  EXPECT_EQ(pl::windowText(e), "Xlo worl");
}

TEST_F(ControlTest, ClipboardKeysCutCopyPasteAndUndo) {
  const pl::Window e = make(pl::controlClass::edit, pl::es::autoHScroll, 1, "abc def");
  pl::setFocus(e);
  // An end of -1 stands for the end of the text, here position 7.
  pl::sendMessage(e, pl::em::setSel, 4, -1);  // "def"
  pressWith(pl::key::control, 'C');
  EXPECT_EQ(clipboard(), "def");
  // Home drops the selection. Otherwise the paste would replace "def" instead of going in front of
  // "abc".
  press(pl::key::home);
  pressWith(pl::key::control, 'V');
  EXPECT_EQ(pl::windowText(e), "defabc def");
  // One undo takes back the whole pasted text, not a single character.
  pressWith(pl::key::control, 'Z');
  EXPECT_EQ(pl::windowText(e), "abc def");
  pressWith(pl::key::control, 'A');
  pressWith(pl::key::control, 'X');
  EXPECT_EQ(pl::windowText(e), "");
  EXPECT_EQ(clipboard(), "abc def");
}

TEST_F(ControlTest, PasswordTextIsNeverCopied) {
  const pl::Window e = make(pl::controlClass::edit, pl::es::password, 1, "secret");
  // Puts a known text on the clipboard. Finding it unchanged afterwards shows that the copy key
  // did nothing; an empty clipboard could not show that as clearly. It is closed before the keys
  // are pressed so that the control would be able to open it.
  pl::openClipboard(host_);
  pl::emptyClipboard();
  pl::setClipboardText("before");
  pl::closeClipboard();
  pl::setFocus(e);
  pressWith(pl::key::control, 'A');
  pressWith(pl::key::control, 'C');
  EXPECT_EQ(clipboard(), "before");
}

TEST_F(ControlTest, LimitStopsTypingAndSaysSo) {
  const pl::Window e = make(pl::controlClass::edit, 0, 5);
  pl::sendMessage(e, pl::em::limitText, 3, 0);
  pl::setFocus(e);
  // The first three characters fit. The fourth is refused, leaves the text alone and gives the one
  // maxText notification.
  type("abcd");
  EXPECT_EQ(pl::windowText(e), "abc");
  EXPECT_EQ(count(5, pl::en::maxText), 1);
}

TEST_F(ControlTest, FocusChangesAreNotified) {
  const pl::Window e = make(pl::controlClass::edit, 0, 5);
  const pl::Window other = make(pl::controlClass::edit, 0, 6, "", {10, 50, 100, 70});
  pl::setFocus(e);
  pl::setFocus(other);
  // Notifications are counted by control id, so what the second edit, id 6, reports does not
  // disturb the counts for id 5.
  EXPECT_EQ(count(5, pl::en::setFocus), 1);
  EXPECT_EQ(count(5, pl::en::killFocus), 1);
}

TEST_F(ControlTest, SettingTheTextNotifiesAChangeAndClearsModified) {
  const pl::Window e = make(pl::controlClass::edit, 0, 5);
  pl::setFocus(e);
  type("x");
  EXPECT_EQ(pl::sendMessage(e, pl::em::getModify, 0, 0), 1);
  // A text set by the program clears the modified mark but still notifies a change, so the count
  // below is 2: one for the typed "x" and one for this call.
  pl::setWindowText(e, "new");
  EXPECT_EQ(pl::sendMessage(e, pl::em::getModify, 0, 0), 0);
  EXPECT_EQ(count(5, pl::en::change), 2);
  EXPECT_EQ(pl::windowText(e), "new");
}

TEST_F(ControlTest, MultiLineLinesAndReplaceSelection) {
  const pl::Window e =
      make(pl::controlClass::edit, pl::es::multiLine, 1, "one\r\ntwo\r\nthree", {10, 10, 200, 100});
  EXPECT_EQ(pl::sendMessage(e, pl::em::getLineCount, 0, 0), 3);
  EXPECT_EQ(pl::sendMessage(e, pl::em::lineIndex, 2, 0), 10);
  EXPECT_EQ(pl::sendMessage(e, pl::em::lineLength, 10, 0), 5);
  std::string line;
  // Lines are counted from 0, and the line comes back without its \r\n.
  pl::sendMessage(e, pl::em::getLine, 1, reinterpret_cast<pl::LParam>(&line));
  EXPECT_EQ(line, "two");
  // Characters 5 up to 8 are "two".
  pl::sendMessage(e, pl::em::setSel, 5, 8);
  pl::sendMessage(e, pl::em::replaceSel, 1, reinterpret_cast<pl::LParam>("2\n2"));
  EXPECT_EQ(pl::windowText(e), "one\r\n2\r\n2\r\nthree");
  pl::setFocus(e);
  press(pl::key::up);  // from the end of the inserted text to line 1
  // For lineFromChar, -1 asks for the line the caret is on.
  EXPECT_EQ(pl::sendMessage(e, pl::em::lineFromChar, static_cast<pl::WParam>(-1), 0), 1);
}

TEST_F(ControlTest, MouseDragSelects) {
  const pl::Window e = make(pl::controlClass::edit, 0, 1, "abcdefgh", {10, 10, 200, 32});
  const pl::Point o = pl::clientToScreen(e, {0, 0});
  pl::test::mouseDown(1, {o.x + 3, o.y + 8});
  // The drag runs on beyond the last letter, so the selection ends at 8, the length of the text.
  pl::test::mouseMove({o.x + 190, o.y + 8});
  pl::test::mouseUp(1, {o.x + 190, o.y + 8});
  pump();
  // Pressing the mouse in the edit also gives it the focus; no setFocus is called here.
  EXPECT_EQ(pl::focusWindow(), e);
  // Without pointers to fill, getSel packs the selection into its answer, start in the low word
  // and end in the high one.
  const auto sel = static_cast<std::uintptr_t>(pl::sendMessage(e, pl::em::getSel, 0, 0));
  EXPECT_EQ(pl::loWord(sel), 0);
  EXPECT_EQ(pl::hiWord(sel), 8);
}

}  // namespace
