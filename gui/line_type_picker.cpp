// The line-type picker.
#include "gui/line_type_picker.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "graphics/line_type_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/line_type_fonts.h"
#include "gui/list_painters.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/list_box.h"
#include "platform/window/window.h"
#include "base/text_case.h"

namespace {

namespace P = yv::picker;
using namespace yv::line_type;

// Runs the line-type picker as a loop over one dialog: build fills two lists from snapshots of the
// built-in and user types, run waits for an event, and passes list clicks to pick and the OK
// button to answer. List positions are used as indices into builtIn_ and user_, so a list and its
// vector have to be refilled together. Loading styles destroys the dialog and builds it again,
// with the typed name carried over in name_.
constexpr int kWidth = 275, kHeight = 220;
constexpr int kNotFoundMessage = 2586;

struct Entry {
  std::string name;
  int number = 0;
};

std::string trimmed(std::string t) {
  const std::size_t first = t.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  t.erase(0, first);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

std::vector<Entry> builtInEntries() {
  // Types 0 to kLastBuiltIn go in without gaps, so position and number agree. build relies on this
  // when it selects given_ by position, and guiPaintLineStyleItem when it draws the sample of an
  // item.
  std::vector<Entry> e;
  for (int i = 0; i <= kLastBuiltIn; ++i)
    e.push_back({trimmed(yv::messageUsed(P::kFirstBuiltInName + i)).substr(0, 32), i});
  return e;
}

std::vector<Entry> userEntries() {
  std::vector<Entry> e;
  int count = 0;
  Line_Type_Count(count);
  // Numbers not in use are skipped, so position and number differ here: with only kFirstUser + 2
  // in use, position 0 holds that number. This is why Entry carries the number and build searches
  // for given_ instead of using it as a position.
  for (int i = kFirstUser; i < count; ++i)
    if (yv::lineTypeInUse(i)) e.push_back({trimmed(yv::storedLineType(i).name()).substr(0, 32), i});
  return e;
}

int listSelection(int row, int kind, int id) {
  const GxHandle w = yv::dialogWidgetWindow(row, kind, id);
  // A widget without a window counts as having nothing selected.
  return w ? static_cast<int>(pl::sendMessage(yv::toWindow(w), pl::lb::getCurSel, 0, 0)) : -1;
}

class Picker {
 public:
  Picker(int lineType, bool removal)
      : builtIn_(builtInEntries()), user_(userEntries()), removal_(removal) {
    for (const Entry& e : builtIn_)
      if (e.number == lineType) name_ = e.name;
    for (const Entry& e : user_)
      if (e.number == lineType) name_ = e.name;
    given_ = lineType;
  }
  // The chosen line type, -1 when cancelled.
  int run();

 private:
  int build();
  int answer(int row);
  void pick(int row, int id);

  std::vector<Entry> builtIn_, user_;
  bool removal_ = false;
  int given_ = -1;
  std::string name_;
};

int Picker::build() {
  const std::string title = yv::messageUsed(2339);
  const int row =
      dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, kWidth, kHeight, nullptr, nullptr);
  if (row < 0) return row;
  dlgLabelMsg(row, 2585, 1, 0, 5, 5, 120, 9);
  dlgStyleList(row, 0, P::kBuiltInList, 5, 16, 120, 166, guiPaintLineStyleItem);
  std::vector<Dlg_Style_Item> items(builtIn_.size());
  for (std::size_t i = 0; i < builtIn_.size(); ++i) {
    yv::copyBounded(builtIn_[i].name, items[i].text, 31);
    items[i].data = builtIn_[i].number;
  }
  dlgStyleListFill(row, P::kBuiltInList, items.data(), static_cast<int>(items.size()));
  dlgLabelMsg(row, 2839, 1, 0, 135, 5, 135, 9);
  dlgListBox(row, 0, P::kUserList, 135, 16, 135, 166);
  for (const Entry& e : user_) dlgListAdd(row, P::kUserList, e.name.c_str(), 0);
  dlgLabelMsg(row, 2584, 3, 0, 2, 182, 46, 9);
  dlgEditBox(row, name_.empty() ? " " : name_.c_str(), 0, P::kNameEdit, 50, 180, 170, 12);
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, 67, 200, 40, 14);
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kDlgCancelId, 117, 200, 40, 14);
  dlgPushButtonMsg(row, 2583, 0, P::kLoadButton, 167, 200, 40, 14);
  if (removal_) dlgPushButtonMsg(row, 2861, 0, P::kRemoveButton, 197, 2, 33, 11);
  if (given_ >= 0 && given_ <= kLastBuiltIn) dlgStyleListSelect(row, P::kBuiltInList, given_);
  for (std::size_t i = 0; i < user_.size(); ++i)
    if (user_[i].number == given_) dlgListSelect(row, P::kUserList, static_cast<int>(i));
  return row;
}

