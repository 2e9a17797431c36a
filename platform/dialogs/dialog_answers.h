// The queue of test answers that modal dialogs take (internal).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/window/types.h"

namespace pl::dialogs {

struct Answer {
  std::function<void(Window)> action;
  unsigned afterMs = 0;
};

std::optional<Answer> takeAnswer();
// Records a dialog shown; returns its index for recordResult.
std::size_t recordShown(const std::string& title, Window owner);
void recordResult(std::size_t index, LResult result);

}  // namespace pl::dialogs
