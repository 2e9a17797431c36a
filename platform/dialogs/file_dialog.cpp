// The open and save file dialogs.
#include "platform/dialogs/file_dialog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/controls/button.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/dialogs/common_error.h"
#include "platform/dialogs/hook_first.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/folder_paths.h"
#include "platform/files.h"

namespace pl {

namespace {

namespace fid = fileDialogId;
using namespace dialogs;

// Runs the modal open and save dialogs over one caller-owned record. runFileDialog parses the
// filter, picks the starting folder and passes each message to fileDialogProc with a shared
// FileDialog state. Picking a folder, place, type or pattern changes that state and refills the
// lists from it. OK and a double click on a file both end in accept, which reads the name field,
// runs the checks the flags ask for and writes the results into the record. The caller's hook sees
// messages before the built-in handling and can refuse the final choice.
struct Filter {
  std::string name;
  std::string patterns;
};

// Pairs of a filter text whose last character is the separator; an empty
// list for a text that does not end in a separator pair.
std::vector<Filter> parseFilter(const std::string& text) {
  std::vector<Filter> out;
  if (text.empty()) return out;
  // The text names its own separator by its last character: "DWG|*.dwg|" is split at '|' into
  // "DWG" and "*.dwg", which make one pair. The same code therefore handles NUL separators.
  const char sep = text.back();
  std::vector<std::string> parts;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  // Parts are taken two at a time and a part without a partner is dropped: "A|*.a|B|" yields only
  // the pair A and "*.a".
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) out.push_back({parts[i], parts[i + 1]});
  return out;
}

// Splits at semicolons, dropping leading spaces and empty pieces: "*.dwg; *.dxf;" gives "*.dwg"
// and "*.dxf". Text with no usable piece gives "*", so callers always get at least one pattern.
std::vector<std::string> splitPatterns(const std::string& p) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t semi = p.find(';', start);
    std::string one = p.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
    while (!one.empty() && one.front() == ' ') one.erase(0, 1);
    if (!one.empty()) out.push_back(one);
    if (semi == std::string::npos) break;
    start = semi + 1;
  }
  if (out.empty()) out.push_back("*");
  return out;
}

// Looks at the leaf only, so the dot in "/a.b/plan" does not count. A leading dot (".cfg") or a
// trailing one ("plan.") is not an extension either.
bool hasExtension(const std::string& name) {
  const std::string leaf = leafOf(name);
  const std::size_t dot = leaf.find_last_of('.');
  return dot != std::string::npos && dot > 0 && dot + 1 < leaf.size();
}

// State of one running dialog. ofn points to the caller's record and is not owned, so the record
// must outlive the dialog.
struct FileDialog {
  OpenFileName* ofn = nullptr;
  bool save = false;
  std::vector<Filter> filters;
  int filterIndex = 0;  // 0-based into filters
  std::string folder;
  std::string typedPattern;  // a pattern typed into the name field
};

// The result points into s, so it is good only while s lives unchanged; use it directly in a
// sendMessage call.
LParam textParam(const std::string& s) { return reinterpret_cast<LParam>(s.c_str()); }

// For notices whose answer does not matter: the hook's result is dropped. fdn::fileOk can be
// refused, so accept sends that one itself. The header lives on the stack and is gone after the
// call.
void notifyHook(Window dlg, FileDialog& d, int code) {
  if (!d.ofn->hook) return;
  NotifyHeader h{dlg, 0, code};
  d.ofn->hook(dlg, ctl::notify, 0, reinterpret_cast<LParam>(&h));
}

