// The user buttons of one kind (KIRN programs, macro command sequences,
// macro symbol files): their list, the editor of one button and the chooser
// of an internal picture.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "bridge/message_box.h"
#include "console/file_prompts.h"
#include "console/messages.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "gui/toolbox_buttons.h"
#include "shell/toolbox_dialogs.h"
#include "shell/toolbox_model.h"

namespace {

namespace U = yv::user_buttons;

constexpr int kListTitle = 2722;    // + kind
constexpr int kEditTitle = 2727;    // + kind
constexpr int kTooltipBase = 2567;  // + kind
constexpr int kDeleteText = 2737, kDeleteCaption = 2738;
constexpr int kChooserTitle = 2743;
constexpr int kListWidth = 270, kListHeight = 153;
constexpr int kEditWidth = 334, kEditHeightKirn = 164, kEditHeight = 138;
constexpr int kChooserSide = 100;
constexpr int kTextChars = 256;
constexpr int kPictureType = 36;
constexpr const char* kDefaultName = "Z_Z_Z_ZZ";
constexpr const char* kInternalMark = " (Internal)";

// Per kind: the file-name prompt type, and the internal pictures (names
// with a number, identifiers from the first one, step 2).
struct Kind_Info {
  // Handed to Prompt_File_Name when a file for a button of this kind is asked for.
  int promptType;
  const char* picturePrefix;
  int pictures;
  // Agrees with slotBase in toolbox_user_buttons.cpp: 4616 + 2 = 4618 for the first kind. A change
  // there has to be made here too.
  int firstPicture;
};
constexpr Kind_Info kKinds[] = {
    {8, "Y2X", 10, 4618},   // KIRN programs
    {19, "MEX", 18, 4484},  // macro command sequences
    {7, "MSY", 5, 4550},    // macro symbol files
};

// Takes positive kinds only; the negative kind of a button with an internal picture has no row
// here, so callers pass the plain kind.
const Kind_Info* info(int kind) {
  return kind >= kKindKirn && kind <= kKindMacroSymbol ? &kKinds[kind - 1] : nullptr;
}

std::string message(int n) { return yv::messageUsed(n); }

std::string pictureName(const Kind_Info& k, int line) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%03d", k.picturePrefix, line + 1);
  return name;
}

std::string trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // For a text without any other character the search returns npos; the minimum turns that into
  // the text's size, which erase accepts.
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

std::string textOf(int row, int id) {
  // One character longer than the limit and filled with zeros, so the text stays terminated even
  // when all 256 characters are used.
  char buffer[kTextChars + 1] = {};
  dlgGetText(row, id, buffer, kTextChars);
  return buffer;
}

std::string baseName(const std::string& path) {
  std::string name = path.substr(
      path.find_last_of("\\/:") == std::string::npos ? 0 : path.find_last_of("\\/:") + 1);
  // Looked up after the directories are cut off, so a dot in a directory name does no harm. Only
  // the last extension goes: "C:\dir\a.b.mex" gives "a.b".
  const std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool askFile(int type, const std::string& proposed, std::string& chosen) {
  // The prompt gets a field of 256 blanks to write into; trimmed later removes what is left of
  // them. An answer of blanks only counts as no choice.
  std::string answer(kTextChars, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, 0, proposed, answer, type, length, cancel);
  if (cancel != 0) return false;
  chosen = trimmed(answer);
  return !chosen.empty();
}

bool containsInternal(const std::string& word) {
  std::string lower;
  // The cast is needed because tolower is undefined for negative char values, which accented
  // letters can have.
  for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("internal") != std::string::npos;
}

// "name (Internal)": the name, and whether the picture is an internal one.
std::string pictureOfText(const std::string& text, bool& internal) {
  internal = false;
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return text;
  const std::string second = trimmed(text.substr(blank + 1));
  // "MEX004 (Internal)" gives "MEX004" and true, while "my picture.bmp" comes back whole with
  // false. The case of the mark does not matter.
  if (containsInternal(second)) {
    internal = true;
    return text.substr(0, blank);
  }
  return text;
}

// Accepts counted entries only. The pointer holds until the table grows, so it must not be kept
// across tbNewUserButton.
UserButton* userAt(int index) {
  auto& m = Toolbox_Model;
  return index >= 0 && index < m.userCount ? &m.users[static_cast<std::size_t>(index)] : nullptr;
}

// The user buttons of a kind in table order.
std::vector<int> buttonsOfKind(int kind) {
  // Holds table indexes, so a line of the list can be turned back into its button. Kinds of both
  // signs are taken; deleted buttons have kind 0 and drop out.
  std::vector<int> out;
  for (int i = 0; i < Toolbox_Model.userCount; ++i)
    if (std::abs(Toolbox_Model.users[static_cast<std::size_t>(i)].kind) == kind) out.push_back(i);
  return out;
}

}  // namespace

