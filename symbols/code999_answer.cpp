/*
 * Keeps one answer in a shared record: once asked is set, later calls return at the first test,
 * until Forget_Code_999_Answer resets the record.
 */
#include "symbols/code999_answer.h"

#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"

YV_ENGINE_RECORD(Code_999_Answer_Record, Code_999_Answer);

bool Ask_Code_999_Display() {
  using namespace yv::code999;
  auto& a = Code_999_Answer;
  if (a.asked != 0) return true;
  Show_Message(kCannotShowMessage);
  Show_Message(kChooseMessage);
  const int answer = Ask_Yes_No(kBoxesQuestion, 1);
  // A negative answer leaves asked at 0, so the next call asks again.
  if (answer < 0) return false;
  a.asked = 1;
  a.boxes = answer == 1 ? 1 : 0;
  return true;
}

void Forget_Code_999_Answer() { Code_999_Answer = Code_999_Answer_Record{}; }
