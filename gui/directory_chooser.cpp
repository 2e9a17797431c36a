// The alternate-directory and sub-directory choosers.
#include "gui/directory_chooser.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/settings.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "gui/dialog_texts.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"
#include "gui/message_boxes.h"
#include "platform/files.h"
#include "base/text_case.h"

namespace {

using namespace yv::directory_chooser;

// What differs between the two choosers; all else is shared. The section names the INI section
// that holds the history list and also receives the accepted directory.
struct Chooser_Kind {
  const char* caption;
  const char* heading;
  const char* section;
};
constexpr Chooser_Kind kAltDir = {"Set  Alternate Directory", "Alternate &Directory:-",
                                  "AlternateDir"};
constexpr Chooser_Kind kSubDir = {"Select SubDirectory to Process", "SubDirectory:-", "SubDir"};

constexpr int kWidth = 394, kHeight = 198;
constexpr const char* kDriveRoot = "C:\\";
// A missing history key reads as this value, which ends the list.
constexpr const char* kHistoryEnd = "0";
// Buffers of this size add one character for the terminator.
constexpr int kHistoryValueChars = 255;

// Compares without regard to case, so C:\Data and C:\DATA count as one history entry.
bool sameText(const std::string& a, const std::string& b) {
  return yv::upperCase(a) == yv::upperCase(b);
}

// The directory text in the drive form ("C:\DATA"); a Linux path is turned
// into it.
std::string driveFormOf(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // Trailing blanks are already gone here, so a text of blanks only comes back empty and the
  // caller takes it as no directory given.
  if (!text.empty() && text[0] == '/') text = pl::driveForm(text);
  return text;
}

// A path of at most longerThan characters keeps its backslash. With 3, "C:\" stays whole while
// "C:\DATA\" becomes "C:\DATA".
std::string withoutTrailingBackslash(std::string path, std::size_t longerThan) {
  if (path.size() > longerThan && path.back() == '\\') path.pop_back();
  return path;
}

// The components below the root ("C:\A\B" gives A, B).
std::vector<std::string> components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t at = path.find('\\');
  // Stops when no backslash is left or the last one ends the path, so "C:\" gives no components.
  // For "C:\A\B" the backslashes at 2 and 4 yield A and then B.
  while (at != std::string::npos && at + 1 < path.size()) {
    const std::size_t next = path.find('\\', at + 1);
    // Without a further backslash the count is npos, which takes the rest of the path.
    const std::string part = path.substr(at + 1, next == std::string::npos ? next : next - at - 1);
    if (!part.empty()) parts.push_back(part);
    at = next;
  }
  return parts;
}

// True when the directory exists and may be entered (the check a change of
// directory makes, without changing anything).
bool canEnter(const std::string& directory) {
  if (directory.empty() || !pl::isDirectory(directory)) return false;
  // Execute permission on a directory is the right to enter it. The check needs the native path,
  // since access knows nothing of drive letters.
  return ::access(pl::nativePath(directory).c_str(), X_OK) == 0;
}

std::string mainIni() { return yv::mainIniFile(); }

std::string iniText(const char* section, const std::string& key, const char* defaultValue) {
  char buffer[kHistoryValueChars + 1] = {};
  iniReadString(section, key.c_str(), defaultValue, buffer, sizeof buffer, mainIni().c_str());
  return buffer;
}

void iniWrite(const char* section, const std::string& key, const std::string& value) {
  iniWriteString(section, key.c_str(), value.c_str(), mainIni().c_str());
}

std::string historyKey(int k) { return "hist" + std::to_string(k); }

// Runs one chooser dialog from creation to destruction. The handlers change current_ through
// changeTo, which accepts only a directory that can be entered, and the controls are then refilled
// from it. Nothing is written to the INI file until OK is accepted.
class Directory_Chooser {
 public:
  // A null or blank directory starts at the root of C and leaves start_ empty, which tells
  // enterStart that there is nothing to check.
  Directory_Chooser(const Chooser_Kind& kind, const char* directory) : kind_(kind) {
    std::string given = driveFormOf(directory ? directory : "");
    if (given.empty()) {
      current_ = kDriveRoot;
    } else {
      current_ = withoutTrailingBackslash(given, 3);
      start_ = current_;
    }
  }
  // True when a directory was accepted; it is then current().
  bool run();
  const std::string& current() const { return current_; }

