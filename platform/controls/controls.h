// The standard control classes of the window system and what they share:
// class names, the messages every control answers, the notification and
// owner-draw records they send to their parent.
//
// Controls are child windows drawn by us in one plain look. They tell their
// parent what happened through msg::command (wparam: (control id, code),
// lparam: the control), through ctl::notify (lparam: a NotifyHeader or a
// record that starts with one) and, for the scrolling kinds, through
// ctl::hScroll and ctl::vScroll. Before painting, edit boxes, lists and
// labels ask their parent for colours with msg::controlColour (wparam: the
// device context, lparam: the control); a non-zero brush answer paints the
// background and keeps the text colour the parent set.
#pragma once

#include <cstdint>

#include "platform/gdi/objects.h"
#include "platform/window/window.h"

namespace pl {

// Registers every control class (a second call does nothing). A reset of the
// window system forgets classes, so call it again after pl::test::reset.
void registerControlClasses();

namespace controlClass {
inline constexpr char button[] = "button";
inline constexpr char edit[] = "edit";
inline constexpr char label[] = "static";
inline constexpr char listBox[] = "listbox";
inline constexpr char comboBox[] = "combobox";
inline constexpr char comboList[] = "combolbox";  // the dropped list of a combo box
inline constexpr char scrollBar[] = "scrollbar";
inline constexpr char upDown[] = "msctls_updown32";
inline constexpr char trackbar[] = "trackbar";
inline constexpr char progressBar[] = "progressbar";
inline constexpr char toolbar[] = "toolbar";
inline constexpr char statusBar[] = "statusbar";
inline constexpr char rebar[] = "rebarwindow";
inline constexpr char tooltip[] = "tooltip";
}  // namespace controlClass

// Messages every control answers.
namespace ctl {
inline constexpr std::uint32_t nextDialogControl =
    0x0028;  // dialogs: wparam control or 0/1, lparam 1: wparam is a control
inline constexpr std::uint32_t setFont = 0x0030;  // wparam: font (0 the default), lparam: 1 redraw
inline constexpr std::uint32_t getFont = 0x0031;  // result: the font (0 the default)
inline constexpr std::uint32_t notify = 0x004E;  // to the parent; wparam: id, lparam: NotifyHeader*
inline constexpr std::uint32_t getDialogCode = 0x0087;  // result: dlgc:: bits
inline constexpr std::uint32_t initDialog =
    0x0110;  // to a dialog; wparam: focus control, lparam: param
inline constexpr std::uint32_t hScroll = 0x0114;  // wparam: (sb:: code, position), lparam: control
inline constexpr std::uint32_t vScroll = 0x0115;
}  // namespace ctl

// What a control wants of the keyboard in a dialog (ctl::getDialogCode).
namespace dlgc {
inline constexpr unsigned wantArrows = 0x0001;
inline constexpr unsigned wantTab = 0x0002;
inline constexpr unsigned wantAllKeys = 0x0004;  // Enter and Escape too
inline constexpr unsigned hasSetSel = 0x0008;    // an edit box: its text is selected on Tab
inline constexpr unsigned defPushButton = 0x0010;
inline constexpr unsigned undefPushButton = 0x0020;
inline constexpr unsigned radioButton = 0x0040;
inline constexpr unsigned wantChars = 0x0080;
inline constexpr unsigned staticText = 0x0100;
inline constexpr unsigned button = 0x2000;
}  // namespace dlgc

// Scroll codes (low word of the scroll messages' wparam).
namespace sb {
inline constexpr int lineUp = 0;  // also line left
inline constexpr int lineDown = 1;
inline constexpr int pageUp = 2;
inline constexpr int pageDown = 3;
inline constexpr int thumbPosition = 4;  // the thumb was let go at the position
inline constexpr int thumbTrack = 5;     // the thumb is being dragged
inline constexpr int top = 6;
inline constexpr int bottom = 7;
inline constexpr int endScroll = 8;
}  // namespace sb

// The start of every ctl::notify record.
struct NotifyHeader {
  Window from = kNoWindow;
  int id = 0;
  int code = 0;
};

// Owner-drawn items: the kind of control, what to draw and the item's state.
namespace odt {
inline constexpr int menu = 1, listBox = 2, comboBox = 3, button = 4, label = 5;
}
namespace oda {
inline constexpr unsigned drawEntire = 1, select = 2, focus = 4;
}
namespace ods {
inline constexpr unsigned selected = 0x0001, grayed = 0x0002, disabled = 0x0004, checked = 0x0008,
                          focus = 0x0010, comboBoxEdit = 0x1000;
}

// msg::drawItem to the owner: wparam the control id, lparam DrawItem*.
struct DrawItem {
  int controlType = 0;  // odt::
  int controlId = 0;
  int itemId = -1;      // -1: an empty list or the empty edit part of a combo
  unsigned action = 0;  // oda::
  unsigned state = 0;   // ods::
  Window item = kNoWindow;
  Hdc dc = 0;
  Rect rect;
  std::uintptr_t itemData = 0;
};

// msg::measureItem to the owner: wparam the control id, lparam MeasureItem*.
// The owner sets itemHeight (and itemWidth for lists that use it).
struct MeasureItem {
  int controlType = 0;
  int controlId = 0;
  int itemId = -1;  // -1: the edit part of an owner-drawn combo box
  int itemWidth = 0;
  int itemHeight = 0;
  std::uintptr_t itemData = 0;
};

// Draws the dotted focus rectangle (drawing it twice removes it).
void drawFocusRect(Hdc dc, const Rect& r);

}  // namespace pl
