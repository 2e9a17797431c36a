// The dialog that loads chosen styles of a line-style file into the
// line-type table.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/file_prompts.h"
#include "console/messages.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "graphics/line_type_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/file_dialogs.h"
#include "gui/line_style_loading.h"
#include "gui/line_style_reader.h"
#include "gui/line_type_fonts.h"
#include "gui/line_type_picker.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"

namespace {

namespace P = yv::picker;
namespace L = yv::lns;
using namespace yv::line_type;

constexpr int kWidth = 275, kHeight = 206;
// What loadChosen writes for a record: 0 leaves it out, another value has it stored. kElementMark
// is for a style that was not selected itself but is needed by a selected compound.
constexpr int kCompoundMark = 2, kDashMark = 1, kElementMark = 4;
constexpr const char* kFilter = "Line styles (*.LNS)|*.lns|";
constexpr int kLineStyleFileType = 139;

std::string trimmed(const std::string& t) { return std::string(yv::trimmedRight(t)); }

// A message with its "%s" and "%d" filled in, in order.
std::string formatted(int message, const std::vector<std::string>& values) {
  // A placeholder is "%" and the character after it, whichever that is, so numbers are passed as
  // text too. The search goes on behind the inserted value: a "%" inside a style name is not taken
  // for the next placeholder. Values without a placeholder left are dropped.
  std::string t = yv::messageUsed(message);
  std::size_t from = 0;
  for (const std::string& v : values) {
    const std::size_t at = t.find('%', from);
    if (at == std::string::npos || at + 1 >= t.size()) break;
    t.replace(at, 2, v);
    from = at + v.size();
  }
  return t;
}

void errorBox(const std::string& text) {
  dlgNoticeBox(yv::messageUsed(L::kErrorTitleMessage).c_str(), text.c_str(), "");
}

// A file name asked for on the engine's file-name prompt; empty when none.
std::string promptedName() {
  std::string answer(kFileNameRoom, ' ');
  int first = 0, cancel = 0;
  Prompt_File_Name(0, 2829, Line_Style_Reader.currentFile, answer, kLineStyleFileType, first,
                   cancel);
  // first is the 1-based position where the name begins in answer: with 3, the text from index 2
  // on is taken. A position below 1 counts as no name, like a cancel.
  if (cancel != 0 || first < 1) return {};
  return trimmed(answer.substr(static_cast<std::size_t>(first - 1)));
}

// A file chosen in the file-open dialog; empty when none.
std::string chosenName() {
  std::string name;
  const std::string title = yv::messageUsed(2751);
  return gxOpenFileDialog(name, kFilter, "LNS", title.c_str(), 0) == 1 ? name : std::string();
}

class Load_Dialog {
 public:
  void run();

 private:
  int build();
  void open(int row);
  void loadChosen(int row);
  bool storeMarked(int index, int& answerForAll);

  // Names of the listed styles: entry i belongs to record i of Line_Style_Reader and to row i of
  // the list. open refills the three together, and loadChosen relies on the shared index.
  std::vector<std::string> names_;
};

int Load_Dialog::build() {
  const std::string title = yv::messageUsed(2828);
  const int row =
      dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, kWidth, kHeight, nullptr, nullptr);
  // A negative row means that there is no dialog; run then returns before a file is read.
  if (row < 0) return row;
  constexpr int kMultipleSelection = 8;
  dlgLabelMsg(row, 2829, 1, 0, 6, 4, 179, 9);
  // The field starts blank. While it stays so, its trimmed text is empty and OK does not take it
  // for a newly typed file name.
  dlgEditBox(row, " ", 0, P::kFileEdit, 6, 16, 179, 12);
  dlgPushButtonMsg(row, 2593, 0, P::kFilesButton, 189, 15, 40, 14);
  dlgPushButtonMsg(row, 2595, 0, P::kBrowseButton, 233, 15, 40, 14);
  dlgLabelMsg(row, 2830, 1, 0, 7, 32, 197, 9);
  dlgListBox(row, kMultipleSelection, P::kStyleList, 6, 43, 197, 130);
  dlgPushButtonMsg(row, 2831, 0, P::kSelectAll, 211, 50, 58, 14);
  dlgPushButtonMsg(row, 2832, 0, P::kSelectNone, 211, 72, 58, 14);
  dlgPushButtonMsg(row, kDlgOkMessage, kDlgButtonDefault, kDlgOkId, 93, 186, 40, 14);
  dlgPushButtonMsg(row, kDlgCancelMessage, 0, kDlgCancelId, 141, 186, 40, 14);
  return row;
}

