/*
 * Splits, completes, copies and deletes file names for callers that hold blank-padded text fields.
 * Splitting and copying go through the shared text slots: arguments are written to slot 1 (and 2
 * for a copy), a routine without path parameters does the work, and a split is read back from
 * slots 1 to 4, so whatever those slots held before is lost. Completing a name runs a lookup,
 * turns its status into a folder and writes the joined path into the caller's field. The drive
 * list is cached until Current_Drive_Prefix marks it out of date.
 */
#include "shell/path_services.h"

#include <algorithm>

#include "bridge/bridge.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "bridge/slot_file_services.h"
#include "base/text_functions.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "graphics/data_file_lookup.h"
#include "gui/toolbar.h"
#include "links/current_drawing.h"
#include "output/font_matching.h"
#include "shell/config_paths.h"
#include "shell/text_slots.h"

namespace {
constexpr int kCopyFailedMessage = 107;
constexpr int kErrorCodeMessage = 1352;

// Drops one leading mark at most: "_PLAN" becomes "PLAN", but "_*PLAN" becomes "*PLAN".
std::string withoutMark(std::string_view path) {
  std::string p(yv::trimmedRight(path));
  if (!p.empty() && (p[0] == '_' || p[0] == '*')) p.erase(0, 1);
  return p;
}

std::string slot(int n) { return yv::textSlot(n); }

void putSlot(int n, std::string_view text) {
  const std::string t(text);
  Set_Text_Slot(n, t, static_cast<int>(t.size()));
}

struct SplitParts {
  std::string drive, folder, name, extension;
};

// Slot 1 carries the path in and the drive out, so the path is gone from it afterwards. The parts
// are returned as copies and survive later use of the slots.
SplitParts split(std::string_view path) {
  putSlot(1, path);
  Split_Path();
  return {slot(1), slot(2), slot(3), slot(4)};
}

// The current drawing's folder (final backslash), empty when there is none.
std::string drawingFolder() {
  std::string folder;
  int length = 0;
  Current_Drawing_Name(folder, length);
  return folder.substr(
      0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(folder.size()))));
}

// The alternate folder the lookup searched (the engine's, set by the
// alternate-directory commands).
std::string alternateFolder() {
  int length = 0;
  const std::string folder = yv::alternateFolder(length);
  return folder.substr(
      0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(folder.size()))));
}

struct DriveList {
  std::string letters = std::string(26, ' ');
  bool current = false;
};
DriveList driveList;
}  // namespace

void Split_Path(std::string_view path, std::string& drive, std::string& folder, std::string& name,
                std::string& extension) {
  const SplitParts parts = split(yv::trimmedRight(path));
  yv::assignPadded(drive, parts.drive);
  yv::assignPadded(folder, parts.folder);
  yv::assignPadded(name, parts.name);
  yv::assignPadded(extension, parts.extension);
}

void File_Name_Part(std::string_view path, std::string& name) {
  yv::assignPadded(name, split(withoutMark(path)).name);
}

void Folder_And_Name(std::string_view path, std::string& text) {
  const SplitParts parts = split(withoutMark(path));
  std::string folder = parts.folder;
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const auto last = folder.rfind('\\');
  // "\JOBS\HOUSE\" has become "\JOBS\HOUSE" and gives "HOUSE - PLAN". A root folder is empty by
  // now, and a relative "JOBS\" has no backslash left; both give the name alone.
  if (folder.size() <= 1 || last == std::string::npos) {
    yv::assignPadded(text, parts.name);
    return;
  }
  const std::string caption = folder.substr(last + 1) + " - " + parts.name;
  yv::assignPadded(text, caption.substr(0, std::min<std::size_t>(caption.size(), kTextSlotWidth)));
}