// The selection is a line counted from 0, used as the initial choice and changed only when OK is
// pressed. Returns 1 for OK and 0 for everything else.
int tbChooseInternalPicture(int kind, int& selection) {
  const Kind_Info* k = info(kind);
  if (!k) return 0;
  yv::beginDialogBox(dlgMsgText(kChooserTitle), kChooserSide, kChooserSide);
  const int row = dlgCreateMsg(kChooserTitle, kDlgCentred, kDlgCentred, kChooserSide, kChooserSide,
                               nullptr, nullptr);
  if (row < 0) return 0;
  dlgComboBox(row, 3, U::kInternalList, 12, 10, 76, 60);
  for (int i = 0; i < k->pictures; ++i)
    dlgComboAdd(row, U::kInternalList, pictureName(*k, i).c_str());
  dlgComboSelect(row, U::kInternalList, std::clamp(selection, 0, k->pictures - 1));
  yv::dialogBoxButton(row, kDlgOkMessage, kDlgButtonDefault, U::kChooserOk, 8, 76, 40, 14);
  yv::dialogBoxButton(row, kDlgCancelMessage, 0, U::kChooserCancel, 52, 76, 40, 14);
  dlgSetFocus(row, kDlgPushButton, U::kChooserOk);
  dlgShow(row, 1);
  int id = 0;
  for (;;) {
    int value = 0, notification = 0;
    id = yv::toolboxDialogEvent(row, value, notification, U::kChooserCancel);
    if (id == U::kChooserOk || id == U::kChooserCancel || id == kDlgCancelId || id <= 0) break;
  }
  const bool ok = id == U::kChooserOk;
  // The list has to be read before endDialogBox closes the dialog that owns it.
  if (ok)
    selection = std::clamp(dlgComboSelection(row, kDlgCombo, U::kInternalList), 0, k->pictures - 1);
  yv::endDialogBox(row, ok ? U::kChooserOk : U::kChooserCancel);
  return ok ? 1 : 0;
}

