// Opening the parts library beside a drawing store and writing its header.
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "database/file_name_forms.h"
#include "database/parts_files.h"
#include "database/parts_records.h"
#include "shell/path_services.h"

YV_ENGINE_RECORD(Parts_File_State, Parts_Library_File);

namespace {
using namespace yv::parts;

constexpr int kLibraryKind = 41;
constexpr int kCreateAnew = 1, kOpenForUpdate = 2;
constexpr int kWholeStoreMode = -99;

// Deletes any file of the name and makes an empty library on unit 41.
void Create_PTA_File(const std::string& name, int& failed) {
  auto& lib = Parts_Library_File;
  // Unit 41 may still hold this very file from an earlier request.
  Close_Unit(kLibraryUnit);
  int exists = 0;
  File_Exists(name, exists);
  int error = 0;
  if (exists == 1) {
    Open_Unit_Direct(kLibraryUnit, name, kRecordBytes, "UNFORMATTED", "OLD", "READWRITE",
                     "DENYNONE", error);
    if (error == 0) Close_And_Delete_Unit(kLibraryUnit, error);
  }
  // The state in memory must match the new file, or list heads of the previous library would lead
  // into records that do not exist.
  lib.header = newHeader();
  lib.directory.fill(0);
  Open_Unit_Direct(kLibraryUnit, name, kRecordBytes, "UNFORMATTED", "UNKNOWN", "READWRITE",
                   "DENYNONE", error);
  int status = error != 0 ? (Unit_Io_Status != 0 ? Unit_Io_Status : 1) : 0;
  if (status == 0) writeRecord(kLibraryUnit, 1, lib.header, status);
  if (status != 0) {
    reportIo("(In Create_PTA_File)", name, status);
    // On success the unit stays open for the caller; only a failure closes it.
    Close_Unit(kLibraryUnit);
    failed = 1;
    return;
  }
  failed = 0;
}
}  // namespace

std::string yv::parts::libraryNameOf(const std::string& storeName) {
  std::string store = yv::usedText(storeName);
  // Anything from the bar on is not part of the file name and would spoil the path.
  if (const auto bar = store.find('|'); bar != std::string::npos) store.resize(bar);
  std::string name = yv::fixedField(store, 256);
  int length = 0;
  Full_File_Name(name, length, kLibraryKind);
  int code = 0;
  Resolve_File_Path(name, code);
  std::string used = yv::usedText(name);
  // A store X.DTA has the library X.PTA; a name without an extension gets one.
  const auto dot = used.rfind('.');
  const auto slash = used.find_last_of("/\\");
  // The dot must come after the last slash and leave three characters behind it. PLAN.DTA becomes
  // PLAN.PTA, PLAN.V2 becomes PLAN.V2.PTA, and in OLD.DIR/PLAN the dot belongs to the folder, so
  // .PTA is appended.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
      used.size() - dot == 4)
    used.replace(dot + 1, 3, "PTA");
  else
    used += ".PTA";
  return used;
}

void Open_Parts_Library(std::string& storeName, int mode, int create, int& failed) {
  auto& lists = Parts_Lists;
  auto& lib = Parts_Library_File;
  Close_Unit(kLibraryUnit);
  lib.unit = kLibraryUnit;
  // Failure is assumed until the header has been read or a new library made, so the early returns
  // need not set it.
  failed = 1;
  // In whole-store mode any request that may create also replaces an existing library.
  const bool anew = create == kCreateAnew || (mode == kWholeStoreMode && create != 0);
  const std::string store = yv::usedText(storeName);
  if (store.empty()) return;
  // A read request that failed is not tried again for the same store, which also avoids repeating
  // its error report. Requests with create 1 or 2 pass, since they can make the missing file.
  if (create == 0 && lists.lastRequestFailed != 0 && store == lists.lastRequest) return;
  lists.lastRequest = store;
  const std::string name = libraryNameOf(store);
  lists.libraryName = name;
  int exists = 0;
  File_Exists(name, exists);
  if (exists != 1 || anew) {
    // With create 0 a missing library is not reported; failed simply keeps its 1 and is remembered
    // for the next request.
    if (create != 0) Create_PTA_File(name, failed);
    lists.lastRequestFailed = failed;
    return;
  }
  int error = 0;
  // A plain read request opens the file without write access, so a caller that will call
  // writeLibraryHeader has to ask for update or creation.
  Open_Unit_Direct(kLibraryUnit, name, kRecordBytes, "UNFORMATTED", "OLD",
                   create == kOpenForUpdate ? "READWRITE" : "READ", "DENYNONE", error);
  if (error != 0) {
    int reported = 0;
    Report_Open_Error(reported, error, name);
    lists.lastRequestFailed = 1;
    return;
  }
  int status = 0;
  readRecord(kLibraryUnit, 1, lib.header, status);
  if (status != 0) {
    // An unreadable header is reported and the file left as it is: making it
    // anew would lose every part it holds.
    reportIo("(In Open_Parts_Library)", name, status);
    Close_Unit(kLibraryUnit);
    lists.lastRequestFailed = 1;
    return;
  }
  failed = 0;
  // Clears the memory of an earlier failure, so later read requests reach the file again.
  lists.lastRequestFailed = 0;
}

void yv::parts::writeLibraryHeader(int& failed) {
  auto& lib = Parts_Library_File;
  int status = 0;
  writeRecord(kLibraryUnit, 1, lib.header, status);
  failed = status != 0 ? 1 : 0;
  if (status != 0) reportIo("(In Copy_Temps_To_Part_Core)", Parts_Lists.libraryName, status);
  // Closed even when the write failed; the library has to be opened again before further use.
  Close_Unit(kLibraryUnit);
}
