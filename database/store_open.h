#pragma once
// Opening, choosing and closing the drawing store: the header and index in
// memory, the remembered store names, access codes and the two lock blocks.
//
// A store opened to be written is written through a private copy in its own
// folder that replaces the store only when Close_Store writes the index: a
// save that fails or is interrupted leaves the store as it was. While a
// store is open to be written this process also holds an advisory lock of
// the operating system on it, so a second process cannot write it.
#include <string>

#include "base/fixed_text.h"

namespace yv::store {
inline constexpr int kPathChars = 256;
inline constexpr int kCodeChars = 4;
inline constexpr int kKnownCodes = 10;
inline constexpr int kNeverOpened = -99;
inline constexpr int kKindWrite = 1, kKindRead = 2, kKindOther = 3;
inline constexpr int kOpenLockSlot = 0, kWriteLockSlot = 1;
}  // namespace yv::store

struct Store_Names_Record {
  std::string current = std::string(yv::store::kPathChars, ' ');
  std::string previous = std::string(yv::store::kPathChars, ' ');
  std::string last[4] = {std::string(256, ' '), std::string(256, ' '), std::string(256, ' '),
                         std::string(256, ' ')};
  int openMode = yv::store::kNeverOpened;
  int openIntent = 0;
  int reuseLastRead = 0;          // one choice of the file commands takes the last read store
  int fileCommandDone = 0;        // a file command has completed in this run
  int lockRequest = 0;            // 0 none, 1 open lock, 2 write lock
  std::string fileLock = "    ";  // YVLOCK, else [Miscellaneous] FileLock
  std::string lockedPaths[2] = {std::string(256, ' '), std::string(256, ' ')};
};
extern Store_Names_Record Store_Names;

struct Store_Access_Codes_Record {
  std::string own = "    ";                   // the user's own code
  std::string known[yv::store::kKnownCodes];  // answered this run
  std::string supervisor = "    ";            // configured; none built in
  Store_Access_Codes_Record() {
    for (auto& k : known) k = "    ";
  }
};
extern Store_Access_Codes_Record Store_Access_Codes;

void Choose_Store_File(int mode, int& status);
void Open_Store(const std::string& path, int mode, int& status);
void Close_Store(int mode);
void REAWRI(const std::string& path, int unit, int& status);
void UWTIND(int lockMode);
void Read_Index_Block_2(int first, int& status);
void Write_Index_Block_2(int unit, int first, int& status);
void Init_New_Store(int kind);
void Find_Store_Entry(const std::string& path, int* nameWords, int& first, int& status);
void Select_Store_Entry_By_Record(const std::string& path, int first, int& status);
void Set_Store_Record(int record);
void Last_Store_Name(int kind, std::string& name);
void Set_Last_Store_Name(int kind, const std::string& name);
void Last_Read_Store_Name(std::string& name);
void Locate_File(const std::string& name, int& result);

int Check_Access_Code(const std::string& code);
void Remember_Access_Code(const std::string& code);
void Access_Word_To_Chars(std::string& chars, int word);
void Take_Store_Lock(int unit, int lockMode, int& status);
void Release_Store_Lock(int unit, int lockMode, int& status);
void Lock_Words_To_Text(int w1, int w2, std::string& text);
void Text_To_Lock_Words(const std::string& text, int& w1, int& w2);

namespace yv::store {
// Shows message `message` (99 or 107) with the system's reason for a failure
// with a file and the file's name, in the message window, and waits for a key.
void showFileFailure(int message, const std::string& file, const std::string& reason);
// The reason for a failed file operation: the system's text for an errno
// value; the runtime's own status codes (100 on, and the 1 of a failure
// without one) are given as numbers, since they share values with errno.
std::string failureReason(int status);
// True while a store file is open on the store unit.
bool storeOpen();
// The current store name without its trailing blanks.
std::string currentStorePath();
// An integer of [Miscellaneous] of the main settings file.
int miscSetting(const char* key, int defaultValue);
// Today as the date word yy * 10000 + mm * 100 + dd.
int todayDateWord();
// Forgets every open store, lock and remembered name (tests).
void resetStoreState();
}  // namespace yv::store