void Picker::pick(int row, int id) {
  const bool builtIn = id == P::kBuiltInList;
  const int k = builtIn ? listSelection(row, kDlgStyleList, id) : dlgListSelection(row, id);
  const std::vector<Entry>& list = builtIn ? builtIn_ : user_;
  // Without a selection k is -1, and the name typed so far stays as it is.
  if (k < 0 || k >= static_cast<int>(list.size())) return;
  // Clearing the other list leaves one selection for answer to look at. If a built-in and a user
  // type share a name and the built-in one stayed selected, clicking the user type would still
  // give the built-in number.
  if (builtIn)
    dlgListSelect(row, P::kUserList, -1);
  else
    dlgStyleListSelect(row, P::kBuiltInList, -1);
  name_ = list[static_cast<std::size_t>(k)].name;
  dlgSetText(row, P::kNameEdit, name_.c_str());
}

// The line type the OK button names, -1 when none.
int Picker::answer(int row) {
  char buffer[65] = {};
  dlgGetText(row, P::kNameEdit, buffer, 64);
  const std::string typed = yv::upperCase(trimmed(buffer));
  const int inBuiltIn = listSelection(row, kDlgStyleList, P::kBuiltInList);
  const int inUser = dlgListSelection(row, P::kUserList);
  const Entry* selected = nullptr;
  if (inBuiltIn >= 0 && inBuiltIn < static_cast<int>(builtIn_.size()))
    selected = &builtIn_[static_cast<std::size_t>(inBuiltIn)];
  else if (inUser >= 0 && inUser < static_cast<int>(user_.size()))
    selected = &user_[static_cast<std::size_t>(inUser)];
  // The selection decides between types of equal name, but counts only while the edit field still
  // holds its name. Once the text has been changed, the name is searched in both lists, built-in
  // types first.
  if (selected && yv::upperCase(selected->name) == typed) return selected->number;
  for (const auto* list : {&builtIn_, &user_})
    for (const Entry& e : *list)
      if (yv::upperCase(e.name) == typed) return e.number;
  const std::string shown = trimmed(buffer);
  Prompt_Message_Append(kNotFoundMessage, shown, static_cast<int>(shown.size()));
  return -1;
}

int Picker::run() {
  int row = build();
  int chosen = -1;
  const std::vector<int> ids = {P::kBuiltInList, P::kUserList,   kDlgOkId,
                                kDlgCancelId,    P::kLoadButton, P::kRemoveButton};
  // A negative row means the dialog could not be built, at the start or after a load; the result
  // is then -1, as for a cancel.
  while (row >= 0) {
    const int id = yv::picker::waitForOneOf(row, ids);
    if (id == P::kBuiltInList || id == P::kUserList) {
      pick(row, id);
    } else if (id == P::kLoadButton) {
      char buffer[65] = {};
      dlgGetText(row, P::kNameEdit, buffer, 64);
      // The text has to be taken before dlgDestroy, since the edit field goes with the dialog;
      // build then writes name_ into the new one.
      name_ = trimmed(buffer);
      dlgDestroy(row);
      guiLoadLineStyles();
      user_ = userEntries();
      row = build();
    } else if (id == P::kRemoveButton) {
      Purge_Unused_Line_Types(0);
      // What the removal kept stays pickable.
      user_ = userEntries();
      dlgListReset(row, P::kUserList);
      for (const Entry& e : user_) dlgListAdd(row, P::kUserList, e.name.c_str(), 0);
    } else if (id == kDlgOkId) {
      chosen = answer(row);
      // A name that matches no type leaves the dialog open for another try.
      if (chosen >= 0) break;
    } else {
      break;
    }
  }
  if (row >= 0) dlgDestroy(row);
  yv::freeLineTypeFontNames();
  return chosen;
}

}  // namespace

// Events of other ids are dropped and the wait goes on. The list should therefore contain
// kDlgCancelId: it is the answer when no one can respond, and without it in ids the loop would not
// end in that case.
int yv::picker::waitForOneOf(int row, const std::vector<int>& ids) {
  dlgShow(row, 1);
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::dialogWaitEvent(row, value, notification, kDlgCancelId);
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return id;
  }
}

void guiChooseLineType(int& lineType, int& status, int /*count*/, int enableRemoval,
                       int removalOff) {
  Picker picker(lineType, enableRemoval > 0 && removalOff == 0);
  const int chosen = picker.run();
  if (chosen < 0) {
    status = P::kCancelled;
    return;
  }
  // The result is one higher than the picker's own number, so type 0 comes back as 1, while the
  // incoming lineType is compared without a shift. On a cancel lineType keeps its value.
  lineType = chosen + 1;
  status = P::kChosen;
}