// A negative index makes a new button, any other edits that entry; the result is 1 only when the
// button was stored. File, tooltip and extra text stay in the dialog's fields until OK, but a
// chosen picture goes into the entry at once, so Cancel has to undo it.
int tbEditUserButton(int kind, int index) {
  const Kind_Info* k = info(kind);
  if (!k) return 0;
  auto& m = Toolbox_Model;
  const bool fresh = index < 0;
  if (fresh) {
    if (m.userCount >= kUserButtonLimit) return 0;  // no identifier left below 6000
    tbNewUserButton(kind);
    // tbNewUserButton has filled the entry at the old userCount; the increment takes that index
    // and makes userAt accept it.
    index = m.userCount++;
  }
  // Points into the table for as long as the dialog is open, so nothing in the loop below may add
  // a user button.
  UserButton* u = userAt(index);
  if (!u) return 0;
  // What Cancel puts back.
  const std::string keptPicture = u->picture;
  const int keptKind = u->kind, keptIdentifier = u->identifier;

  const int height = kind == kKindKirn ? kEditHeightKirn : kEditHeight;
  const std::string title = message(kEditTitle + kind);
  yv::beginDialogBox(title.c_str(), kEditWidth, height);
  const int row =
      dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, kEditWidth, height, nullptr, nullptr);
  if (row < 0) {
    if (fresh) --m.userCount;
    return 0;
  }
  int y = 8;
  dlgLabelMsg(row, 2731, 1, 0, 8, y, 60, 9);
  dlgEditBox(row, u->file.c_str(), 1, U::kFileEdit, 70, y, 150, 12);
  dlgPushButtonMsg(row, 2593, 0, U::kFilePrompt, 226, y, 46, 13);
  dlgPushButtonMsg(row, 2595, 0, U::kFileList, 276, y, 46, 13);
  y += 20;
  dlgLabelMsg(row, 2747, 1, 0, 8, y, 60, 9);
  dlgEditBox(row, u->tooltip.c_str(), 1, U::kTooltipEdit, 70, y, 150, 12);
  if (kind == kKindKirn) {
    y += 20;
    dlgLabelMsg(row, 2733, 1, 0, 8, y, 60, 9);
    dlgEditBox(row, u->extra.value_or(std::string()).c_str(), 1, U::kExtraEdit, 70, y, 150, 12);
  }
  y += 20;
  // The mark is the only sign of an internal picture in the field, and pictureOfText recognises it
  // again on OK.
  const std::string shownPicture =
      u->picture + (u->kind < 0 && !u->picture.empty() ? kInternalMark : "");
  dlgLabelMsg(row, 2734, 1, 0, 8, y, 60, 9);
  dlgEditBox(row, shownPicture.c_str(), 1, U::kPictureEdit, 70, y, 150, 12);
  dlgPushButtonMsg(row, 2593, 0, U::kPicturePrompt, 226, y, 46, 13);
  dlgPushButtonMsg(row, 2595, 0, U::kPictureFromList, 276, y, 46, 13);
  y += 16;
  dlgPushButtonMsg(row, 2735, 0, U::kPictureInternal, 226, y, 96, 13);
  dlgGroupBoxMsg(row, 2736, 8, y, 60, 34);
  dlgBitmap(row, U::kPictureBitmap, u->identifier, u->picture.c_str(), 0, 28, y + 10, 21, 21);
  const int buttonsY = height - 22;
  yv::dialogBoxButton(row, kDlgOkMessage, kDlgButtonDefault, U::kOk, 110, buttonsY, 50, 14);
  yv::dialogBoxButton(row, kDlgCancelMessage, 0, U::kCancel, 170, buttonsY, 50, 14);
  // An existing button already has both, so its OK works from the start. A new one gets OK only
  // after a file and a picture were given, in either order. Once set, the flags stay set even if a
  // field is emptied again.
  bool gotFile = !fresh, gotPicture = !fresh;
  if (fresh) dlgDisableControl(row, kDlgPushButton, U::kOk);
  dlgSetFocus(row, kDlgEdit, U::kFileEdit);
  dlgShow(row, 1);

  const auto fileChosen = [&](const std::string& file) {
    dlgSetText(row, U::kFileEdit, file.c_str());
    gotFile = true;
    // A tooltip is proposed only into an empty field, so a text the user typed survives choosing
    // another file.
    if (trimmed(textOf(row, U::kTooltipEdit)).empty()) {
      std::string tip = message(kTooltipBase + kind) + " " + baseName(file);
      dlgSetText(row, U::kTooltipEdit, tip.c_str());
    }
  };
  const auto pictureChosen = [&](const std::string& picture, bool internal, int identifier) {
    // Written to the entry right away, not only to the dialog; keptPicture, keptKind and
    // keptIdentifier exist to take this back.
    u->picture = picture;
    u->kind = internal ? -kind : kind;
    u->identifier = identifier;
    const std::string shown = picture + (internal ? kInternalMark : "");
    dlgSetText(row, U::kPictureEdit, shown.c_str());
    gotPicture = true;
    gxForgetUserPictures();
    gxArmButtonSizeCheck();
  };
  // Same formula as in tbNewUserButton; the two must agree or tbUserOfIdentifier finds the wrong
  // entry.
  const int ownIdentifier = kFirstUserButtonId + 2 * index;

  int id = 0;
  for (;;) {
    int value = 0, notification = 0;
    id = yv::toolboxDialogEvent(row, value, notification, U::kCancel);
    if (id == U::kOk || id == U::kCancel || id == kDlgCancelId || id <= 0) break;
    std::string chosen;
    switch (id) {
      case U::kFilePrompt:
      case U::kFileList:
        if (askFile(k->promptType, kDefaultName, chosen)) fileChosen(chosen);
        break;
      case U::kPicturePrompt:
      case U::kPictureFromList:
        if (askFile(kPictureType, kDefaultName, chosen))
          pictureChosen(chosen, false, ownIdentifier);
        break;
      case U::kPictureInternal: {
        bool internal = false;
        const std::string now = pictureOfText(trimmed(textOf(row, U::kPictureEdit)), internal);
        int line = 0;
        if (internal && now.size() > 3) {
          const int n = std::atoi(now.c_str() + 3);
          if (n >= 1 && n <= k->pictures) line = n - 1;
        }
        if (tbChooseInternalPicture(kind, line))
          pictureChosen(pictureName(*k, line), true, ownIdentifier);
        break;
      }
      case U::kFileEdit: gotFile = gotFile || !trimmed(textOf(row, U::kFileEdit)).empty(); break;
      case U::kPictureEdit:
        gotPicture = gotPicture || !trimmed(textOf(row, U::kPictureEdit)).empty();
        break;
      default: break;
    }
    if (fresh && gotFile && gotPicture) dlgEnableControl(row, kDlgPushButton, U::kOk);
  }

  // OK with an empty file name is handled like Cancel. The fields are read before endDialogBox
  // closes the dialog.
  const bool ok = id == U::kOk && !trimmed(textOf(row, U::kFileEdit)).empty();
  if (ok) {
    bool internal = false;
    // The field is read again instead of relying on the last choice, so a name typed by hand
    // counts too, and the sign of the kind follows from the mark.
    const std::string picture = pictureOfText(trimmed(textOf(row, U::kPictureEdit)), internal);
    u->file = trimmed(textOf(row, U::kFileEdit));
    u->tooltip = trimmed(textOf(row, U::kTooltipEdit));
    if (kind == kKindKirn) {
      const std::string extra = trimmed(textOf(row, U::kExtraEdit));
      // No text is stored as no value, not as an empty string, because tbMergeUserButton compares
      // the extra texts only where both buttons have one.
      u->extra = extra.empty() ? std::nullopt : std::optional<std::string>(extra);
    }
    u->picture = picture;
    u->kind = internal ? -kind : kind;
    // The button keeps its own identifier, so everything that finds it by
    // identifier still does; an internal picture is shown through its name.
    u->identifier = ownIdentifier;
    gxForgetUserPictures();
  }
  yv::endDialogBox(row, ok ? U::kOk : U::kCancel);
  if (!ok) {
    if (fresh) {
      *u = UserButton{};
      // The new button is the last counted entry, so lowering the count removes exactly that one
      // and no other index changes.
      --m.userCount;
    } else {
      // These three are enough, since the other fields are written only after OK.
      u->picture = keptPicture;
      u->kind = keptKind;
      u->identifier = keptIdentifier;
    }
    return 0;
  }
  if (fresh) {
    // A new button equal to one there is: that one stands for it.
    const int same = tbMergeUserButton(index);
    // Only a new button is merged; editing an old one can leave two equal buttons. As the new one
    // is last, dropping it shifts no index.
    if (same != index) {
      Toolbox_Model.users[static_cast<std::size_t>(index)] = UserButton{};
      --m.userCount;
    }
  }
  return 1;
}