 private:
  void build();
  void loadHistory();
  void enterStart();
  void showCurrent();
  void fillFolderList();
  void fillDrives();
  bool changeTo(const std::string& directory);
  void folderChosen(int entry);
  void driveChosen(int entry);
  void historyChosen(int entry);
  bool accept();
  void updateHistory();

  // Held by reference, so the kind must outlive the chooser; both kinds are constants at file
  // level.
  const Chooser_Kind& kind_;
  // current_ is never empty, and showCurrent and driveChosen rely on that when they read its first
  // character as the drive letter.
  std::string current_, start_;
  // In the order of the history list box: entry n there is history_[n].
  std::vector<std::string> history_;
  // Upper-case letters in the order of the drive combo: entry n there is drives_[n].
  std::vector<char> drives_;
  int row_ = -1;
  int depth_ = 0;  // components of the current directory in the folder list
};

// Creates the controls empty. A negative row means that the dialog could not be made, and run then
// gives up before any control is filled.
void Directory_Chooser::build() {
  row_ = dlgCreate(kind_.caption, kDlgCentred, kDlgCentred, kWidth, kHeight, nullptr, nullptr);
  if (row_ < 0) return;
  dlgLabel(row_, "Directory:", 1, kDirectoryLabel, 7, 6, 40, 9);
  dlgLabel(row_, " ", 1, kCurrentText, 48, 6, 339, 9);
  dlgLabel(row_, kind_.heading, 1, kHeadingLabel, 7, 38, 139, 9);
  dlgListBox(row_, 0, kFolderList, 7, 48, 139, 100);
  dlgLabel(row_, "Dri&ves:", 1, 0, 7, 150, 139, 9);
  dlgComboBox(row_, 3, kDriveCombo, 7, 159, 139, 68);
  dlgLabel(row_, "Browse H&istory:", 1, kHistoryLabel, 154, 38, 231, 9);
  dlgListBox(row_, 0, kHistoryList, 154, 48, 231, 86);
  dlgPushButtonMsg(row_, kDlgOkMessage, kDlgButtonDefault, kOkButton, 170, 178, 50, 14);
  dlgPushButtonMsg(row_, kDlgCancelMessage, 0, kCancelButton, 224, 178, 50, 14);
}

// hist0 to hist7 up to the first missing (or "0") value.
void Directory_Chooser::loadHistory() {
  history_.clear();
  for (int k = 0; k < kHistoryEntries; ++k) {
    const std::string value = iniText(kind_.section, historyKey(k), kHistoryEnd);
    // The first gap ends the list: with hist0 and hist1 present and hist2 missing, a hist3 is not
    // read.
    if (value == kHistoryEnd) break;
    history_.push_back(value);
  }
  for (const std::string& h : history_) dlgListAdd(row_, kHistoryList, h.c_str(), 0);
}

// A start directory that cannot be entered is said and the chooser starts
// at the root of drive C instead.
void Directory_Chooser::enterStart() {
  // An empty start_ skips the check, so a chooser opened without a directory shows no message.
  if (!start_.empty() && !canEnter(start_)) {
    Prompt_Message(kCannotChangeMessage);
    current_ = kDriveRoot;
    start_.clear();
  }
}

void Directory_Chooser::fillDrives() {
  drives_.clear();
  dlgComboReset(row_, kDriveCombo);
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!pl::driveExists(letter)) continue;
    drives_.push_back(letter);
    // The entry shows the letter in lower case, while drives_ keeps the upper-case form that the
    // lookups compare with.
    const std::string entry = std::string(1, static_cast<char>(std::tolower(letter))) + ": [" +
                              pl::driveRoot(letter) + "]";
    dlgComboAdd(row_, kDriveCombo, entry.c_str());
  }
}

