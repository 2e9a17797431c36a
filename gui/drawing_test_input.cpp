/*
 * Drives the drawing window the way a user would and reads back what it shows. The helpers ask for
 * the window handle anew on each call, so none of them holds on to an old one. Pointer, wheel and
 * key input and posted messages go in through the platform test layer or the window's message
 * queue, while pixels and recorded texts come back as plain values. Recording has to be started
 * before the texts are asked for. The only state kept here is the table of steps waiting in
 * runLater.
 */
#include "gui/drawing_test_input.h"

#include <map>

#include "graphics/input_state.h"
#include "gui/idle_test_step.h"
#include "platform/window/messages.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

namespace {
pl::Window drawingWindow() { return pl::Window{yv::drawingWindowWord()}; }
}  // namespace

void clickInDrawingWindow(int x, int y, int button) {
  pl::test::click(drawingWindow(), {x, y}, button);
}

void moveInDrawingWindow(int x, int y) {
  // mouseMove and wheel take screen points, unlike click and drag, which take the window and its
  // client points.
  pl::test::mouseMove(pl::clientToScreen(drawingWindow(), {x, y}));
}

void dragInDrawingWindow(const std::vector<ClientPoint>& path, int button) {
  std::vector<pl::Point> client;
  client.reserve(path.size());
  for (const ClientPoint& p : path) client.push_back({p.x, p.y});
  pl::test::drag(drawingWindow(), client, button);
}

void keyInDrawingWindow(DrawingKey key) {
  // Indexed by the enumerator's value, so the order must stay that of DrawingKey: escape is 4 and
  // picks the fifth code.
  constexpr int kCodes[] = {pl::key::left, pl::key::up,     pl::key::right,
                            pl::key::down, pl::key::escape, pl::key::home};
  const int keyCode = kCodes[static_cast<int>(key)];
  // The key calls name no window, so the focus has to be set before them.
  pl::setFocus(drawingWindow());
  pl::test::keyDown(keyCode);
  pl::test::keyUp(keyCode);
}

void postToDrawingWindowFromOutside(unsigned message, int wparam, int lparam) {
  pl::postMessage(drawingWindow(), message, static_cast<pl::WParam>(wparam),
                  static_cast<pl::LParam>(lparam));
}

void typeInDrawingWindow(std::string_view text) {
  pl::setFocus(drawingWindow());
  pl::test::typeText(text);
}

void wheelInDrawingWindow(int x, int y, int delta) {
  pl::test::wheel(delta, pl::clientToScreen(drawingWindow(), {x, y}));
}

std::vector<unsigned> drawingWindowPixels(int& width, int& height) {
  const pl::Surface s = pl::test::windowPixels(drawingWindow());
  width = s.width();
  height = s.height();
  std::vector<unsigned> out;
  // The cast comes first so that the product is computed in size_t. Pixel (x, y) lands at y *
  // width + x: with a width of 100, (3, 2) is element 203.
  out.reserve(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.push_back(s.pixel(x, y));
  return out;
}

std::string drawingWindowDifference(const std::string& referencePng) {
  return pl::test::differenceFromReference(pl::test::windowPixels(drawingWindow()), referencePng);
}

void recordDrawingWindowTexts() { pl::test::recordShownTexts(drawingWindow()); }

std::vector<std::string> drawingWindowTextsShown() {
  std::vector<std::string> out;
  for (const pl::test::ShownText& t : pl::test::shownTexts(drawingWindow())) out.push_back(t.text);
  return out;
}

void runLater(unsigned milliseconds, void (*step)()) {
  // By timer: steps given before earlier ones ran each keep their own.
  static std::map<std::uintptr_t, void (*)()> pending;
  const std::uintptr_t id =
      pl::setTimer(pl::kNoWindow, 0, milliseconds,
                   [](pl::Window, std::uint32_t, std::uintptr_t timer, std::uint32_t) {
                     // A window timer repeats until it is killed; killing it first makes the step
                     // run once.
                     pl::killTimer(pl::kNoWindow, timer);
                     forgetHarnessTimer(timer);
                     const auto it = pending.find(timer);
                     if (it == pending.end()) return;
                     void (*due)() = it->second;
                     // Erased before the step runs, because the step may call runLater itself and
                     // be given the same timer id again.
                     pending.erase(it);
                     due();
                   });
  // Storing the step after the timer is set is in time, since the callback comes only when this
  // thread dispatches messages.
  pending[id] = step;
  noteHarnessTimer(id);
}

}  // namespace yv::test
