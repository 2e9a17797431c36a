// File > Backup and File > Retrieve, the ring of automatic backups and the
// current link file.
#include "files/backup_commands.h"

#include <algorithm>
#include <ctime>
#include <sstream>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/units.h"
#include "bridge/bridge.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_entry_open.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/unit_files.h"
#include "files/drawing_chain.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "graphics/text_bridges.h"
#include "gui/backup_chooser.h"
#include "gui/dialog_hooks.h"
#include "shell/ini_access.h"

YV_ENGINE_RECORD(Current_Link_File_Record, Current_Link_File, {});

namespace yv {
BackupChoice& lastBackupChoice() {
  static BackupChoice choice;
  return choice;
}
YV_ENGINE_RESET_HOOK([] { lastBackupChoice() = BackupChoice{}; });
}  // namespace yv

namespace {
using namespace yv::backups;
constexpr int kBackupMode = 0, kRetrieveMode = 1;
constexpr int kMostRingEntries = 999;  // ring positions have three digits
constexpr int kDateChars = 8;
constexpr const char* kSlotSection = "Backup";
constexpr const char* kRingSection = "AutoBackup";
constexpr const char* kRingNumberKey = "AutoBackupNumber";

// The backup in hand: a slot 1-4 or a ring position.
int Current_Backup_Index = 0;
YV_ENGINE_RESET_HOOK([] { Current_Backup_Index = 0; });

int chooser(int mode, int& choice, int& status, int& picture) {
  choice = 0;
  Backup_Dialog(mode, choice, status, picture);
  auto& kept = yv::lastBackupChoice();
  kept.mode = mode;
  kept.choice = choice;
  kept.status = status;
  ++kept.calls;
  return choice;
}

// The ring size of [Miscellaneous] AutoBackup, as the chooser reads it;
// held to the positions three digits can name.
int ringSize() { return std::clamp(yv::backup_chooser::automaticSlots(), 0, kMostRingEntries); }

int ringNumber() {
  int n = 0;
  Get_File_Ini_Int(ringIniFile(), kRingSection, kRingNumberKey, n, 0);
  return n;
}

std::string numbered(const char* key, int n, int digits) {
  std::string d = std::to_string(n);
  while (static_cast<int>(d.size()) < digits) d = "0" + d;
  return key + d;
}

// Today as "dd/mm/yy" and now as "hh:mm:ss".
void dateAndTime(std::string& date, std::string& time) {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char d[16] = {}, h[16] = {};
  std::strftime(d, sizeof d, "%d/%m/%y", &t);
  std::strftime(h, sizeof h, "%H:%M:%S", &t);
  date.assign(d, kDateChars);
  time.assign(h, kDateChars);
}

// Lists a written backup: its date (first character "R" for one made on
// opening), time and file keys.
void listBackup(const std::string& section, int n, int digits, bool onOpening,
                const std::string& file) {
  std::string date, time;
  dateAndTime(date, time);
  if (onOpening) date[0] = 'R';
  Put_Ini_String(section, numbered("DATE", n, digits), date, file);
  Put_Ini_String(section, numbered("TIME", n, digits), time, file);
  Put_Ini_String(section, numbered("FILE", n, digits), fileKeyValue(), file);
}

// The drawing window saved as the picture, reduced by the stretch factor.
void grabPicture(const std::string& picture) { Show_Image_File(-Stretch_Factor(), 0, 0, picture); }

void makeFoldersOf(const std::string& file) {
  const std::size_t slash = file.find_last_of("\\/");
  if (slash == std::string::npos) return;
  std::string folder = file.substr(0, slash);
  int status = 0;
  for (std::size_t at = folder.find_first_of("\\/", 3); at != std::string::npos;
       at = folder.find_first_of("\\/", at + 1))
    makeDirectory(folder.substr(0, at).c_str(), status);
  makeDirectory(folder.c_str(), status);
}

void showNamed(int message, const std::string& name) {
  Open_Message_Window();
  Show_Message_Text(message, name, static_cast<int>(name.size()));
  Show_Messages_And_Wait();
}

// Opens the backup file on the store unit; message 99 naming it when it
// does not open.
bool openBackupFile(const std::string& name) {
  constexpr int kNoQuestions = -1;
  std::string field = yv::fixedField(name, 256);
  int result = 0;
  Open_Named_File(yv::store::kUnit, field, kNoQuestions, result);
  if (result != 0) {
    showNamed(yv::store::kOpenFailedMessage, name);
    return false;
  }
  return true;
}

// The recorded line of a replayed retrieve: the entry number (0 for a
// backup file, -1 or -2 for a part file) and the file's name.
bool recordedRetrieve(int& entry, std::string& name) {
  std::string line(256, ' ');
  int status = 0, end = 0;
  Read_Trace_File_Line(line, status, end);
  if (status != 0 || end != 0) return false;
  std::istringstream in(std::string(yv::trimmedRight(line)));
  if (!(in >> entry)) return false;
  in >> std::ws;
  std::getline(in, name);
  if (name.size() >= 2 && (name.front() == '\'' || name.front() == '"') &&
      name.back() == name.front())
    name = name.substr(1, name.size() - 2);
  name = std::string(yv::trimmedRight(name));
  return !name.empty();
}

// The file of a retrieve choice: a slot, or the k-th newest ring entry.
std::string chosenFile(int choice) {
  if (choice >= 1 && choice <= kSlots) {
    Current_Backup_Index = choice;
    return slotFile(choice);
  }
  const int ring = ringSize();
  const int k = choice - kRingChoiceBase;
  if (k < 1 || k > ring) return {};
  int n = std::clamp(ringNumber(), 1, ring) + k - 1;
  if (n > ring) n -= ring;
  Current_Backup_Index = n;
  return ringFile(n);
}

// Shows the picture of slot 1-4 over the drawing window, or says it is
// missing.
void showSlotPicture(int slot) {
  const std::string picture = slotPicture(slot);
  int exists = 0;
  File_Exists(picture, exists);
  if (exists != 1) {
    showNamed(kNoPictureMessage, picture);
    return;
  }
  int shown = 1, status = 0;
  Show_Image_File_Fit(shown, 0, 0, 0, picture, status);
}
}  // namespace

