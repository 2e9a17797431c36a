#include "database/store_open.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "base/settings.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "shell/environment_command.h"
#include "symbols/symbol_services.h"
#include "base/fixed_text.h"
#include "base/text_case.h"

using namespace yv::store;

YV_ENGINE_RECORD(Store_Names_Record, Store_Names);
YV_ENGINE_RECORD(Store_Access_Codes_Record, Store_Access_Codes);

namespace {

auto& S = Store_File_State;

// The file behind the store unit while it is open.
struct Open_Store_File {
  bool open = false;
  std::string host;  // the store's own file
  std::string temp;  // the private copy that takes the writes ("" reading)
  yv::ReplaceLock osLock;
};
Open_Store_File File;

void showPath(int message, const std::string& path) {
  const std::string p = yv::usedText(path);
  Show_Message_Text(message, p, static_cast<int>(p.size()));
}

void showTrace(const char* trace) {
  const std::string t(trace);
  Prompt_Message_Text(kIoErrorMessage, t, static_cast<int>(t.size()));
}

void showErrno(int message, const std::string& file, int error) {
  showFileFailure(message, file, yv::store::failureReason(error));
}

// Closes the unit; a private copy that was not committed is dropped. A save
// that failed at any point (a record, the close, the flush to the disk or the
// rename) says so with the store's name and the reason, and leaves the store
// as it was; Store_Io_Error then holds the failure's status.
void closeUnit(bool commit) {
  if (!File.open) return;
  int error = 0;
  Close_Unit(S.unit, error);
  if (error != 0) error = Unit_Io_Status != 0 ? Unit_Io_Status : EIO;
  if (!File.temp.empty()) {
    if (commit && error == 0 && Store_Io_Error == 0)
      error = yv::commitReplace(File.temp, File.host);
    else
      yv::discardTemp(File.temp);
    if (commit && Store_Io_Error == 0) Store_Io_Error = error;
    if (commit && Store_Io_Error != 0) showErrno(kIoErrorMessage, File.host, Store_Io_Error);
  }
  File.osLock.release();
  File.open = false;
  File.host.clear();
  File.temp.clear();
}

void restorePrevious() {
  Store_Names.current = Store_Names.previous;
  S.openFlag = 0;
}

// Ends an open: a failed one drops its private copy and its lock. A store
// is read and written in order, record after record: its unit transfers
// them in blocks.
bool opened(int error) {
  if (error != 0) {
    yv::discardTemp(File.temp);
    File.temp.clear();
    File.osLock.release();
    return false;
  }
  yv::useRecordBlocks(S.unit);
  File.open = true;
  return true;
}

// A store name that is a folder, a FIFO or a device is refused before
// anything opens it (a FIFO would block the open for ever).
bool plainFileOrMissing(const std::string& host) {
  const int reason = yv::plainFileCheck(host);
  if (reason == 0) return true;
  showFileFailure(kOpenFailedMessage, host,
                  reason == EISDIR ? std::strerror(reason) : "not a regular file");
  return false;
}

// A store that this user may not write (or whose mode lets nobody write it)
// is replaced only when the user answers that it is to be overwritten.
bool writableOrAgreed(const std::string& host) {
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return true;
  const bool readOnly = ::access(host.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
  if (!readOnly) return true;
  constexpr int kAskOverwrite = 815;
  Open_Message_Window();
  const std::string reason = "read-only";
  Show_Message_Text(kOpenFailedMessage, reason, static_cast<int>(reason.size()));
  showPath(kPathMessage, host);
  Show_Message_Window();
  const bool overwrite = Ask_Yes_No(kAskOverwrite, 0) == 1;
  Close_Message_Window();
  return overwrite;
}

// The store file behind a name: a symbolic link's target, so that a save
// replaces the target in its own folder and the link keeps working.
std::string storeFileOf(const std::string& path) {
  return yv::replaceTargetOf(yv::hostFileName(yv::usedText(path)));
}

// Opens the existing store file on the unit: directly for reading, through
// a private copy under the OS lock for writing. Copies that interrupted
// saves left beside it are removed first.
bool openExisting(const std::string& path) {
  const std::string host = storeFileOf(path);
  File.host = host;
  if (!plainFileOrMissing(host)) return false;
  yv::sweepSiblingTemps(host);
  int error = 0, reported = 0;
  if (S.writeIntent == 1) {
    if (!writableOrAgreed(host) || !File.osLock.take(host)) return false;
    File.temp = yv::makeSiblingTemp(host, error);
    if (error == 0) error = yv::copyFileContent(host, File.temp);
    if (error != 0) {
      showErrno(kIoErrorMessage, host, error);
      yv::discardTemp(File.temp);
      File.temp.clear();
      File.osLock.release();
      return false;
    }
    const yv::UnitWriteAccess writing;
    Open_Old_Direct(S.unit, File.temp, kRecordBytes, error, reported);
  } else {
    // A store opened to be read (a referenced store shown, a listing) is
    // held for reading only: nothing can change it, and no question about
    // its permissions is asked (a lock block is written on its own unit).
    Close_Unit(S.unit);
    Open_Unit_Direct(S.unit, yv::usedText(path), kRecordBytes, "UNFORMATTED", "OLD", "READ",
                     "DENYNONE", error);
    Report_Open_Error(reported, error, yv::usedText(path));
  }
  return opened(error);
}

// A new store is refused like a second writer while another process writes
// a store of that name (its lock on the store, or on the private copy of a
// store being created).
bool openNew(const std::string& path) {
  const std::string host = storeFileOf(path);
  File.host = host;
  if (!plainFileOrMissing(host)) return false;
  const bool exists = ::access(host.c_str(), F_OK) == 0;
  if (yv::sweepSiblingTemps(host) > 0 ||
      (exists && (!writableOrAgreed(host) || !File.osLock.take(host)))) {
    showPath(kPathMessage, path);
    return false;
  }
  int error = 0;
  File.temp = yv::makeSiblingTemp(host, error);
  if (File.temp.empty()) {
    showErrno(kOpenFailedMessage, host, error);
    File.osLock.release();
    return false;
  }
  Open_Unit_Direct(S.unit, File.temp, kRecordBytes, "UNFORMATTED", "OLD", "READWRITE", " ", error);
  if (error != 0) {
    int reported = 0;
    Report_Open_Error(reported, error, yv::usedText(path));
  }
  return opened(error);
}

void readRow(int unit, int record, int row, int& status) {
  std::int32_t w[kRecordWords + 1];
  readRecord(unit, record, w, status);
  if (status != 0) return;
  for (int e = 1; e <= kRowWords; ++e) Store_Index.at(row, e) = w[e];
}

void writeRow(int unit, int record, int row, const std::int32_t* tail, int& status) {
  std::int32_t w[kRecordWords + 1] = {};
  for (int e = 1; e <= kRowWords; ++e) w[e] = Store_Index.at(row, e);
  if (tail != nullptr)
    for (int i = kRowWords + 1; i <= kRecordWords; ++i) w[i] = tail[i];
  writeRecord(unit, record, w, status);
}

void writeHeader(int unit, int& status) {
  std::int32_t w[kRecordWords + 1] = {};
  for (int e = 1; e <= kRowWords; ++e) w[e] = Store_Index.at(1, e);
  w[kHdrNextFree] = S.nextFree;
  w[kHdrHighestEntry] = S.highestEntry;
  w[kHdrAccessCode] = S.accessWord;
  w[kHdrIndexBlock2] = S.indexBlock2;
  writeRecord(unit, 1, w, status);
}

}  // namespace

namespace yv::store {

std::string failureReason(int status) {
  if (status >= 2 && (status < 100 || status == EDQUOT)) return yv::writeFailureText(status);
  return "input/output status " + std::to_string(status);
}

void showFileFailure(int message, const std::string& file, const std::string& reason) {
  Open_Message_Window();
  Show_Message_Text(message, reason, static_cast<int>(reason.size()));
  showPath(kPathMessage, file);
  Show_Messages_And_Wait();
}

bool storeOpen() { return File.open; }
std::string currentStorePath() { return yv::usedText(Store_Names.current); }

int miscSetting(const char* key, int defaultValue) {
  const char* ini = yv::mainIniFile();
  if (ini == nullptr || *ini == '\0') return defaultValue;
  return iniReadInt("Miscellaneous", key, defaultValue, ini);
}

int todayDateWord() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return (tm.tm_year % 100) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
}

void resetStoreState() {
  closeUnit(false);
  Store_Names = Store_Names_Record{};
  Store_Access_Codes = Store_Access_Codes_Record{};
  S = Store_File_State_Record{};
  Store_Index.clear();
  Store_Io_Error = 0;
  resetDirectoryState();
}
YV_ENGINE_RESET_HOOK(resetStoreState);

}  // namespace yv::store

