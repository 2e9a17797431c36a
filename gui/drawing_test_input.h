#pragma once
// For tests of the whole program: the drawing window's pixels and pointer
// clicks on it as the user would give them, and a step run later on the
// program's own thread.
#include <string>
#include <string_view>
#include <vector>

namespace yv::test {
// A click in the drawing window's client area: button 1 left, 2 right,
// 3 middle.
void clickInDrawingWindow(int x, int y, int button = 1);
// The pointer moved to the drawing window's client point, no button down.
void moveInDrawingWindow(int x, int y);
// The pointer dragged over the drawing window's client points with the
// button down: pressed at the first, released at the last.
struct ClientPoint {
  int x = 0, y = 0;
};
void dragInDrawingWindow(const std::vector<ClientPoint>& path, int button = 1);
// A key pressed and released with the drawing window in focus.
enum class DrawingKey { left, up, right, down, escape, home };
void keyInDrawingWindow(DrawingKey key);
// A message posted to the drawing window by another program (not through
// the program's own posting).
void postToDrawingWindowFromOutside(unsigned message, int wparam, int lparam);
// The text typed, key by key, with the drawing window in focus.
void typeInDrawingWindow(std::string_view text);
// A wheel turn over the drawing window's client point (120 a notch up).
void wheelInDrawingWindow(int x, int y, int delta);
// The drawing window's client pixels, 0x00RRGGBB, row after row.
std::vector<unsigned> drawingWindowPixels(int& width, int& height);
// The drawing window against a reference PNG (rewritten when
// YV_UPDATE_REFERENCES=1): empty when it matches, else what differs.
std::string drawingWindowDifference(const std::string& referencePng);
// Starts the record of the texts drawn onto the drawing window; the texts
// drawn since, in order.
void recordDrawingWindowTexts();
std::vector<std::string> drawingWindowTextsShown();
// Runs the step once, after the milliseconds, from the message loop.
void runLater(unsigned milliseconds, void (*step)());
}  // namespace yv::test
