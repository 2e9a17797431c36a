#include "symbols/tests/typed_targets.h"

#include <string>

#include "gui/dialog_script.h"
#include "graphics/tests/input_fixture.h"

namespace yv::test {

// The prompt of the coordinates is a dialog window: the dialog layer comes
// up beside the drawing window, which keeps the focus for the keys.
Typed_Targets::Typed_Targets() : window_(static_cast<unsigned>(inputtest::openDrawingWindow())) {
  if (window_ != 0) startDialogLayer();
}

Typed_Targets::~Typed_Targets() {
  resetToolkitState();
  inputtest::closeDrawingWindow();
}

void Typed_Targets::give(const std::vector<Target>& targets) const {
  pl::setFocus(pl::Window{window_});
  for (const Target& t : targets) {
    pl::test::typeText(t.cancelled ? "!" : " ");
    if (!t.cancelled) yv::test::answerInDialog(std::to_string(t.x) + "," + std::to_string(t.y));
  }
  inputtest::drainMessages();
}

void Typed_Targets::press(const char* keys) const {
  pl::setFocus(pl::Window{window_});
  pl::test::typeText(keys);
  inputtest::drainMessages();
}

bool Typed_Targets::keysLeft() { return Input_State.keyRead != Input_State.keyWrite; }

}  // namespace yv::test