void Open_Store(const std::string& path, int mode, int& status) {
  Store_Io_Error = 0;
  status = 0;
  S.openFlag = 1;
  if (yv::usedText(path).size() > static_cast<std::size_t>(kPathChars)) {
    // Never cut: a shorter name would be another file.
    showErrno(kOpenFailedMessage, yv::usedText(path), ENAMETOOLONG);
    status = 1;
    S.openFlag = 0;
    return;
  }
  const int intent = mode == 2 ? 1 : S.writeIntent;
  if (mode != -1 && File.open && yv::usedText(path) == yv::usedText(Store_Names.current) &&
      Store_Names.lockRequest == 0 && mode == Store_Names.openMode &&
      intent == Store_Names.openIntent)
    return;
  Store_Names.previous = Store_Names.current;
  Store_Names.current = yv::fixedField(yv::usedText(path), kPathChars);
  closeUnit(false);
  if (mode == 1 || mode == -1) {
    if (Store_Names.lockRequest == 1 &&
        !yv::usedText(Store_Names.lockedPaths[kOpenLockSlot]).empty() &&
        yv::usedText(Store_Names.lockedPaths[kOpenLockSlot]) != yv::usedText(path)) {
      int st = 0;
      Release_Store_Lock(S.unit, 1, st);
    }
    if (!openExisting(path)) {
      if (S.writeIntent == 1 && File.host.size() > 0) showPath(kPathMessage, path);
      status = 1;
      restorePrevious();
      return;
    }
    int st = 0;
    if (Store_Names.lockRequest == 2) Take_Store_Lock(S.unit, -1, st);
    if (st == 0 && (Store_Names.lockRequest == 1 || Store_Names.lockRequest == 2))
      Take_Store_Lock(S.unit, Store_Names.lockRequest, st);
    if (st != 0) {
      showPath(kPathMessage, path);
      closeUnit(false);
      status = 1;
      restorePrevious();
      return;
    }
  } else if (mode == 2) {
    if (!openNew(path)) {
      status = 1;
      restorePrevious();
      return;
    }
  }
  if (mode == 1) {
    REAWRI(path, 0, status);
    if (status != 0) {
      closeUnit(false);
      restorePrevious();
      return;
    }
  } else if (mode == 2) {
    UWTIND(0);
    if (Store_Io_Error != 0) {
      closeUnit(false);
      status = 1;
      restorePrevious();
      return;
    }
  }
  Store_Names.openMode = mode;
  Store_Names.openIntent = intent;
  if (mode == 2) S.writeIntent = 1;
}

