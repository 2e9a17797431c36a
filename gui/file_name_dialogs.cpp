// File names for the engine: the filter list, the general open dialog, the
// per-type dialogs into the shared or a local buffer, and the picture of the
// drawing window saved as a BMP file.
#include "gui/file_name_dialogs.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/engine_reset.h"
#include "gui/application_dialogs_pictures.h"
#include "gui/command_path.h"
#include "gui/dialog_hooks.h"
#include "gui/dialog_texts.h"
#include "gui/file_dialogs.h"
#include "gui/gui_fonts.h"
#include "gui/main_layout.h"
#include "gui/toolkit_handles.h"
#include "gui/window_bitmaps.h"
#include "platform/dialogs/file_dialog.h"
#include "gui/text_window.h"
#include "platform/window/window.h"
#include "platform/window/resources.h"

File_Filter_List File_Filters;
File_Filter_List File_Save_Filters;

namespace {

constexpr int kBmpOutputMode = 1;
// Characters a pair takes beyond its two texts: their two NULs and the
// list's closing one.
constexpr int kPairOverhead = 3;

std::string text(const char* s) { return s ? s : ""; }

// The name into a caller's buffer of kAskedNameRoom characters and a NUL;
// the characters copied.
int copyName(const std::string& name, char* out) {
  const int n = std::min(static_cast<int>(name.size()), kAskedNameRoom);
  if (out) {
    std::memcpy(out, name.data(), static_cast<std::size_t>(n));
    out[n] = '\0';
  }
  return n;
}

void addPair(File_Filter_List& f, const std::string& description, const std::string& pattern) {
  const int need = static_cast<int>(description.size() + pattern.size()) + kPairOverhead;
  if (f.used + need > kFilterListRoom) return;
  for (const std::string* part : {&description, &pattern}) {
    std::memcpy(f.text + f.used, part->c_str(), part->size() + 1);
    f.used += static_cast<int>(part->size()) + 1;
  }
  f.text[f.used] = '\0';
}

void pumpOneMessage() {
  pl::Message m;
  if (pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::remove)) {
    pl::translateMessage(m);
    pl::dispatchMessage(m);
  }
}

pl::DialogProc resizeHook() {
  return [](pl::Window dialog, std::uint32_t message, pl::WParam wp, pl::LParam lp) -> pl::LResult {
    return guiFileDialogHook(yv::toHandle(dialog), message, wp, lp);
  };
}

enum class Chooser { open, save };

// Runs the open or save dialog; error 0 when chosen, 1 when cancelled, else
// the dialog's extended code.
int runDialog(pl::OpenFileName& o, Chooser kind) {
  o.owner = yv::entryWindow(kMainWindowIndex);
  o.flags |= pl::ofn::hideReadOnly;
  o.hook = resizeHook();
  if (tcIsQueued()) return 1;  // a menu command waits: the dialog counts as cancelled
  if (kind == Chooser::save ? pl::getSaveFileName(o) : pl::getOpenFileName(o)) return 0;
  const unsigned code = pl::commonDialogError();
  return code == 0 ? 1 : static_cast<int>(code);
}

// The general dialog of either kind over its filter list.
void generalDialog(Chooser kind, const File_Filter_List& filters, const char* title,
                   int& filterIndex, char* fileName, int& nameLength, const char* initialFolder,
                   int& flags, int& fileOffset, int& extensionOffset, const char* defaultExtension,
                   int& error) {
  pl::OpenFileName o;
  o.filter.assign(filters.text, static_cast<std::size_t>(filters.used));
  o.filterIndex = filterIndex;
  o.file = fileName ? std::string(fileName, strnlen(fileName, kAskedNameRoom)) : std::string();
  o.initialDir = text(initialFolder);
  o.title = text(title);
  o.defaultExt = text(defaultExtension);
  o.flags = static_cast<unsigned>(flags);
  nameLength = 0;
  error = runDialog(o, kind);
  if (error != 0) return;
  filterIndex = o.filterIndex;
  flags = static_cast<int>(o.flags);
  fileOffset = o.fileOffset;
  extensionOffset = o.extensionOffset;
  nameLength = copyName(o.file, fileName);
}

// The per-type dialog: true with the chosen name.
bool askByType(const char* filter, const char* typeKey, int save, std::string& name) {
  if (save == 1) {
    std::string extension = text(typeKey);
    return gxChooseSaveFile(name, filter, extension);
  }
  return gxChooseOpenFile(name, filter, typeKey);
}

// The text with each occurrence of its last character turned into a NUL.
std::string chooserForm(std::string filter) {
  if (!filter.empty()) std::replace(filter.begin(), filter.end(), filter.back(), '\0');
  return filter;
}

std::string trimmedRight(const char* s) {
  std::string t = text(s);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

}  // namespace

// ---- the filter list

void dlgFilterReset() {
  File_Filters = File_Filter_List{};
  File_Save_Filters = File_Filter_List{};
}
YV_ENGINE_RESET_HOOK(dlgFilterReset);

