#pragma once
// Symbols of code 999 cannot be shown as they were drawn: the first drawing
// read that holds one asks how to show them, and the answer stands for the
// drawing until it is cleared.

struct Code_999_Answer_Record {
  int asked = 0;  // 1 once the question was answered for this drawing
  int boxes = 0;  // the answer: 1 shown as boxes
};
extern Code_999_Answer_Record Code_999_Answer;

namespace yv::code999 {
inline constexpr int kCannotShowMessage = 897, kChooseMessage = 898, kBoxesQuestion = 905;
}  // namespace yv::code999

// Asks the question unless it was answered for this drawing; false when the
// user cancels it (the read is given up).
bool Ask_Code_999_Display();
// A cleared drawing asks again.
void Forget_Code_999_Answer();
