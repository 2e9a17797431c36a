// The steps of the main roads that answer one of the program's prompt forms
// by typing (typed coordinates, a radius, a text, a displacement, a store
// name, the answer to a question). They run when the list below names them,
// or when YV_DESKTOP_TYPED does ("all", or names separated by commas);
// until the prompt forms show as dialog windows they are off.
#pragma once

#include <string>

namespace desktop {

bool typedAnswerStepOn(const std::string& step);

}  // namespace desktop
