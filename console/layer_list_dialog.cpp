// The list dialog over the prepared layer list (Build_Layer_List): one
// layer chosen, or, in the multiple-choice form, two lines for every layer
// at once ahead of the layers, each choice answered while the list stays
// the user's until Close.
#include <algorithm>
#include <string>
#include <vector>

#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_form.h"
#include "console/text_utils.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

namespace F = yv::prompt_form;
namespace L = yv::layer;

constexpr int kMultipleChoice = -9999;
constexpr int kListId = 3;
constexpr int kCloseMessage = 1539;
constexpr int kClosed = 3;
constexpr int kListDoubleClick = 2;
constexpr int kBackgroundTitle = 3091;
// The two lines ahead of the layers: every layer on and off, or every
// layer in the background and none.
constexpr int kAllOn = 4971, kAllOff = 4972, kAllBackground = 4973, kNoBackground = 4974;
constexpr int kOffMark = 4975, kBackgroundMark = 4976;

std::string layerLine(int k) {
  const std::string name(yv::trimmedRight(Layer_Table.list[k].view().substr(0, L::kNameChars)));
  const int state = Layer_State(Layer_Table.listNumbers[k]);
  std::string line = name;
  if ((state & L::kOnBit) == 0) line += "  " + yv::messageUsed(kOffMark);
  if ((state & L::kBackgroundBit) != 0) line += "  " + yv::messageUsed(kBackgroundMark);
  return line;
}

}  // namespace

void Choose_List_Entry(int& answer, int mode, int count, int& status, int title) {
  const bool multiple = mode == kMultipleChoice;
  answer = multiple ? -1 : 0;
  status = 0;
  std::vector<std::string> lines;
  if (multiple) {
    const bool background = title == kBackgroundTitle;
    lines.push_back(yv::messageUsed(background ? kAllBackground : kAllOn));
    lines.push_back(yv::messageUsed(background ? kNoBackground : kAllOff));
  }
  for (int k = 1; k <= std::min(count, Layer_Table.listCount); ++k) lines.push_back(layerLine(k));
  int widest = F::textWidth(yv::messageUsed(title));
  for (const std::string& l : lines) widest = std::max(widest, F::textWidth(l));
  const int w = std::max(widest + 40, 150);
  const int listH = std::clamp(static_cast<int>(lines.size()), 4, 20) * 10;
  const int h = listH + 44;
  const int row = F::open(yv::messageUsed(title), kDlgCentred, kDlgCentred, w, h);
  if (row < 0) {
    status = kClosed;
    return;
  }
  dlgListBox(row, 0, kListId, 6, 6, w - 12, listH);
  for (const std::string& l : lines) dlgListAdd(row, kListId, l.c_str(), 0);
  std::vector<F::Button> buttons = {{F::kOkMessage, F::kOk, true}};
  if (multiple) buttons.push_back({kCloseMessage, F::kThird, false});
  buttons.push_back({F::kCancelMessage, F::kCancel, false});
  F::buttonRow(row, buttons, w, h - F::kButtonsFromBottom);
  constexpr int first = 0;
  dlgListSelect(row, kListId, first);
  dlgSetFocus(row, kDlgList, kListId);
  F::forgetSetUpEvents(row);
  dlgShow(row, 1);
  int picked = first;
  for (;;) {
    int value = 0, notification = 0;
    const int id = F::wait(row, value, notification);
    if (id == kListId) {
      picked = dlgListSelection(row, kListId);
      if (notification != kListDoubleClick) continue;
    } else if (id == F::kThird) {
      status = kClosed;
      answer = 0;
      break;
    } else if (id == F::kCancel) {
      answer = multiple ? -1 : 0;
      status = multiple ? 0 : kClosed;
      break;
    } else if (id != F::kOk) {
      continue;
    }
    if (picked >= 0) answer = picked + 1;
    break;
  }
  F::close(row);
}
