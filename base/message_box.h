#pragma once
// Message boxes of the system layer: a text, a caption, a set of buttons and
// an icon, with no owner window; the result is the button chosen. Headless
// and without a queued answer (yv::test::queueBoxAnswer) the default button
// answers.
#include <string>
#include <vector>

namespace yv {

// Buttons, icons and modality of a box (the usual numeric values).
namespace box {
constexpr unsigned Ok = 0x0;
constexpr unsigned OkCancel = 0x1;
constexpr unsigned YesNoCancel = 0x3;
constexpr unsigned YesNo = 0x4;
constexpr unsigned RetryCancel = 0x5;
constexpr unsigned IconStop = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconExclamation = 0x30;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned SystemModal = 0x1000;
constexpr unsigned TaskModal = 0x2000;
}  // namespace box

// Buttons as results.
namespace answer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Retry = 4;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace answer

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