void tbUserButtonsDialog(int kind) {
  if (!info(kind)) return;
  const std::string title = message(kListTitle + kind);
  yv::beginDialogBox(title.c_str(), kListWidth, kListHeight);
  const int row =
      dlgCreate(title.c_str(), kDlgCentred, kDlgCentred, kListWidth, kListHeight, nullptr, nullptr);
  if (row < 0) return;
  yv::dialogBoxButton(row, 2715, kDlgButtonDefault, U::kClose, 201, 14, 61, 14);
  yv::dialogBoxButton(row, 2726, 0, U::kNew, 201, 32, 61, 14);
  yv::dialogBoxButton(row, 2311, 0, U::kEdit, 201, 46, 61, 14);
  yv::dialogBoxButton(row, 2718, 0, U::kDelete, 201, 64, 61, 14);
  dlgLabelMsg(row, 2727, 1, 0, 9, 8, 150, 9);
  dlgListBox(row, 0, U::kButtonList, 9, 19, 150, 99);
  int line = 0;
  // Maps a line of the list to an index in the user table. It goes stale with every change, so
  // fill rebuilds it together with the list.
  std::vector<int> shown;
  const auto fill = [&] {
    shown = buttonsOfKind(kind);
    dlgListReset(row, U::kButtonList);
    for (int i : shown)
      dlgListAdd(row, U::kButtonList, Toolbox_Model.users[static_cast<std::size_t>(i)].file.c_str(),
                 0);
    line = std::clamp(line, 0, std::max(static_cast<int>(shown.size()) - 1, 0));
    if (!shown.empty()) dlgListSelect(row, U::kButtonList, line);
  };
  fill();
  dlgSetFocus(row, kDlgPushButton, U::kClose);
  dlgShow(row, 1);
  for (;;) {
    int value = 0, notification = 0;
    const int id = yv::toolboxDialogEvent(row, value, notification, U::kClose);
    if (id == U::kClose || id == kDlgCancelId || id <= 0) break;
    if (id == U::kButtonList) {
      // A negative answer, meaning no selection, is taken as the first line.
      line = std::max(dlgListSelection(row, U::kButtonList), 0);
      continue;
    }
    // With an empty list this is -1, so Edit and Delete do nothing while New still works.
    const int selected =
        line < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(line)] : -1;
    bool changed = false;
    if (id == U::kNew) {
      changed = tbEditUserButton(kind, -1) == 1;
    } else if (id == U::kEdit && selected >= 0) {
      changed = tbEditUserButton(kind, selected) == 1;
    } else if (id == U::kDelete && selected >= 0) {
      // The button stays on its toolboxes for this run; it is no longer
      // written, so the next start has it no more.
      if (yv::showBox(message(kDeleteText), message(kDeleteCaption),
                      yv::box::OkCancel | yv::box::IconExclamation) == yv::answer::Ok) {
        // The entry is marked, not erased, because erasing would shift the indexes behind it, and
        // identifiers, paths and commands are built from those.
        Toolbox_Model.users[static_cast<std::size_t>(selected)].kind = 0;
        changed = true;
      }
    }
    if (changed) fill();
  }
  yv::endDialogBox(row, U::kClose);
}
