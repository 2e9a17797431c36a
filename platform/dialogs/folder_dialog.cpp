// The folder dialog.
#include "platform/dialogs/folder_dialog.h"

#include <memory>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/common_error.h"
#include "platform/dialogs/hook_first.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/folder_paths.h"
#include "platform/files.h"

namespace pl {

namespace {

namespace fid = folderDialogId;
using namespace dialogs;

// Asks the dialog to show a folder (lparam: const char*); for answers.
constexpr std::uint32_t kShowFolder = 0x03F8;

// Runs the modal folder dialog, where the folder on show is itself the answer. Clicks in the
// folder list or the places box, and the test message kShowFolder, all go through show, which
// updates the state, the text and the list together. OK copies the state's folder into the
// caller's record and closes the dialog; without OK the record's folder is not written by this
// code. The state holds a plain pointer to that record, which must live until the dialog returns.
struct FolderState {
  BrowseFolder* b = nullptr;
  std::string folder;
};

DialogTemplate folderLayout(const BrowseFolder& b) {
  using namespace controlClass;
  const std::uint32_t tab = ws::tabStop, grp = ws::group;
  DialogTemplate t;
  t.title = b.title;
  t.width = 234;
  t.height = 184;
  // The folder list has no sort style because folderOfEntry relies on the order in which
  // fillFolderList adds the rows.
  t.items = {
      {label, b.heading, fid::heading, ss::left, 0, 7, 6, 220, 18},
      {label, "", fid::folderText, ss::left | ss::noPrefix | ss::sunken, 0, 7, 26, 220, 12},
      {listBox, "", fid::folderList, lbs::notify | ws::verticalScroll | tab | grp, wsx::clientEdge,
       7, 42, 220, 100},
      {comboBox, "", fid::placeCombo, cbs::dropDownList | tab | grp, 0, 7, 146, 220, 80},
      {button, "OK", fid::ok, bs::defPushButton | tab | grp, 0, 117, 164, 52, 14},
      {button, "Cancel", fid::cancel, bs::pushButton | tab, 0, 175, 164, 52, 14},
  };
  return t;
}

void show(Window dlg, FolderState& s, const std::string& folder) {
  // A path that is not a directory changes nothing, so the state keeps the last good folder and OK
  // still has something to return.
  if (!isDirectory(folder)) return;
  s.folder = absoluteFolder(folder);
  setDialogItemText(dlg, fid::folderText, s.folder);
  fillFolderList(dialogItem(dlg, fid::folderList), s.folder);
}

LResult folderProc(FolderState& s, Window dlg, std::uint32_t m, WParam wp, LParam lp) {
  BrowseFolder& b = *s.b;
  if (const LResult r = dialogs::hookFirst(b.hook, dlg, m, wp, lp)) return r;
  switch (m) {
    case ctl::initDialog: {
      const std::string start = b.folder.empty() ? currentDirectory() : b.folder;
      // A starting folder that is gone gives way to the working folder; show alone would ignore it
      // and leave the state empty.
      show(dlg, s, isDirectory(start) ? start : currentDirectory());
      fillPlaces(dialogItem(dlg, fid::placeCombo), s.folder);
      // The hook gets the record as lparam after the controls are filled, and its answer is
      // ignored.
      if (b.hook) b.hook(dlg, ctl::initDialog, wp, reinterpret_cast<LParam>(&b));
      focusDialogItem(dlg, dialogItem(dlg, fid::folderList));
      return 0;
    }
    case kShowFolder:
      if (lp) show(dlg, s, reinterpret_cast<const char*>(lp));
      return 1;
    case msg::command: {
      const int id = loWord(wp);
      const int code = static_cast<std::int16_t>(hiWord(wp));
      // A single click is enough here, unlike in the file dialog. show then rebuilds the list with
      // the opened folder's row selected.
      if (id == fid::folderList && code == lbn::selChange) {
        const Window list = dialogItem(dlg, fid::folderList);
        show(dlg, s,
             folderOfEntry(list, s.folder,
                           static_cast<int>(sendMessage(list, lb::getCurSel, 0, 0))));
        return 1;
      }
      if (id == fid::placeCombo && code == cbn::selChange) {
        const Window places = dialogItem(dlg, fid::placeCombo);
        std::string place;
        sendMessage(places, cb::getLBText,
                    static_cast<WParam>(sendMessage(places, cb::getCurSel, 0, 0)),
                    reinterpret_cast<LParam>(&place));
        show(dlg, s, place);
        return 1;
      }
      if (id == fid::ok && code == bn::clicked) {
        b.folder = s.folder;
        endDialog(dlg, id::ok);
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

}  // namespace

bool browseForFolder(BrowseFolder& b) {
  // Cleared first, so a cancelled dialog is told from a failed one by the code 0.
  dialogs::setCommonDialogError(0);
  auto s = std::make_shared<FolderState>();
  s->b = &b;
  const LResult r =
      dialogBox(folderLayout(b), b.owner, [s](Window dlg, std::uint32_t m, WParam wp, LParam lp) {
        return folderProc(*s, dlg, m, wp, lp);
      });
  if (r < 0) dialogs::setCommonDialogError(cderr::dialogFailure);
  return r == id::ok;
}

namespace test {

void answerFolderDialog(const std::string& path) {
  answerDialog([path](Window dlg) {
    // The folder must be shown before OK is sent, as OK returns whatever is on show. If path is
    // not a directory, the starting folder is returned instead.
    sendMessage(dlg, kShowFolder, 0, reinterpret_cast<LParam>(path.c_str()));
    sendMessage(dlg, msg::command, makeWParam(folderDialogId::ok, bn::clicked),
                static_cast<LParam>(dialogItem(dlg, folderDialogId::ok)));
  });
}

}  // namespace test

}  // namespace pl