void Close_Store(int mode) {
  if (Refsym_Level() != 0 || !File.open) return;
  // After a failed write the save has ended: its copy is dropped unwritten.
  if (mode > 0 && Store_Io_Error == 0) UWTIND(1);
  closeUnit(mode > 0);
  Store_Names.openMode = kNeverOpened;
  if (mode >= 0) Store_Names.current.assign(kPathChars, ' ');
}

void REAWRI(const std::string& path, int unit, int& status) {
  status = 0;
  if (unit != 0) {
    // A fresh header and index on another unit (records 1 to 36).
    const int keep = S.indexBlock2;
    S.indexBlock2 = kNewIndexBlock2;
    int st = 0;
    writeHeader(unit, st);
    for (int r = 2; st == 0 && r <= kLastIndexBlock1Record; ++r)
      writeRow(unit, r, indexBlock1Row(r), nullptr, st);
    if (st == 0) Write_Index_Block_2(unit, kNewIndexBlock2, st);
    S.indexBlock2 = keep;
    if (st != 0) {
      Close_Unit(unit);
      status = 1;
    }
    return;
  }
  Store_Index.clear();
  std::int32_t w[kRecordWords + 1];
  int st = 0;
  readRecord(S.unit, 1, w, st);
  if (st != 0) {
    showTrace("(In REAWRI)");
    showPath(kPathMessage, path);
    status = 1;
    return;
  }
  for (int e = 1; e <= kRowWords; ++e) Store_Index.at(1, e) = w[e];
  S.nextFree = w[kHdrNextFree];
  S.highestEntry = w[kHdrHighestEntry];
  S.accessWord = w[kHdrAccessCode];
  const int block2 = w[kHdrIndexBlock2];
  // A header that cannot belong to a store is refused before anything else.
  if (!headerLooksLikeStore(w)) {
    showTrace("(In REAWRI)");
    showPath(kPathMessage, path);
    status = 1;
    return;
  }
  std::string code;
  Access_Word_To_Chars(code, S.accessWord);
  if (Check_Access_Code(code) == 0) {
    Prompt_Message(kAccessRefusedMessage);
    showPath(kPathMessage, path);
    status = 1;
    return;
  }
  for (int r = 2; r <= kLastIndexBlock1Record; ++r) {
    readRow(S.unit, r, indexBlock1Row(r), st);
    if (st != 0) break;
  }
  if (st == 0) {
    if (block2 != 0) {
      S.indexBlock2 = block2;
      Read_Index_Block_2(block2, st);
    } else {
      S.indexBlock2 = S.nextFree + 1;
      S.nextFree += kIndexBlock2Records + 1;
    }
  }
  if (st != 0) {
    showTrace("(In REAWRI)");
    showPath(kPathMessage, path);
    status = 1;
  }
}