// Reads the current file and lists its styles.
void Load_Dialog::open(int row) {
  auto& R = Line_Style_Reader;
  std::string path = yv::findLineStyleFile(R.currentFile);
  // A file that is not found is reported and replaced by STYLES.LNS. When that is missing too,
  // path stays empty and the status becomes kNotRead without a read.
  if (path.empty()) {
    yv::lineStyleMessage(L::kNotFoundMessage, R.currentFile);
    R.currentFile = "STYLES.LNS";
    path = yv::findLineStyleFile(R.currentFile);
  }
  dlgListReset(row, P::kStyleList);
  names_.clear();
  // lnsReadFile frees the records itself, but it is not called for an empty path. The font names
  // go with them, because the font words of the records are numbers in that name list.
  lnsFreeRecords();
  yv::freeLineTypeFontNames();
  const int status = path.empty() ? L::kNotRead : lnsReadFile(path, "");
  // The status alone does not tell: a file whose last style is bad gives kNotRead although good
  // styles before it were kept, and these are still listed. On this return the file field and the
  // INI entry stay as they were.
  if (R.records.empty() && status != L::kRead) {
    Beep_If_Enabled();
    return;
  }
  dlgSetText(row, P::kFileEdit, R.currentFile.c_str());
  for (const Line_Type_Record& r : R.records) {
    dlgListAdd(row, P::kStyleList, yv::lineStyleHeader(r).c_str(), 0);
    names_.push_back(yv::lineStyleName(r));
  }
  // Saved once the file has been listed, for lnsResetLastFile to read back.
  iniWriteString("Miscellaneous", "LastLNS", R.currentFile.c_str(), yv::mainIniFile());
}

void Load_Dialog::run() {
  const int row = build();
  if (row < 0) return;
  open(row);
  const std::vector<int> ids = {P::kFilesButton, P::kBrowseButton, P::kSelectAll,
                                P::kSelectNone,  kDlgOkId,         kDlgCancelId};
  int id = kDlgCancelId;
  for (;;) {
    id = yv::picker::waitForOneOf(row, ids);
    if (id == P::kFilesButton || id == P::kBrowseButton) {
      const std::string name = id == P::kFilesButton ? promptedName() : chosenName();
      if (!name.empty()) {
        Line_Style_Reader.currentFile = name;
        open(row);
      }
    } else if (id == P::kSelectAll || id == P::kSelectNone) {
      const int n = static_cast<int>(names_.size());
      // An empty list is left alone, since its range would run from 0 to -1.
      if (n > 0) dlgListSelectRange(row, P::kStyleList, 0, n - 1, id == P::kSelectAll ? 1 : 0);
    } else if (id == kDlgOkId) {
      char buffer[kFileNameRoom + 1] = {};
      dlgGetText(row, P::kFileEdit, buffer, kFileNameRoom);
      const std::string typed = trimmed(buffer);
      // OK with another file name in the field opens that file and keeps the dialog up, so that
      // styles can be selected from the new list. The next OK, with the name unchanged, loads
      // them.
      if (!typed.empty() && typed != Line_Style_Reader.currentFile) {
        Line_Style_Reader.currentFile = typed;
        open(row);
        continue;
      }
      loadChosen(row);
      break;
    } else {
      break;
    }
  }
  dlgDestroy(row);
  // The records have to last until here, as loadChosen stores from them by index.
  lnsFreeRecords();
}