namespace {
// Resolve_File_Path by the given lookup (ufexsa, or its form for names from
// inside a drawing).
void resolveBy(void (*lookUp)(std::string&, int&), std::string& name, int& code) {
  int request = code == 1 ? 1 : 0;
  bool retry = false;
  // From mode 3 on, the caller's request for a message is dropped for both lookups, and a missing
  // file gets a second try.
  if (get_toolbar_mode() >= 3) {
    request = 0;
    retry = true;
  }
  const std::string original = name;
  std::string candidate = name;
  int status = request;
  lookUp(candidate, status);
  if (status == kDataFileMissing && retry) {
    // Once more as a name of the current drawing's folder.
    std::string drive(5, ' '), folder(kTextSlotWidth, ' '), base(kTextSlotWidth, ' '),
        extension(5, ' ');
    Split_Path(candidate, drive, folder, base, extension);
    // Drive and folder are replaced: "D:\OLD\LOGO.BMP" with the drawing in "C:\JOBS\" is tried as
    // "C:\JOBS\LOGO.BMP".
    const std::string inDrawingFolder = drawingFolder() + std::string(yv::trimmedRight(base)) +
                                        std::string(yv::trimmedRight(extension));
    candidate = yv::fixedField(
        inDrawingFolder.substr(0, std::min<std::size_t>(inDrawingFolder.size(), name.size())),
        name.size());
    status = 0;
    lookUp(candidate, status);
  }
  // Set before the early returns, so the caller learns the outcome even when the name stays
  // unchanged.
  code = status;
  if (status == kDataFileMissing) {
    name = original;
    return;
  }
  std::string bare(yv::trimmedRight(candidate));
  // For an empty name the search finds nothing and returns npos; the min keeps the erase count
  // within the string.
  bare.erase(0, std::min(bare.size(), bare.find_first_not_of(' ')));
  if (status == kFoundByName) {
    yv::assignPadded(name, bare);
    Prefix_Directory(name, 0);
    return;
  }
  std::string folder;
  // A status without a case leaves the folder empty, and the found name is then used as it stands.
  switch (status) {
    case kFoundInDrawingFolder: folder = drawingFolder(); break;
    case kFoundInAlternateFolder: folder = alternateFolder(); break;
    case kFoundInInifiles: folder = yv::configText(Config.Inifiles_Dir); break;
    case kFoundInInstallation: folder = yv::configText(Config.Install_Dir); break;
    default: break;
  }
  // A name from inside a drawing may have been found beside the store being
  // read, which is not always the current drawing's folder.
  const std::string full = status == kFoundInDrawingFolder && lookUp == ufexsa_in_drawing
                               ? std::string(yv::trimmedRight(Found_File_Paths.fullPath))
                               : folder + bare;
  yv::assignPadded(
      name, std::string_view(full).substr(0, std::min<std::size_t>(full.size(), kTextSlotWidth)));
}
}  // namespace

void Resolve_File_Path(std::string& name, int& code) { resolveBy(ufexsa, name, code); }

void Resolve_Drawing_File_Path(std::string& name, int& code) {
  resolveBy(ufexsa_in_drawing, name, code);
}

void Copy_File(std::string_view source, std::string_view target, int& status) {
  putSlot(1, yv::trimmedRight(source));
  putSlot(2, yv::trimmedRight(target));
  // The overload with only a status, which takes its paths from slots 1 and 2; both must be filled
  // first.
  Copy_File(status);
  if (status != 0) {
    const std::string where = "(In Copy_File)";
    Show_Message_Text(kCopyFailedMessage, where, static_cast<int>(where.size()));
    Show_Message_Int(kErrorCodeMessage, status);
  }
}

void Delete_File_If_Exists(std::string_view name) {
  const std::string n(yv::trimmedRight(name));
  int exists = 0;
  File_Exists(n, exists);
  if (exists == 0) return;
  scRemove(n.c_str());
}

void Init_TrueType_Map_File() {
  std::string name = yv::fixedField("TTF.INI", kTextSlotWidth);
  int code = 0;
  Resolve_File_Path(name, code);
  // Resolve_File_Path leaves "TTF.INI" in the field when nothing is found, so it has to be blanked
  // here.
  if (code == 1) name.assign(kTextSlotWidth, ' ');
  Set_Text_Slot(1, name, kTextSlotWidth);
  Set_TrueType_Map_File(yv::textSlot(1));
}

void Current_Drive_Prefix(std::string& prefix) {
  char buffer[512] = {};
  const int length = getCurrentDirectory(buffer, sizeof buffer);
  // "C:\JOBS" gives "C:\"; a length below 1 gives an empty text, which is padded to three blanks.
  std::string text = length >= 1 ? std::string(buffer).substr(0, 3) : std::string();
  yv::assignPadded(prefix, yv::fixedField(text, 3));
  driveList.current = false;
}

void Refresh_Drive_List(std::string& drives) {
  // The flag starts false, so the first call reads the drives; later calls reuse the letters until
  // a new Current_Drive_Prefix.
  if (!driveList.current) {
    driveLetters(driveList.letters);
    driveList.current = true;
  }
  yv::assignPadded(drives, driveList.letters);
}
