// Open and save dialogs over the window system's file chooser, with the
// start folder of each file type kept in [Directories] of the main INI file.
#include "gui/file_dialogs.h"

#include <algorithm>
#include <string>

#include "base/settings.h"
#include "gui/application_dialogs_pictures.h"
#include "gui/command_path.h"
#include "gui/gui_fonts.h"
#include "gui/text_window.h"
#include "gui/toolkit_handles.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/window/message_box.h"

namespace {

constexpr const char* kDirectoriesSection = "Directories";
constexpr const char* kAnyTypeKey = "ANY";
constexpr const char* kStartDefault = ".";
constexpr std::size_t kSaveExtensionRoom = 3;

yv::File_Dialog_Request g_last;

std::string trimmed(const char* text) {
  std::string s = text ? text : "";
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The caller's filter with its separator (the last character) turned into
// NULs, as the chooser takes it.
std::string chooserFilter(const char* filter) {
  std::string f = filter ? filter : "";
  if (f.empty()) return f;
  const char separator = f.back();
  std::replace(f.begin(), f.end(), separator, '\0');
  return f;
}

std::string startFolder(const std::string& key, bool forOpening) {
  char buffer[kStartFolderRoom + 2] = {};
  iniReadString(kDirectoriesSection, key.c_str(), kStartDefault, buffer, kStartFolderRoom + 1,
                yv::mainIniFile());
  std::string folder = buffer;
  // One trailing separator goes (but a root stays a root).
  if (forOpening && folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
    folder.pop_back();
  return folder;
}

// The folder of a chosen path: up to the name, without the separator; a
// file in the root keeps the root.
std::string folderOf(const std::string& path, int nameOffset) {
  if (nameOffset <= 0) return std::string();
  if (nameOffset == 1) return path.substr(0, 1);
  return path.substr(0, static_cast<std::size_t>(nameOffset - 1));
}

int runChooser(std::string& name, const char* filter, const std::string& extension,
               const std::string& title, const std::string& initialName, bool save) {
  const std::string key = yv::directoriesKey(extension);
  const std::string start = startFolder(key, !save);

  pl::OpenFileName o;
  o.owner = yv::entryWindow(kMainWindowIndex);
  o.filter = chooserFilter(filter);
  o.filterIndex = 1;
  o.file = initialName;
  o.initialDir = start;
  o.title = title;
  o.defaultExt = extension;
  o.flags = pl::ofn::explorer | pl::ofn::hideReadOnly | pl::ofn::pathMustExist;
  if (!save) o.flags |= pl::ofn::fileMustExist;
  // The application dialogs' resize hook lays the dialog out when it first shows.
  o.hook = [](pl::Window dialog, std::uint32_t message, pl::WParam wp,
              pl::LParam lp) -> pl::LResult {
    return guiFileDialogHook(yv::toHandle(dialog), message, wp, lp);
  };

  g_last = yv::File_Dialog_Request{save, title, filter ? filter : "", extension,
                                   key,  start, initialName,          o.flags};

  // A menu command chosen meanwhile ends the dialog as cancelled.
  if (tcIsQueued()) return 0;
  const bool chosen = save ? pl::getSaveFileName(o) : pl::getOpenFileName(o);
  if (!chosen) {
    (void)pl::commonDialogError();  // why it failed does not change the answer
    return 0;
  }
  if (o.file.size() > static_cast<std::size_t>(kFileNameRoom)) {
    guiTextWindowAdd(("File name too long: " + o.file).c_str());
    return 0;
  }
  guiTextWindowAdd(o.file.c_str());
  name = o.file;
  const std::string folder = folderOf(o.file, o.fileOffset);
  if (folder != start)
    iniWriteString(kDirectoriesSection, key.c_str(), folder.c_str(), yv::mainIniFile());
  return 1;
}

}  // namespace

int gxOpenFileDialog(std::string& name, const char* filter, const char* extension,
                     const char* title, int preset) {
  std::string caption = trimmed(title);
  if (caption.empty()) caption = gxDialogTitleText(kOpenTitleMessage);
  const std::string initial = preset == 1 ? trimmed(name.c_str()) : std::string();
  return runChooser(name, filter, trimmed(extension), caption, initial, false);
}

bool gxChooseOpenFile(std::string& name, const char* filter, const char* extension) {
  return runChooser(name, filter, trimmed(extension), gxDialogTitleText(kOpenTitleMessage),
                    std::string(), false) == 1;
}

bool gxChooseSaveFile(std::string& name, const char* filter, std::string& extension) {
  const std::string taken = trimmed(extension.c_str());
  if (extension.size() > kSaveExtensionRoom) extension.resize(kSaveExtensionRoom);
  return runChooser(name, filter, taken, gxDialogTitleText(kSaveTitleMessage), std::string(),
                    true) == 1;
}

namespace yv {

const File_Dialog_Request& lastFileDialog() { return g_last; }

std::string directoriesKey(const std::string& extension) {
  return extension.empty() ? std::string(kAnyTypeKey) : extension;
}

}  // namespace yv

namespace yv::test {

void answerFileChooser(const std::string& path) { pl::test::answerFileDialog(path); }

void cancelFileChooser() { pl::test::answerDialogButton(pl::fileDialogId::cancel); }

std::string lastShownDialogTitle() {
  const auto shown = pl::test::shownDialogs();
  return shown.empty() ? std::string() : shown.back().title;
}

}  // namespace yv::test