// The folder list: the root, the components of the current directory, then
// its sub-directories.
void Directory_Chooser::fillFolderList() {
  // For C:\A\B with a sub-directory X the entries are 0 "C:\", 1 A, 2 B and 3 X, and depth_ is 2.
  // folderChosen rebuilds a path from these positions, so the order here and the arithmetic there
  // must change together.
  dlgListReset(row_, kFolderList);
  const std::vector<std::string> parts = components(current_);
  depth_ = static_cast<int>(parts.size());
  dlgListAdd(row_, kFolderList, current_.substr(0, 3).c_str(), 0);
  for (const std::string& p : parts) dlgListAdd(row_, kFolderList, p.c_str(), 0);
  for (const pl::DirEntry& e : pl::listDirectory(current_, "*"))
    if (e.info.isDirectory && e.name != "." && e.name != "..")
      dlgListAdd(row_, kFolderList, e.name.c_str(), 0);
  // The root takes entry 0, so the number of components is also the entry of the current directory
  // itself.
  dlgListSelect(row_, kFolderList, depth_);
}

// Needs drives_ filled, because the combo entry is found by the letter's place in it; -1 is passed
// when the current drive is not listed.
void Directory_Chooser::showCurrent() {
  dlgSetLabel(row_, kCurrentText, current_.c_str());
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(current_[0])));
  const auto at = std::find(drives_.begin(), drives_.end(), letter);
  dlgComboSelect(row_, kDriveCombo,
                 at == drives_.end() ? -1 : static_cast<int>(at - drives_.begin()));
  fillFolderList();
}

// Makes the directory current when it can be entered; else says so and
// keeps the last good one.
bool Directory_Chooser::changeTo(const std::string& directory) {
  // The test comes before any change, so after a failure current_ and the controls still describe
  // the last good directory.
  if (!canEnter(directory)) {
    Prompt_Message(kCannotChangeMessage);
    return false;
  }
  current_ = directory;
  showCurrent();
  return true;
}

// Entry 0 is the root, entries 1 to the depth the current path's
// components, the rest its sub-directories.
void Directory_Chooser::folderChosen(int entry) {
  char text[kHistoryValueChars + 1] = {};
  int data = 0;
  // Entry 0 supplies the root that the path begins with, whichever entry was chosen.
  if (entry < 0 || !dlgListItem(row_, kFolderList, 0, text, sizeof text, data)) return;
  std::string path = text;
  // Adds components up to the chosen one. In C:\A\B, entry 1 gives "C:\A\", and entry 3, a
  // sub-directory X, gives "C:\A\B\" here and "C:\A\B\X" after the next step.
  for (int k = 1; k <= std::min(entry, depth_); ++k) {
    dlgListItem(row_, kFolderList, k, text, sizeof text, data);
    path += std::string(text) + "\\";
  }
  if (entry > depth_) {
    if (!dlgListItem(row_, kFolderList, entry, text, sizeof text, data)) return;
    path += text;
  }
  // With 4 as the limit the root "C:\" keeps its backslash, while the shortest path with a
  // component, "C:\A\", loses it.
  changeTo(withoutTrailingBackslash(path, 4));
}

void Directory_Chooser::driveChosen(int entry) {
  if (entry < 0 || entry >= static_cast<int>(drives_.size())) return;
  const char letter = drives_[static_cast<std::size_t>(entry)];
  // Choosing the drive already in use keeps the current folder instead of jumping to the drive's
  // root.
  if (letter == std::toupper(static_cast<unsigned char>(current_[0]))) return;
  // After a refusal the combo still stands on the drive the user picked, so the controls are set
  // again from the unchanged current_.
  if (!changeTo(std::string(1, letter) + ":\\")) showCurrent();
}

void Directory_Chooser::historyChosen(int entry) {
  if (entry < 0 || entry >= static_cast<int>(history_.size())) return;
  changeTo(history_[static_cast<std::size_t>(entry)]);
}

// The accepted directory moves to hist0; the others shift down over its old
// place, or over the end of a full list.
void Directory_Chooser::updateHistory() {
  // n is the slot that the shift overwrites. A new directory takes the first free one, or hist7
  // when all eight are in use, which drops the oldest.
  int n = std::min(static_cast<int>(history_.size()), kHistoryEntries - 1);
  for (int p = 0; p < static_cast<int>(history_.size()); ++p)
    if (sameText(history_[static_cast<std::size_t>(p)], current_)) {
      n = p;
      break;
    }
  // With A, B, C stored, accepting C finds n = 2 and writes hist2 = B, hist1 = A and then hist0 =
  // C. A new D has n = 3 and moves all three down. The values come from history_ and not from the
  // file, so no write destroys one still needed.
  for (int k = n; k >= 1; --k)
    iniWrite(kind_.section, historyKey(k), history_[static_cast<std::size_t>(k - 1)]);
  iniWrite(kind_.section, historyKey(0), current_);
}

