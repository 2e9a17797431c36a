#pragma once
// Input for tests of the running program: a button of the picture strip
// clicked as the user would.

namespace yv::test {
// A click in the middle of the strip's button with that id; false when the
// strip is not up or has no such button.
bool clickPictureStripButton(int id);
}  // namespace yv::test
