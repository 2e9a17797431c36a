#pragma once
// Message boxes of the system layer: a text, a caption, a set of buttons and
// an icon, with no owner window; the result is the button chosen. Headless
// and without a queued answer (yv::test::queueBoxAnswer) the default button
// answers.
#include <string>
#include <vector>

#include "base/box_styles.h"

namespace yv {

int showBox(const std::string& text, const std::string& caption, unsigned style);

namespace test {
struct ShownBox {
  std::string text, caption;
  unsigned style = 0;
};
// The next box takes this answer (first in, first out).
void queueBoxAnswer(int answer);
// The boxes shown since the last clearShownBoxes, oldest first.
std::vector<ShownBox> shownBoxes();
void clearShownBoxes();
}  // namespace test

}  // namespace yv
