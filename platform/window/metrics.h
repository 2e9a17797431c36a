// System metrics: screen size and the fixed sizes of frames, captions and
// the pointer, the same on every backend but for the screen size.
#pragma once

namespace pl {

enum class Metric {
  screenWidth,
  screenHeight,
  borderWidth,  // thin frame (ws::border)
  borderHeight,
  dialogFrameWidth,  // ws::dialogFrame or a caption without sizing frame
  dialogFrameHeight,
  frameWidth,  // ws::sizingFrame
  frameHeight,
  captionHeight,
  menuHeight,
  iconWidth,
  iconHeight,
  cursorWidth,
  cursorHeight,
  doubleClickWidth,  // how far a second click may be from the first
  doubleClickHeight,
  mouseButtons,
  mouseWheel,  // 1 when the pointer has a wheel
  scrollBarWidth,
  scrollBarHeight,
  minimumWidth,  // smallest top-level window
  minimumHeight,
};

int systemMetric(Metric m);
// Longest time between the presses of a double click, in ms.
unsigned doubleClickTime();

}  // namespace pl