void dlgFilterList(int mode, int lists, const char* description, const char* pattern) {
  const struct {
    int bit;
    File_Filter_List& list;
  } chosen[] = {{kOpenFilterBit, File_Filters}, {kSaveFilterBit, File_Save_Filters}};
  for (const auto& c : chosen) {
    if ((lists & c.bit) == 0) continue;
    if (mode == 0 || mode == 1) c.list = File_Filter_List{};
    if (mode == 1 || mode == 2) addPair(c.list, text(description), text(pattern));
  }
}

// ---- the general open dialog

void dlgOpenFileDialog(const char* title, int& filterIndex, char* fileName, int& nameLength,
                       const char* initialFolder, int& flags, int& fileOffset, int& extensionOffset,
                       const char* defaultExtension, int& error) {
  generalDialog(Chooser::open, File_Filters, title, filterIndex, fileName, nameLength,
                initialFolder, flags, fileOffset, extensionOffset, defaultExtension, error);
}

void dlgSaveFileDialog(const char* title, int& filterIndex, char* fileName, int& nameLength,
                       const char* initialFolder, int& flags, int& fileOffset, int& extensionOffset,
                       const char* defaultExtension, int& error) {
  generalDialog(Chooser::save, File_Save_Filters, title, filterIndex, fileName, nameLength,
                initialFolder, flags, fileOffset, extensionOffset, defaultExtension, error);
}

// A program's open dialog: its own "|"-form filter, or the filter list
// when the filter is blank; it starts in the chooser's default folder.
void dlgOpenFileName(const char* filter, int& filterIndex, char* fileName, int& flags,
                     const char* title, int& nameLength, int& nameOffset, int& extensionOffset,
                     const char* defaultExtension, int& error) {
  const std::string own = trimmedRight(filter);
  const File_Filter_List kept = File_Filters;
  if (!own.empty()) {
    const std::string form = chooserForm(own);
    File_Filters = File_Filter_List{};
    const int n = std::min(static_cast<int>(form.size()), kFilterListRoom - 1);
    std::memcpy(File_Filters.text, form.data(), static_cast<std::size_t>(n));
    File_Filters.used = n;
  }
  dlgOpenFileDialog(trimmedRight(title).c_str(), filterIndex, fileName, nameLength, "", flags,
                    nameOffset, extensionOffset, trimmedRight(defaultExtension).c_str(), error);
  File_Filters = kept;
}

// ---- the per-type dialogs

void dlgAskFileShared(const char* filter, const char* typeKey, int save, int& failed) {
  std::string name;
  failed = askByType(filter, typeKey, save, name) ? 0 : 1;
  if (failed == 0) guiSetPictureName(name.c_str());
}

void dlgGetLastFileName(char* out, int& length) { length = copyName(yv::pictureName(), out); }

void dlgAskFile(const char* filter, const char* typeKey, char* name, int save, int& length,
                int& status) {
  std::string chosen;
  if (!askByType(filter, typeKey, save, chosen)) {
    length = 0;
    status = -1;
    return;
  }
  length = copyName(chosen, name);
  status = 0;
}

// ---- the drawing window as a picture

void dlgRegisterPictureFilter() {
  pl::registerStringResource(kPictureFilterString, kPictureFilterText);
}

int dlgAskPictureFile(std::string& name) {
  name.clear();
  const std::optional<std::string> filter = pl::loadString(kPictureFilterString);
  if (!filter || filter->empty()) return 0;
  pl::OpenFileName o;
  o.owner = yv::entryWindow(kMainWindowIndex);
  o.filter = chooserForm(*filter);
  o.filterIndex = 1;
  o.initialDir = yv::pictureSaveFolder();  // the work directory until first used
  o.title = gxDialogTitleText(kPictureTitleMessage);
  o.flags = pl::ofn::hideReadOnly;
  o.hook = resizeHook();
  if (tcIsQueued() || !pl::getSaveFileName(o)) {
    pumpOneMessage();
    return 0;
  }
  name = o.file;
  // The folder without its separator (a root stays a root), as the other
  // picture dialogs keep it.
  if (o.fileOffset > 0)
    yv::setPictureSaveFolder(
        name.substr(0, static_cast<std::size_t>(std::max(1, o.fileOffset - 1))));
  const std::size_t dot = name.find('.', static_cast<std::size_t>(std::max(0, o.fileOffset)));
  if (dot == std::string::npos) name += ".bmp";
  return o.filterIndex;
}

void dlgExportWindowPicture() {
  std::string name;
  if (dlgAskPictureFile(name) == 0) return;
  const GxBitmap picture = gxCaptureClient(Main_Layout.drawingWindow);
  if (!picture) return;
  gxSetImageMode(kBmpOutputMode);
  if (gxWriteBitmapFile(Main_Layout.drawingWindow, picture, name) != 0)
    guiTextWindowAdd(("The picture could not be written: " + name).c_str());
  gxDeleteBitmap(picture);
}

void dlgSaveWindowPicture() { dlgExportWindowPicture(); }
