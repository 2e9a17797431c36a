#include "console/message_box_dialog.h"

#include "base/box_styles.h"
#include "bridge/message_box.h"
#include "console/dialog_forms.h"

namespace {
constexpr int kOneButton = 0, kTwoButtons = 2, kYesFirst = 1, kNoFirst = -1;

unsigned styleOf(int mode) {
  namespace box = yv::box;
  switch (mode) {
    case kTwoButtons: return Message_Dialog_State.noCancel != 0 ? box::Ok : box::OkCancel;
    case kYesFirst: return box::YesNo | box::IconQuestion;
    case kNoFirst: return box::YesNo | box::IconQuestion | box::DefaultButton2;
    case kOneButton:
    default: return box::Ok;
  }
}
}  // namespace

void Message_Box_Dialog(const std::string& title, const std::string& text, int& mode) {
  const int answer = yv::showBox(text, title, styleOf(mode));
  mode = answer == yv::answer::Ok || answer == yv::answer::Yes ? 1 : 0;
}
