#pragma once
// Input for tests of the running program: a button of a floating toolbox
// clicked as the user would.
#include <string>

namespace yv::test {
// A click in the middle of the button of the toolbox with that title that
// runs the built-in command of that name ("CURVE ADD"); false when no such
// toolbox shows such a button.
bool clickToolboxButton(const std::string& toolboxTitle, const std::string& command);
}  // namespace yv::test