// Works in three passes over the records: mark the selected rows, mark the elements that selected
// compounds need, then store what is marked. The elements are checked before anything is stored,
// so a compound with an empty or unknown element name is reported and its mark taken back to 0.
void Load_Dialog::loadChosen(int row) {
  const auto& records = Line_Style_Reader.records;
  const int n = static_cast<int>(records.size());
  std::vector<int> marks(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i)
    if (dlgListIsSelected(row, P::kStyleList, i))
      marks[static_cast<std::size_t>(i)] =
          records[static_cast<std::size_t>(i)].composite() ? kCompoundMark : kDashMark;
  // A compound needs its elements: they are loaded with it.
  for (int i = 0; i < n; ++i) {
    if (marks[static_cast<std::size_t>(i)] != kCompoundMark) continue;
    const Line_Type_Record& r = records[static_cast<std::size_t>(i)];
    // Element names lie one after another in fields of kComponentNameChars, and k counts from 1:
    // the third name starts two fields after kCompoundNames. The limit keeps k inside the room for
    // names.
    const int count = std::min(r.componentCount(), L::kMaxCompoundElements);
    for (int k = 1; k <= count; ++k) {
      const std::string element =
          trimmed(r.chars(L::kCompoundNames + kComponentNameChars * (k - 1), kComponentNameChars));
      if (element.empty()) {
        errorBox(formatted(2913, {names_[static_cast<std::size_t>(i)], std::to_string(count)}));
        marks[static_cast<std::size_t>(i)] = 0;
        break;
      }
      // The first other record with exactly this name is taken; letter case counts. The compound
      // itself is passed over, so it cannot be its own element.
      int found = -1;
      for (int j = 0; j < n && found < 0; ++j)
        if (j != i && names_[static_cast<std::size_t>(j)] == element) found = j;
      if (found < 0) {
        errorBox(formatted(2898, {names_[static_cast<std::size_t>(i)], element}));
        marks[static_cast<std::size_t>(i)] = 0;
        break;
      }
      // A mark already set is kept: overwriting kCompoundMark on a later row would make this loop
      // pass over that compound's own elements.
      if (marks[static_cast<std::size_t>(found)] == 0)
        marks[static_cast<std::size_t>(found)] = kElementMark;
    }
  }
  // 0 until the user gives an answer for all; storeMarked then keeps it here for the remaining
  // styles.
  int answerForAll = 0;
  bool compoundStored = false;
  for (int i = 0; i < n; ++i) {
    if (marks[static_cast<std::size_t>(i)] == 0) continue;
    if (storeMarked(i, answerForAll) && records[static_cast<std::size_t>(i)].composite())
      compoundStored = true;
  }
  // An element may stand after its compound in the file, so the resolving waits until the marked
  // styles have been through storeMarked.
  if (compoundStored) Resolve_Component_Line_Types();
}

// Stores one style, asking first when a user line type has its name; true
// when it was stored.
bool Load_Dialog::storeMarked(int index, int& answerForAll) {
  // A plain No is any other answer: it skips this one style and the next name clash asks again.
  constexpr int kYes = 1, kYesToAll = 2, kNoToAll = 4;
  const std::string& name = names_[static_cast<std::size_t>(index)];
  const int present = yv::userLineTypeNamed(name);
  // Tested before the answer for all, so styles with a free name are stored even after "no to
  // all".
  if (present == 0) return yv::storeLineStyle(index, 0) > 0;
  if (answerForAll == kNoToAll) return false;
  int answer = answerForAll;
  if (answer != kYesToAll) {
    answer = dlgQuestionBox(yv::messageUsed(2837).c_str(), formatted(2838, {name}).c_str(), 1549,
                            2863, 1552, 2864, kDlgCentred, kDlgCentred);
    if (answer == kYesToAll || answer == kNoToAll) answerForAll = answer;
  }
  if (answer != kYes && answer != kYesToAll) return false;
  // Passing the number found stores the style in that same slot, in place of the one there.
  return yv::storeLineStyle(index, present) > 0;
}

}  // namespace

void guiLoadLineStyles() {
  Load_Dialog dialog;
  dialog.run();
}
