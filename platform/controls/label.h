// Labels (class controlClass::label): text left, centred or right, frames
// and filled rectangles, sunken frames, images.
#pragma once

#include "platform/controls/controls.h"

namespace pl {

// Styles: one kind in the low five bits, plus flags.
namespace ss {
inline constexpr std::uint32_t left = 0x00;
inline constexpr std::uint32_t centre = 0x01;
inline constexpr std::uint32_t right = 0x02;
inline constexpr std::uint32_t icon = 0x03;       // shows its image, centred
inline constexpr std::uint32_t blackRect = 0x04;  // filled with the window frame colour
inline constexpr std::uint32_t grayRect = 0x05;
inline constexpr std::uint32_t whiteRect = 0x06;
inline constexpr std::uint32_t blackFrame = 0x07;  // outlined
inline constexpr std::uint32_t grayFrame = 0x08;
inline constexpr std::uint32_t whiteFrame = 0x09;
inline constexpr std::uint32_t simple = 0x0B;  // one line, left, never wrapped
inline constexpr std::uint32_t leftNoWordWrap = 0x0C;
inline constexpr std::uint32_t ownerDraw = 0x0D;
inline constexpr std::uint32_t bitmap = 0x0E;  // shows its image at the top left
inline constexpr std::uint32_t etchedFrame = 0x12;
inline constexpr std::uint32_t kindMask = 0x1F;
inline constexpr std::uint32_t noPrefix = 0x0080;  // "&" is shown as it is
inline constexpr std::uint32_t notify = 0x0100;    // clicks reach the parent
inline constexpr std::uint32_t centreImage = 0x0200;
inline constexpr std::uint32_t sunken = 0x1000;  // a sunken edge round it
}  // namespace ss

namespace stm {
inline constexpr std::uint32_t setImage = 0x0172;  // lparam: bitmap; result: the previous one
inline constexpr std::uint32_t getImage = 0x0173;
}  // namespace stm

// Notification codes (with ss::notify).
namespace stn {
inline constexpr int clicked = 0;
inline constexpr int doubleClicked = 1;
}  // namespace stn

}  // namespace pl