bool Directory_Chooser::accept() {
  // The longest accepted directory has 223 characters. This limit also bounds the copies that
  // chooseDirectory and chooseInto make later.
  if (static_cast<int>(current_.size()) >= kLongestDirectory) {
    const std::string title = yv::messageUsed(kTooLongTitle);
    char line[128] = {};
    std::snprintf(line, sizeof line, yv::messageUsed(kTooLongFormat).c_str(), kLongestDirectory);
    dlgNoticeBox(title.c_str(), line, "");
    return false;
  }
  iniWrite(kind_.section, "SaveDef", "1");
  iniWrite(kind_.section, "Default", current_);
  updateHistory();
  return true;
}

// The order of the steps matters: the row must exist before anything is filled, enterStart settles
// current_ before it is shown, and fillDrives comes before showCurrent, which searches drives_.
bool Directory_Chooser::run() {
  build();
  if (row_ < 0) return false;
  loadHistory();
  enterStart();
  fillDrives();
  showCurrent();
  dlgShow(row_, 1);
  bool chosen = false;
  for (bool waiting = true; waiting;) {
    int value = 0, notification = 0;
    const int id = yv::dialogWaitEvent(row_, value, notification, kDlgCancelId);
    switch (id) {
      case kFolderList: folderChosen(dlgListSelection(row_, kFolderList)); break;
      case kHistoryList: historyChosen(dlgListSelection(row_, kHistoryList)); break;
      case kDriveCombo: driveChosen(dlgComboSelection(row_, kDlgCombo, kDriveCombo)); break;
      case kOkButton:
        chosen = accept();
        // A refused OK leaves the dialog open, so the user can pick a shorter directory.
        waiting = !chosen;
        break;
      case kCancelButton:
      case kDlgCancelId: waiting = false; break;
      default: break;
    }
  }
  dlgDestroy(row_);
  return chosen;
}

void chooseDirectory(const Chooser_Kind& kind, char* directory, int& cancelled, int& length) {
  Directory_Chooser chooser(kind, directory);
  // Set before the dialog runs, so a cancel or a dialog that could not be made returns with these
  // values and the directory untouched.
  cancelled = 1;
  length = 0;
  if (!chooser.run()) return;
  // Copies the terminator too, at most 224 characters in all.
  std::memcpy(directory, chooser.current().c_str(), chooser.current().size() + 1);
  length = static_cast<int>(chooser.current().size());
  cancelled = 0;
}

// The bridges' form: the start folder given, the chosen folder and its
// length (0 when cancelled).
void chooseInto(void (*choose)(char*, int&, int&), const char* startFolder, char* chosen,
                int& count) {
  char directory[kLongestDirectory + 36] = {};
  // At most 224 characters go into the zeroed buffer of 260, so the text stays terminated. A null
  // start folder leaves it empty, and the chooser begins at the root of C.
  if (startFolder) std::strncpy(directory, startFolder, kLongestDirectory);
  int cancelled = 1;
  choose(directory, cancelled, count);
  if (cancelled != 0) count = 0;
  // After a cancel the buffer still holds the start folder, so only one character is copied and
  // the next line replaces it with the terminator: the caller gets an empty text.
  if (chosen) std::memcpy(chosen, directory, count > 0 ? static_cast<std::size_t>(count) + 1 : 1);
  if (chosen && count == 0) chosen[0] = '\0';
}

}  // namespace

void dlgAltDirectory(char* directory, int& cancelled, int& length) {
  chooseDirectory(kAltDir, directory, cancelled, length);
}

void dlgSubDirectory(char* directory, int& cancelled, int& length) {
  chooseDirectory(kSubDir, directory, cancelled, length);
}

void dlgChooseSubDir(const char* startFolder, char* chosen, int& count) {
  chooseInto(dlgSubDirectory, startFolder, chosen, count);
}

void dlgChooseAltDir(const char* startFolder, char* chosen, int& count) {
  chooseInto(dlgAltDirectory, startFolder, chosen, count);
}
