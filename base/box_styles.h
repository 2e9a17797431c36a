#pragma once
// Buttons, icons and modality of a message box and the buttons as results
// (the usual numeric values), shared by the boxes of the system layer and the
// bottom layer's calls through its hooks.

namespace yv {

namespace box {
constexpr unsigned Ok = 0x0;
constexpr unsigned OkCancel = 0x1;
constexpr unsigned YesNoCancel = 0x3;
constexpr unsigned YesNo = 0x4;
constexpr unsigned RetryCancel = 0x5;
constexpr unsigned ButtonsMask = 0xF;
constexpr unsigned IconStop = 0x10;
constexpr unsigned IconQuestion = 0x20;
constexpr unsigned IconExclamation = 0x30;
constexpr unsigned IconInformation = 0x40;
constexpr unsigned DefaultButton2 = 0x100;  // the second button is the default
constexpr unsigned SystemModal = 0x1000;
constexpr unsigned TaskModal = 0x2000;
}  // namespace box

namespace answer {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Retry = 4;
constexpr int Yes = 6;
constexpr int No = 7;
}  // namespace answer

// The answer of a box that nobody is there to answer, as if it were dismissed
// with Escape: Cancel, or No, or OK for a box with only OK. A retry loop
// around an unanswered box so ends instead of asking for ever.
int unattendedBoxAnswer(unsigned style);

}  // namespace yv