void UWTIND(int lockMode) {
  int st = 0;
  writeHeader(S.unit, st);
  for (int r = 2; st == 0 && r <= kLastIndexBlock1Record; ++r) {
    std::int32_t tail[kRecordWords + 1] = {};
    const std::int32_t* keep = nullptr;
    if (r == 2 && lockMode != 0) {
      std::int32_t old[kRecordWords + 1];
      int rs = 0;
      readRecord(S.unit, 2, old, rs);
      if (rs == 0) {
        for (int i = kRowWords + 1; i <= kRecordWords; ++i) tail[i] = old[i];
        keep = tail;
      }
      Store_Names.lockedPaths[kWriteLockSlot].assign(kPathChars, ' ');
    }
    writeRow(S.unit, r, indexBlock1Row(r), keep, st);
  }
  if (st == 0) Write_Index_Block_2(S.unit, S.indexBlock2, st);
  if (st != 0) {
    showTrace("(In UWTIND)");
    Store_Io_Error = st;
    return;
  }
  if (lockMode == 0 && !yv::usedText(Store_Names.fileLock).empty()) {
    int ls = 0;
    Take_Store_Lock(S.unit, 1, ls);
    Take_Store_Lock(S.unit, 2, ls);
  }
}

void Read_Index_Block_2(int first, int& status) {
  status = 0;
  for (int k = 0; k < kIndexBlock2Records && status == 0; ++k)
    readRow(S.unit, first + k, indexBlock2Row(k), status);
}

void Write_Index_Block_2(int unit, int first, int& status) {
  status = 0;
  for (int k = 0; k < kIndexBlock2Records && status == 0; ++k)
    writeRow(unit, first + k, indexBlock2Row(k), nullptr, status);
}

void Init_New_Store(int kind) {
  S.accessWord = 0;
  if (kind == 1 && Password_On() == 1) {
    constexpr int kStoreCodeQuestion = 993;
    std::string answer(kCodeChars, ' ');
    int st = 0;
    Prompt_Text_Answer(kStoreCodeQuestion, "    ", answer, st);
    if (st == 0 && !yv::usedText(answer).empty())
      S.accessWord = textWord(yv::upperCase(answer.substr(0, 4)));
  }
  S.nextFree = kNewStoreNextFree;
  S.indexBlock2 = kNewIndexBlock2;
  S.highestEntry = 0;
  Store_Index.clear();
}

void Set_Store_Record(int record) { S.currentRecord = record; }

void Locate_File(const std::string& name, int& result) {
  const std::string n = yv::usedText(name);
  int exists = 0;
  File_Exists(n, exists);
  if (exists == 1) {
    result = 0;
    return;
  }
  File_Exists(yv::names::installFolder() + n, exists);
  if (exists == 1) {
    result = -1;
    return;
  }
  constexpr int kMissingMessage = 728;
  Show_Message_Text(kMissingMessage, n, static_cast<int>(n.size()));
  result = 1;
}