void fillLists(Window dlg, FileDialog& d) {
  const Window files = dialogItem(dlg, fid::fileList), folders = dialogItem(dlg, fid::folderList);
  setDialogItemText(dlg, fid::folderText, d.folder);
  // A typed pattern wins over the chosen filter, and without filters every file is shown.
  // filterIndex is used unchecked here, so whoever sets it must keep it within filters.
  const std::vector<std::string> patterns =
      splitPatterns(!d.typedPattern.empty() ? d.typedPattern
                    : d.filters.empty()     ? std::string("*")
                                            : d.filters[d.filterIndex].patterns);
  // The folder is read once with "*" and each name is tested against the patterns, so a file that
  // matches two of them, as with "*.dwg;*.d*", is listed once.
  const std::vector<DirEntry> entries = listDirectory(d.folder, "*");
  if (files != kNoWindow) {
    // Drawing is off while the list is rebuilt and must be turned on again below, or the new rows
    // would not appear.
    sendMessage(files, ctl::setRedraw, 0, 0);
    sendMessage(files, lb::resetContent, 0, 0);
    for (const DirEntry& e : entries) {
      if (e.info.isDirectory) continue;
      const bool match = std::any_of(patterns.begin(), patterns.end(), [&](const std::string& p) {
        return matchesPattern(e.name, p);
      });
      if (match) sendMessage(files, lb::addString, 0, textParam(e.name));
    }
    sendMessage(files, ctl::setRedraw, 1, 0);
  }
  fillFolderList(folders, d.folder);
}

void showFolder(Window dlg, FileDialog& d, const std::string& folder) {
  // The folder is set first because fillLists reads it; the hook is told last, when the controls
  // already show the new folder.
  d.folder = absoluteFolder(folder);
  fillLists(dlg, d);
  notifyHook(dlg, d, fdn::folderChange);
}

int ask(Window dlg, const std::string& text, unsigned type, const std::string& caption) {
  return messageBox(dlg, text, caption, type);
}

std::string captionOf(const FileDialog& d) {
  return !d.ofn->title.empty() ? d.ofn->title : d.save ? "Save As" : "Open";
}