void Set_Current_Link_File() {
  Current_Link_File.path = yv::store::currentStorePath();
  Current_Link_File.stateWord = Store_File_State.openFlag;
}

void Backup_Command(int& status, int& count, int& picture) {
  int slot = 0;
  chooser(kBackupMode, slot, status, picture);
  yvDlgCloseOptions();
  if (status >= kCancelledFrom || slot < 1 || slot > kSlots) return;
  Auto_Backup(0);
  Current_Backup_Index = slot;
  const std::string file = slotFile(slot);
  if (!writeBackupFile(file)) {
    showNamed(kFailedMessage, file);
    return;
  }
  std::string expandedName = yv::fixedField(file.substr(2), 256);
  expandFileName(expandedName, 0);
  Current_Link_File.path = std::string(yv::trimmedRight(expandedName.c_str()));
  if (picture == 1) grabPicture(slotPicture(slot));
  listBackup(kSlotSection, slot, 1, false, yv::mainIniFile());
  ++count;
}

void Auto_Backup(int marker) {
  if (Get_Ini_Write_Off() != 0) return;
  const int ring = ringSize();
  if (ring == 0) return;
  Put_Misc_Int("NoPortabilityMessage", 1);
  int n = ringNumber() - 1;
  if (n < 1 || n > ring) n = ring;  // the ring counts down and wraps
  const std::string file = ringFile(n), ini = ringIniFile();
  makeFoldersOf(file);
  Current_Backup_Index = n;
  if (!writeBackupFile(file)) {
    showNamed(kFailedMessage, file);
    return;
  }
  grabPicture(ringPicture(n));
  listBackup(kRingSection, n, 3, marker != 0, ini);
  Put_File_Ini_Int(ini, kRingSection, kRingNumberKey, n);
}

void Ensure_Auto_Backup() {
  const int ring = ringSize();
  if (ring == 0) return;
  const std::string wanted = fileKeyValue(), ini = ringIniFile();
  for (int k = 1; k <= ring; ++k) {
    std::string value(kKeyChars + 1, ' ');
    Get_Ini_String(kRingSection, numbered("FILE", k, 3), " ", value, kKeyChars + 1, ini);
    std::string_view v = yv::trimmedRight(value);
    if (!v.empty() && v.front() == '^') v.remove_prefix(1);
    if (v == wanted) return;
  }
  Auto_Backup(1);
}

void Retrieve_Backup(int& item, int& status) {
  struct Ask_Ends {
    ~Ask_Ends() { yv::load::clearAsked(); }
  } askEnds;
  Open_Message_Window();
  if (!yv::load::askToAddToDrawing()) return;
  int entry = 0;
  std::string file;
  if (item < 0) {
    if (!recordedRetrieve(entry, file)) return;
  } else {
    for (;;) {
      int choice = 0, picture = 0;
      chooser(kRetrieveMode, choice, status, picture);
      if (status >= kCancelledFrom) return;
      if (choice > kSlotPictureChoice && choice <= kSlotPictureChoice + kSlots) {
        showSlotPicture(choice - kSlotPictureChoice);
        continue;
      }
      file = chosenFile(choice);
      break;
    }
    if (file.empty()) return;
  }
  int mode = yv::load::kBackupFile;
  if (entry >= 1) {
    // A drawing of a store: the store opened and the entry selected.
    int st = 0;
    Open_Store_Entry(file, entry, st);
    if (st != 0) {
      showNamed(yv::store::kOpenFailedMessage, file);
      return;
    }
    mode = yv::load::kEntryByNumber;
  } else {
    if (entry == -1) mode = yv::load::kPartDf2;
    if (entry == -2) mode = yv::load::kPartDf3;
    if (!openBackupFile(file)) return;
  }
  Current_Link_File.path = file;
  int selection = 0, view = 1, opt1 = 0, opt2 = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  Load_Drawing(selection, mode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, view, opt2);
  if (yv::store::storeOpen()) Close_Store(0);
  Close_Unit(yv::store::kUnit);
  Current_Drawing_Names.storePath.clear();
}
