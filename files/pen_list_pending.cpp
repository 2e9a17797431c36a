#include "base/pending.h"
#include "console/user_answers.h"
#include "files/pen_list.h"
#include "files/pen_colour_table.h"

// Pending: the pen list dialog comes with the colour commands; until then
// the user's choice is the chosen item of the answers at the prompt dialogs.
void Select_Pens(int /*mode*/, int& choice) {
  YV_PENDING();
  yv::UserAnswer answer;
  choice = 0;
  if (yv::takeUserAnswer(answer) && answer.control == yv::kControlOk && answer.item >= 1 &&
      answer.item <= yv::kPenCount) {
    choice = answer.item;
  }
}