// OK: a pattern filters, a folder opens, a file is checked and taken.
void accept(Window dlg, FileDialog& d) {
  // Each return before the endDialog at the bottom leaves the dialog open, so the user can correct
  // the name. The cases are tried in order: empty name, pattern, folder, file.
  OpenFileName& o = *d.ofn;
  std::string typed = dialogItemText(dlg, fid::nameEdit);
  while (!typed.empty() && typed.back() == ' ') typed.pop_back();
  while (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
  if (typed.empty()) {
    const Window folders = dialogItem(dlg, fid::folderList);
    // With no name typed, OK opens the selected folder if the folder list has the focus; otherwise
    // it does nothing.
    if (folders != kNoWindow && focusWindow() == folders) {
      const int i = static_cast<int>(sendMessage(folders, lb::getCurSel, 0, 0));
      showFolder(dlg, d, folderOfEntry(folders, d.folder, i));
    }
    return;
  }
  if (typed.find_first_of("*?") != std::string::npos) {
    // The pattern stays in force while the user moves through the folder list, until a folder name
    // is typed or another type is chosen.
    d.typedPattern = typed;
    fillLists(dlg, d);
    return;
  }
  const std::string plain = joinPath(d.folder, nativePath(typed));
  // This test comes before the default extension is added: with "dwg" as default, typing "parts"
  // opens the folder "parts" instead of looking for "parts.dwg".
  if (isDirectory(plain)) {
    setDialogItemText(dlg, fid::nameEdit, "");
    d.typedPattern.clear();
    showFolder(dlg, d, plain);
    return;
  }
  std::string full = fileDialogFullPath(d.folder, nativePath(typed), o.defaultExt);
  // With "txt" as default, typing "README" first means "README.txt"; if that is missing but
  // "README" exists, opening takes "README". Saving keeps the added extension.
  if (!d.save && !exists(full) && exists(plain)) full = plain;  // an existing name as typed
  // ofn::noValidate skips everything in this block, including the questions about creating and
  // replacing a file.
  if (!(o.flags & ofn::noValidate)) {
    const std::string parent = parentOfPath(full);
    // A required file needs its folder too, so a wrong path is reported as such before the file
    // itself is looked for.
    const bool mustHavePath = o.flags & (ofn::pathMustExist | ofn::fileMustExist);
    if (mustHavePath && !isDirectory(parent)) {
      ask(dlg, leafOf(full) + "\nPath does not exist.\nCheck the path and try again.",
          mb::ok | mb::iconExclamation, captionOf(d));
      return;
    }
    if (!d.save && (o.flags & ofn::fileMustExist) && !isFile(full)) {
      ask(dlg, leafOf(full) + "\nFile not found.\nCheck the file name and try again.",
          mb::ok | mb::iconExclamation, captionOf(d));
      return;
    }
    if (!d.save && (o.flags & ofn::createPrompt) && !exists(full) &&
        ask(dlg, leafOf(full) + " does not exist.\nDo you want to create it?",
            mb::yesNo | mb::iconQuestion, captionOf(d)) != id::yes)
      return;
    // Adding the extension can turn the name into that of a folder: "a" becomes "a.dwg", and a
    // folder may be called that. The dialog then stays open without a message.
    if (d.save && isDirectory(full)) return;
    // The second button, No, is the default here, so pressing Enter at once does not replace the
    // file.
    if (d.save && (o.flags & ofn::overwritePrompt) && exists(full) &&
        ask(dlg, leafOf(full) + " already exists.\nDo you want to replace it?",
            mb::yesNo | mb::iconExclamation | mb::defaultSecond, captionOf(d)) != id::yes)
      return;
  }
  // The hook must find the full path in the record when it judges fdn::fileOk, so file is set
  // first and put back if the hook refuses. The other results are written only after it agrees.
  const std::string oldFile = o.file;
  o.file = full;
  if (o.hook) {
    NotifyHeader h{dlg, 0, fdn::fileOk};
    if (o.hook(dlg, ctl::notify, 0, reinterpret_cast<LParam>(&h))) {
      o.file = oldFile;
      return;
    }
  }
  // For "/home/plan.dwg" the last slash is at 5, so fileOffset is 6; the dot is at 4 within
  // "plan.dwg", so extensionOffset is 6 + 4 + 1 = 11, the "d". Without a dot it is the length of
  // the path.
  const std::size_t slash = full.find_last_of('/');
  o.fileOffset = static_cast<int>(slash == std::string::npos ? 0 : slash + 1);
  const std::string leaf = full.substr(static_cast<std::size_t>(o.fileOffset));
  const std::size_t dot = leaf.find_last_of('.');
  o.extensionOffset = dot == std::string::npos ? static_cast<int>(full.size())
                                               : o.fileOffset + static_cast<int>(dot) + 1;
  o.fileTitle = leaf;
  // Back to the caller's 1-based numbering.
  o.filterIndex = d.filterIndex + 1;
  // A caller's layout may have no such box; the flag then stays as the caller set it.
  if (dialogItem(dlg, fid::readOnly) != kNoWindow) {
    if (isDialogButtonChecked(dlg, fid::readOnly))
      o.flags |= ofn::readOnly;
    else
      o.flags &= ~ofn::readOnly;
  }
  if (o.flags & ofn::changeDir) setCurrentDirectory(parentOfPath(full));
  endDialog(dlg, id::ok);
}

DialogTemplate builtInLayout(bool save) {
  using namespace controlClass;
  DialogTemplate t;
  t.title = save ? "Save As" : "Open";
  t.width = 280;
  t.height = 182;
  const std::uint32_t tab = ws::tabStop, grp = ws::group;
  // The file list is sorted but the folder list must not be: folderOfEntry takes a row number as a
  // depth in the path, so reordered rows would open the wrong folder. The same holds for a
  // caller's own layout.
  t.items = {
      {label, "File &name:", fid::nameLabel, ss::left, 0, 7, 6, 130, 9},
      {edit, "", fid::nameEdit, es::autoHScroll | tab | grp, wsx::clientEdge, 7, 16, 130, 12},
      {listBox, "", fid::fileList, lbs::notify | lbs::sort | ws::verticalScroll | tab | grp,
       wsx::clientEdge, 7, 32, 130, 92},
      {label, "&Folders:", 0, ss::left, 0, 145, 6, 128, 9},
      {label, "", fid::folderText, ss::left | ss::noPrefix | ss::sunken, 0, 145, 16, 128, 12},
      {listBox, "", fid::folderList, lbs::notify | ws::verticalScroll | tab | grp, wsx::clientEdge,
       145, 32, 128, 92},
      {label, "Files of &type:", fid::typeLabel, ss::left, 0, 7, 128, 130, 9},
      {comboBox, "", fid::typeCombo, cbs::dropDownList | tab | grp, 0, 7, 138, 130, 80},
      {label, "&Places:", 0, ss::left, 0, 145, 128, 128, 9},
      {comboBox, "", fid::placeCombo, cbs::dropDownList | tab | grp, 0, 145, 138, 128, 80},
      {button, "&Read only", fid::readOnly, bs::autoCheckBox | tab | grp, 0, 7, 160, 70, 12},
      {button, save ? "&Save" : "&Open", fid::ok, bs::defPushButton | tab | grp, 0, 161, 160, 54,
       14},
      {button, "Cancel", fid::cancel, bs::pushButton | tab, 0, 219, 160, 54, 14},
      {button, "&Help", fid::help, bs::pushButton | tab, 0, 100, 160, 54, 14},
  };
  return t;
}

LResult fileDialogProc(FileDialog& d, Window dlg, std::uint32_t m, WParam wp, LParam lp) {
  OpenFileName& o = *d.ofn;
  // A non-zero answer from the hook ends the handling here, so the code below does not see that
  // message.
  if (const LResult r = dialogs::hookFirst(o.hook, dlg, m, wp, lp)) return r;
  switch (m) {
    case ctl::initDialog: {
      if (!o.title.empty()) setWindowText(dlg, o.title);
      const Window types = dialogItem(dlg, fid::typeCombo);
      for (const Filter& f : d.filters) sendMessage(types, cb::addString, 0, textParam(f.name));
      sendMessage(types, cb::setCurSel, static_cast<WParam>(d.filterIndex), 0);
      std::string name = nativePath(o.file);
      // A folder in the initial name replaces the starting folder if it exists: "parts/a.dwg"
      // under "/work" starts in "/work/parts". The name field gets "a.dwg" in either case.
      if (name.find('/') != std::string::npos) {
        const std::string folder = parentOfPath(joinPath(d.folder, name));
        if (isDirectory(folder)) d.folder = absoluteFolder(folder);
        name = leafOf(name);
      }
      setDialogItemText(dlg, fid::nameEdit, name);
      if (o.flags & ofn::hideReadOnly) showWindow(dialogItem(dlg, fid::readOnly), sw::hide);
      checkDialogButton(dlg, fid::readOnly, (o.flags & ofn::readOnly) ? 1 : 0);
      if (!(o.flags & ofn::showHelp)) showWindow(dialogItem(dlg, fid::help), sw::hide);
      // Both fills read d.folder, so they come after the initial name has had its say.
      fillPlaces(dialogItem(dlg, fid::placeCombo), d.folder);
      fillLists(dlg, d);
      // The hook gets the record as lparam once the controls are filled, so that it can change
      // them; its answer is ignored here.
      if (o.hook) o.hook(dlg, ctl::initDialog, wp, reinterpret_cast<LParam>(&o));
      notifyHook(dlg, d, fdn::initDone);
      focusDialogItem(dlg, dialogItem(dlg, fid::nameEdit));
      return 0;
    }
    case msg::command: {
      const int id = loWord(wp);
      // The code is read as a signed 16-bit number, so 0xFFFE becomes -2.
      const int code = static_cast<std::int16_t>(hiWord(wp));
      if (id == fid::ok && code == bn::clicked) {
        accept(dlg, d);
        return 1;
      }
      if (id == fid::fileList && (code == lbn::selChange || code == lbn::doubleClicked)) {
        const Window files = dialogItem(dlg, fid::fileList);
        std::string name;
        // The list writes its text into a std::string passed through lparam, not into a char
        // buffer. If nothing is written, the name field is left alone.
        sendMessage(files, lb::getText,
                    static_cast<WParam>(sendMessage(files, lb::getCurSel, 0, 0)),
                    reinterpret_cast<LParam>(&name));
        if (!name.empty()) setDialogItemText(dlg, fid::nameEdit, name);
        notifyHook(dlg, d, fdn::selChange);
        // accept takes its name from the name field, which was filled just above.
        if (code == lbn::doubleClicked) accept(dlg, d);
        return 1;
      }
      if (id == fid::folderList && code == lbn::doubleClicked) {
        const Window folders = dialogItem(dlg, fid::folderList);
        const int i = static_cast<int>(sendMessage(folders, lb::getCurSel, 0, 0));
        showFolder(dlg, d, folderOfEntry(folders, d.folder, i));
        return 1;
      }
      if (id == fid::typeCombo && code == cbn::selChange) {
        // A combo box without a selection answers with a negative number, which must not become an
        // index into filters.
        d.filterIndex = std::max(
            0, static_cast<int>(sendDialogItemMessage(dlg, fid::typeCombo, cb::getCurSel, 0, 0)));
        // Otherwise the old typed pattern would still win over the type just chosen.
        d.typedPattern.clear();
        fillLists(dlg, d);
        notifyHook(dlg, d, fdn::typeChange);
        return 1;
      }
      if (id == fid::placeCombo && code == cbn::selChange) {
        const Window places = dialogItem(dlg, fid::placeCombo);
        std::string place;
        sendMessage(places, cb::getLBText,
                    static_cast<WParam>(sendMessage(places, cb::getCurSel, 0, 0)),
                    reinterpret_cast<LParam>(&place));
        if (!place.empty()) showFolder(dlg, d, place);
        return 1;
      }
      return 0;
    }
    default: return 0;
  }
}

bool runFileDialog(OpenFileName& o, bool save) {
  // Cleared first, so that a cancelled dialog leaves 0 and only a real failure leaves a code.
  dialogs::setCommonDialogError(0);
  auto d = std::make_shared<FileDialog>();
  d->ofn = &o;
  d->save = save;
  // An empty filter is allowed and shows all files; a non-empty one that yields no pair fails
  // before a window is made.
  if (!o.filter.empty()) {
    d->filters = parseFilter(o.filter);
    if (d->filters.empty()) {
      dialogs::setCommonDialogError(cderr::badFilter);
      return false;
    }
  }
  // Turns the 1-based index into a valid 0-based one: with three filters, 0 gives 0, 2 gives 1 and
  // 9 gives 2. The inner max keeps the upper bound at 0 when there are no filters, since
  // std::clamp needs low <= high.
  d->filterIndex =
      std::clamp(o.filterIndex - 1, 0, std::max(0, static_cast<int>(d->filters.size()) - 1));
  const std::string start = o.initialDir.empty() ? std::string(".") : o.initialDir;
  // A starting folder that is not a directory falls back to the working folder.
  d->folder = absoluteFolder(isDirectory(start) ? start : ".");
  // A copy, so that setting the title does not alter the caller's layout.
  DialogTemplate t = o.layout ? *o.layout : builtInLayout(save);
  if (!o.title.empty()) t.title = o.title;
  const LResult r = dialogBox(t, o.owner, [d](Window dlg, std::uint32_t m, WParam wp, LParam lp) {
    return fileDialogProc(*d, dlg, m, wp, lp);
  });
  if (r < 0) dialogs::setCommonDialogError(cderr::dialogFailure);
  return r == id::ok;
}

}  // namespace

// With folder "/d" and default "dwg", "plan" gives "/d/plan.dwg" and "plan.bak" stays as typed.
// "plan." keeps its final dot and gets nothing added, which lets a user ask for no extension.
std::string fileDialogFullPath(const std::string& folder, const std::string& typed,
                               const std::string& defaultExt) {
  std::string full = joinPath(folder, typed);
  if (!defaultExt.empty() && !hasExtension(full) && (full.empty() || full.back() != '.'))
    full += "." + defaultExt;
  return full;
}

bool getOpenFileName(OpenFileName& ofn) { return runFileDialog(ofn, false); }
bool getSaveFileName(OpenFileName& ofn) { return runFileDialog(ofn, true); }

namespace test {

void answerFileDialog(const std::string& path) {
  // The path is captured by value because the action runs later. It goes through the same command
  // as a click on OK, so accept's checks and questions apply.
  answerDialog([path](Window dlg) {
    setDialogItemText(dlg, fileDialogId::nameEdit, path);
    sendMessage(dlg, msg::command, makeWParam(fileDialogId::ok, bn::clicked),
                static_cast<LParam>(dialogItem(dlg, fileDialogId::ok)));
  });
}

}  // namespace test

}  // namespace pl
