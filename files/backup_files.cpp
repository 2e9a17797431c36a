// The names of the backup files and the writing of one backup file.
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/unit_files.h"
#include "files/backup_commands.h"
#include "files/drawing_chain.h"
#include "files/drawing_names.h"
#include "shell/start_records.h"

namespace yv::backups {
namespace {
constexpr int kNameChars = 256;
// A backup: the whole drawing in the full layout, its chain opening with
// the name block; the file is the caller's to close.
constexpr yv::drawing::Write_Options kBackupOptions{
    .full = true, .askOptions = false, .selection = false, .closeStore = false, .nameBlock = true};
constexpr const char* kSlotFiles[kSlots] = {"%%BCKFZZZZ.BCK", "%%BCK2ZZZZ.BCK", "%%BCK3ZZZZ.BCK",
                                            "%%BCK4ZZZZ.BCK"};
constexpr const char* kSlotPictures[kSlots] = {"BCKFZZZZ.TIF", "BCK2ZZZZ.TIF", "BCK3ZZZZ.TIF",
                                               "BCK4ZZZZ.TIF"};

std::string trimmed(std::string_view text) { return std::string(yv::trimmedRight(text)); }

// The work-file form of a name: the login name in place of "ZZZZ", so that
// the stations sharing a work folder keep their own backups.
std::string ofThisStation(std::string name) {
  const std::size_t at = name.find("ZZZZ");
  std::string login = trimmed(Key_Input.loginName);
  if (login.empty()) login = "ZZZZ";
  if (at != std::string::npos) name.replace(at, 4, login.substr(0, 4));
  return name;
}

std::string expanded(const std::string& name) {
  std::string field = yv::fixedField(name, kNameChars);
  expandFileName(field, 0);
  const std::size_t nul = field.find('\0');
  if (nul != std::string::npos) field.resize(nul);
  return trimmed(field);
}

std::string ringName(int n, const char* extension) {
  std::string digits = std::to_string(n);
  while (digits.size() < 3) digits = "0" + digits;
  return "AUTOBACK\\ABCK" + digits + extension;
}

bool validSlot(int slot) { return slot >= 1 && slot <= kSlots; }
}  // namespace

std::string slotFile(int slot) {
  return validSlot(slot) ? ofThisStation(kSlotFiles[slot - 1]) : std::string();
}
std::string slotPicture(int slot) {
  return validSlot(slot) ? expanded(ofThisStation(kSlotPictures[slot - 1])) : std::string();
}
std::string ringFile(int n) { return expanded(ringName(n, ".BCK")); }
std::string ringPicture(int n) { return expanded(ringName(n, ".TIF")); }
std::string ringIniFile() { return expanded("AUTOBACK\\AUTOBACK.INI"); }

std::string fileKeyValue() {
  std::string file = expanded(trimmed(Current_Drawing_Names.fileName.view()));
  if (file.size() >= 4 && file[file.size() - 4] == '.') file.resize(file.size() - 4);
  std::string value = file + "|" + trimmed(Current_Drawing_Names.nameInStore.view());
  if (value.size() > kKeyChars) value.resize(kKeyChars);
  return value;
}

bool writeBackupFile(const std::string& name) {
  constexpr int kNoQuestions = -1;  // a negative unit and kind: no questions
  std::string field = yv::fixedField(name, kNameChars);
  int result = 0;
  Open_Unit_File(-yv::store::kUnit, field, kNoQuestions, result);
  if (result != 0) return false;  // the open reported why
  // The chain goes out record after record: in large runs, not one write
  // and flush a record.
  yv::useRecordBlocks(yv::store::kUnit);
  Store_Io_Error = 0;
  Reset_Store_Writer(0);
  // The saved message names the backup file; the name block names the
  // drawing's own store and entry, which a retrieve gives back.
  std::string opened(kNameChars, ' ');
  int error = 0;
  Unit_File_Name(yv::store::kUnit, opened, error);
  const yv::drawing::Drawing_Place target{trimmed(opened), "", true};
  const yv::drawing::Drawing_Place drawing{trimmed(Current_Drawing_Names.fileName.view()),
                                           trimmed(Current_Drawing_Names.nameInStore.view())};
  int status = 0;
  yv::drawing::writeDrawing(status, target, kBackupOptions, drawing);
  if (status != 0 || Store_Io_Error != 0) {
    // The writer reported the failed write; the old backup stays.
    Close_And_Delete_Unit(yv::store::kUnit);
    Store_Io_Error = 0;
    return false;
  }
  Close_Unit_File(yv::store::kUnit, name, result);
  return result == 0;
}
}  // namespace yv::backups
