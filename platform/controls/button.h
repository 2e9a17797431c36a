// Buttons (class controlClass::button): push and default push buttons,
// check boxes (plain, automatic, three-state), radio buttons (plain and
// automatic), group boxes and owner-drawn buttons.
#pragma once

#include "platform/controls/controls.h"

namespace pl {

// Styles: one kind in the low four bits, plus flags.
namespace bs {
inline constexpr std::uint32_t pushButton = 0x0;
inline constexpr std::uint32_t defPushButton = 0x1;
inline constexpr std::uint32_t checkBox = 0x2;
inline constexpr std::uint32_t autoCheckBox = 0x3;
inline constexpr std::uint32_t radioButton = 0x4;
inline constexpr std::uint32_t threeState = 0x5;
inline constexpr std::uint32_t autoThreeState = 0x6;
inline constexpr std::uint32_t groupBox = 0x7;
inline constexpr std::uint32_t autoRadioButton = 0x9;
inline constexpr std::uint32_t ownerDraw = 0xB;
inline constexpr std::uint32_t kindMask = 0xF;
inline constexpr std::uint32_t leftText = 0x0020;  // check mark on the right
inline constexpr std::uint32_t bitmap = 0x0080;    // shows its image (bm::setImage)
inline constexpr std::uint32_t left = 0x0100;
inline constexpr std::uint32_t right = 0x0200;
inline constexpr std::uint32_t centre = 0x0300;
inline constexpr std::uint32_t pushLike = 0x1000;  // a check or radio drawn as a push button
inline constexpr std::uint32_t notify = 0x4000;    // also sends focus and double-click codes
}  // namespace bs

namespace bm {
inline constexpr std::uint32_t getCheck = 0x00F0;  // result: bst:: check
inline constexpr std::uint32_t setCheck = 0x00F1;  // wparam: bst:: check
inline constexpr std::uint32_t getState = 0x00F2;  // result: check | pushed | focus
inline constexpr std::uint32_t setState = 0x00F3;  // wparam: 1 pushed
inline constexpr std::uint32_t setStyle =
    0x00F4;  // wparam: new low word of the style, lparam: 1 redraw
inline constexpr std::uint32_t click = 0x00F5;  // as if clicked
inline constexpr std::uint32_t getImage = 0x00F6;
inline constexpr std::uint32_t setImage = 0x00F7;  // lparam: bitmap; result: the previous one
}  // namespace bm

namespace bst {
inline constexpr int unchecked = 0, checked = 1, indeterminate = 2, pushed = 4, focus = 8;
}

// Notification codes in msg::command.
namespace bn {
inline constexpr int clicked = 0;
inline constexpr int doubleClicked = 5;
inline constexpr int setFocus = 6;  // with bs::notify
inline constexpr int killFocus = 7;
}  // namespace bn

}  // namespace pl
