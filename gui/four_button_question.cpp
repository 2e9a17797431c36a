// The question box of four buttons on the dialog layer.
#include "gui/four_button_question.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "gui/toolkit_icons.h"
#include "shell/text_slots.h"

namespace {

constexpr int kTitleSlot = 1, kFilledSlot = 2, kFormatSlot = 3;
constexpr int kButtons = 4;
constexpr int kNarrowest = 200;
constexpr int kHeight = 48;
constexpr int kButtonWidth = 44, kButtonHeight = 14, kButtonY = 28;
constexpr int kIconSide = 16;
constexpr int kTextMargin = 41, kTitleMargin = 4;
// Button 2 has an id of its own: the cancel id (1001) stands for a box closed
// without an answer (its close box, Escape, a queued menu command), which
// must never read as the second button.
constexpr std::array<int, kButtons> kIds = {kDlgOkId, 1051, kQuestionButton3, kQuestionButton4};

int width(const std::string& text) { return dlgTextWidth(kDlgBoldSet, text.c_str()); }

// The question text: the format with the filled-in text in place of its first
// "%s". The format is only searched, never handed to a formatting routine, so
// a stray conversion in a stored text cannot read beyond the one argument.
std::string questionText() {
  std::string text = yv::textSlot(kFormatSlot);
  if (std::size_t at = text.find("%s"); at != std::string::npos)
    text.replace(at, 2, yv::textSlot(kFilledSlot));
  return text;
}

}  // namespace

void Ask_Four_Buttons(int button1, int button2, int button3, int button4, int defaultButton,
                      int /*unused*/, int& answer) {
  answer = 0;
  const std::string title = yv::textSlot(kTitleSlot);
  if (dlgTable.up == 0) {
    yv::dialogCannotBeShown(title);
    return;
  }
  const std::string text = questionText();
  const int w = std::max({width(text) + kTextMargin, width(title) + kTitleMargin, kNarrowest});
  const int row = dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, w, kHeight, nullptr, nullptr);
  if (row < 0) return;
  yv::beginDialogBox(title.c_str(), w, kHeight);
  const int messages[kButtons] = {button1, button2, button3, button4};
  const int h = w / 2 + 2;
  const int xs[kButtons] = {h - 96, h - 48, h, w / 2 + 50};
  const int chosen = defaultButton >= 1 && defaultButton <= kButtons ? defaultButton - 1 : 0;
  for (int i = 0; i < kButtons; ++i)
    yv::dialogBoxButton(row, messages[i], i == chosen ? kDlgButtonDefault : 0, kIds[i], xs[i],
                        kButtonY, kButtonWidth, kButtonHeight);
  dlgIcon(row, nullptr, kProgramIcon, 12, 5, kIconSide, kIconSide);
  dlgLabel(row, text.c_str(), 1, 0, 37, 8, w - 37, 16);
  dlgSetFocus(row, kDlgPushButton, kIds[chosen]);
  std::vector<int> ends(kIds.begin(), kIds.end());
  ends.push_back(kDlgCancelId);
  // A box nobody can answer is closed, not answered with its default button:
  // the default of a purge question deletes.
  const int id = yv::endDialogBox(row, yv::waitDialogBox(row, ends, kDlgCancelId));
  const auto at = std::find(kIds.begin(), kIds.end(), id);
  answer = at == kIds.end() ? 0 : static_cast<int>(at - kIds.begin()) + 1;
}
