// Access codes, lock blocks and the remembered store names.
#include <cctype>
#include <ctime>
#include <string>

#include "base/settings.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "links/link_display.h"
#include "shell/engine_start.h"
#include "base/fixed_text.h"

using namespace yv::store;

namespace {

// Guards stores with four-character access codes and with lock blocks kept in records 2 and 3 of
// the store itself, and remembers the store names last used. A lock is taken by reading its block,
// settling any lock of another user through prompts, then writing the user's code with date and
// time. The path of the locked store goes into Store_Names.lockedPaths, and the release starts
// from that path, so it works after another store has been opened. Codes are compared as four
// upper-case characters throughout.
auto& S = Store_File_State;
auto& C = Store_Access_Codes;

// Pads or cuts to the code length first, so two codes compare equal whatever their case or
// trailing blanks. The cast to unsigned char is needed because toupper is undefined for negative
// char values.
std::string upper4(const std::string& s) {
  std::string r = yv::fixedField(s, kCodeChars);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

bool blank(const std::string& s) { return yv::usedText(s).empty(); }

constexpr int kCodeQuestion = 957;
constexpr int kAskTimes = 3;
constexpr const char* kIniSection = "Files";
// Indexed by kind, which starts at 1, so entry 0 is a filler. Kind 3 has no key and lives in
// memory alone.
constexpr const char* kIniKeys[3] = {"", "LastWriteDta", "LastReadDta"};

// Date and time texts of a lock, 8 characters each.
void lockStamp(std::string& date, std::string& time) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char d[16], h[16];
  std::strftime(d, sizeof d, "%d/%m/%y", &tm);
  std::strftime(h, sizeof h, "%H:%M:%S", &tm);
  date = yv::fixedField(d, 8);
  time = yv::fixedField(h, 8);
}

// Date and time take two words each, hence the + 1 for the second half.
std::string lockText(const std::int32_t* w) {
  std::string date, time;
  Lock_Words_To_Text(w[kLockDate], w[kLockDate + 1], date);
  Lock_Words_To_Text(w[kLockTime], w[kLockTime + 1], time);
  return wordText(w[kLockUser]) + "  " + date + "  " + time;
}

}  // namespace

void Access_Word_To_Chars(std::string& chars, int word) { chars = wordText(word); }

void Remember_Access_Code(const std::string& code) {
  const std::string c = upper4(code);
  if (blank(c)) return;
  // The whole list is searched before a free place is taken, so a code is not entered twice. When
  // the list is full the new code is dropped without a message.
  for (const auto& k : C.known)
    if (upper4(k) == c) return;
  for (auto& k : C.known) {
    if (blank(k)) {
      k = c;
      return;
    }
  }
}

// Returns 1 when access is granted and 0 when it is refused. A blank code protects nothing. A code
// also matches with its halves exchanged: for "ABCD" the form "CDAB" is accepted too.
int Check_Access_Code(const std::string& codeIn) {
  const std::string code = upper4(codeIn);
  if (blank(code)) return 1;
  const std::string swapped = code.substr(2, 2) + code.substr(0, 2);
  const std::string sup = upper4(C.supervisor);
  const bool ownIsSupervisor = !blank(sup) && upper4(C.own) == sup;
  // Something protected by the supervisor's code is settled here, before the known codes: it opens
  // when the user's own code is the supervisor's, and is refused otherwise without a question.
  if (!blank(sup) && (code == sup || swapped == sup)) return ownIsSupervisor ? 1 : 0;
  int used = 0;
  for (const auto& k : C.known) {
    // Codes are filled in from the front, so the first blank ends the list.
    if (blank(k)) break;
    ++used;
    if (upper4(k) == code || upper4(k) == swapped) return 1;
  }
  // With the list full, an answer could not be remembered, and the user is not asked.
  if (used >= kKnownCodes) return 0;
  if (Misc_Options.WDXFDWG >= 1) return 0;
  for (int attempt = 1; attempt <= kAskTimes; ++attempt) {
    // The question never offers an access word, not even to the supervisor:
    // a default shows it to anyone at the screen.
    const std::string def = "    ";
    std::string answer(kCodeChars, ' ');
    int status = 0;
    Prompt_Text_Answer(-kCodeQuestion, def, answer, status);
    // A nonzero prompt status ends the questions at once, without using up the remaining attempts.
    if (status != 0) return 0;
    const std::string a = upper4(answer);
    // The supervisor's code grants this one access but is not remembered, so the next check asks
    // again.
    if (!blank(sup) && a == sup) return 1;
    if (a == code || a == swapped) {
      Remember_Access_Code(a);
      return 1;
    }
  }
  return 0;
}

void Lock_Words_To_Text(int w1, int w2, std::string& text) { text = wordText(w1) + wordText(w2); }

// Eight characters make two words of four: "14:05:09" becomes "14:0" and "5:09". Shorter text is
// padded first, so both substr calls stay in range.
void Text_To_Lock_Words(const std::string& text, int& w1, int& w2) {
  const std::string t = yv::fixedField(text, 8);
  w1 = textWord(t.substr(0, 4));
  w2 = textWord(t.substr(4, 4));
}

namespace {
// Writes the lock block (record 2 or 3) into the store and reads it back. A
// store held for reading only gets it through a unit of its own, opened to
// write the store's file.
void writeLockRecord(int unit, int record, std::int32_t* w, int& st) {
  const bool readOnly = yv::unitReadOnly(unit);
  // The second unit leaves the store's own unit open for reading as it was.
  const int lockUnit = readOnly ? kUnit + 1 : unit;
  if (readOnly) {
    int reported = 0;
    const yv::UnitWriteAccess writing;
    Open_Old_Direct(lockUnit, yv::unitHostPath(unit), kRecordBytes, st, reported);
    if (st != 0) return;
  }
  writeRecord(lockUnit, record, w, st);
  std::int32_t back[kRecordWords + 1];
  if (st == 0) readRecord(lockUnit, record, back, st);
  if (readOnly) {
    int closed = 0;
    Close_Unit(lockUnit, closed);
    // A failed close is reported when writing and reading back went well; otherwise the earlier
    // status is kept.
    if (st == 0) st = closed;
  }
}
}  // namespace

// The size of lockMode picks the block (1 is record 2, 2 is record 3) and its sign the action:
// positive takes the lock, negative checks it. With -2 and a free record 3, the call returns 0 and
// writes nothing.
void Take_Store_Lock(int unit, int lockMode, int& status) {
  status = 0;
  const int m = lockMode < 0 ? -lockMode : lockMode;
  const int record = m + 1;
  constexpr int kHeldOpen = 1392, kHeldWrite = 1394, kAskOpen = 1393, kAskWrite = 1395;
  constexpr int kRefused = 1396, kTakeOver = 735;
  const int heldMessage = record == 2 ? kHeldOpen : kHeldWrite;
  std::int32_t w[kRecordWords + 1];
  int st = 0;
  readRecord(unit, record, w, st);
  if (st != 0) {
    Prompt_Message(kLockIoMessage);
    status = 1;
    return;
  }
  const std::int32_t own = textWord(upper4(C.own));
  bool takeover = false;
  // A lock bearing the user's own code is no obstacle; it is simply renewed when the mode is
  // positive.
  if (w[kLockMarker] == kLockHeld && w[kLockUser] != own) {
    Open_Message_Window();
    const std::string text = lockText(w);
    Show_Message_Text(heldMessage, text, static_cast<int>(text.size()));
    std::string answer(kCodeChars, ' ');
    int as = 0;
    Prompt_Text_Answer(record == 2 ? kAskOpen : kAskWrite, "    ", answer, as);
    // A blank fileLock refuses whatever is typed, so without that password a foreign lock cannot
    // be taken over here.
    if (as != 0 || blank(Store_Names.fileLock) || upper4(answer) != upper4(Store_Names.fileLock)) {
      Show_Message(kRefused);
      status = 1;
      return;
    }
    // Taking over the block of record 3 needs two confirmations in a row; a first refusal skips
    // the second question.
    if (m == 2 && (Ask_Yes_No(kTakeOver, 0) != 1 || Ask_Yes_No(kTakeOver, 0) != 1)) {
      status = 1;
      return;
    }
    takeover = true;
  }
  // After a takeover even a checking call goes on to write, since the block still names the other
  // user.
  if (lockMode <= 0 && !takeover) return;
  std::string date, time;
  lockStamp(date, time);
  // The lock words are changed in the record just read, so its other words go back unaltered.
  w[kLockMarker] = kLockHeld;
  w[kLockUser] = own;
  Text_To_Lock_Words(date, w[kLockDate], w[kLockDate + 1]);
  Text_To_Lock_Words(time, w[kLockTime], w[kLockTime + 1]);
  writeLockRecord(unit, record, w, st);
  if (st != 0) {
    Prompt_Message(kLockIoMessage);
    status = 1;
    return;
  }
  // Noted after the write has succeeded, because Release_Store_Lock takes a filled slot to mean a
  // lock to give back. Record 2 uses slot 0, record 3 slot 1.
  Store_Names.lockedPaths[record - 2] = Store_Names.current;
  const std::string text = lockText(w);
  Show_Message_Text(heldMessage, text, static_cast<int>(text.size()));
}

void Release_Store_Lock(int unit, int lockMode, int& status) {
  status = 0;
  const int m = lockMode < 0 ? -lockMode : lockMode;
  const int record = m + 1;
  std::string& slot = Store_Names.lockedPaths[record - 2];
  if (blank(slot)) return;
  // The lock is given back on the file itself, whichever store is open now.
  const bool storeUnitBusy = yv::store::storeOpen() && unit == S.unit;
  const int lockUnit = storeUnitBusy ? kUnit + 1 : unit;
  int error = 0, reported = 0;
  {
    // The lock block is written back into the store.
    const yv::UnitWriteAccess writing;
    Open_Old_Direct(lockUnit, yv::usedText(slot), kRecordBytes, error, reported);
  }
  std::int32_t w[kRecordWords + 1];
  int st = error;
  if (st == 0) readRecord(lockUnit, record, w, st);
  // The block is read afresh, and a lock that now names another user is left alone.
  if (st == 0 && w[kLockMarker] == kLockHeld && w[kLockUser] == textWord(upper4(C.own))) {
    if (lockMode == -1) {
      constexpr int kKeepQuestion = 1397;
      Open_Message_Window();
      const std::string p = yv::usedText(slot);
      Show_Message_Text(kPathMessage, p, static_cast<int>(p.size()));
      // On the answer 0 the lock stays, and so does the slot, which lets a later call release it.
      if (Ask_Yes_No(kKeepQuestion, 1) == 0) {
        Close_Unit(lockUnit);
        return;
      }
    }
    // Clearing the marker is enough to free the lock; user, date and time stay in the record.
    w[kLockMarker] = 0;
    writeRecord(lockUnit, record, w, st);
  }
  Close_Unit(lockUnit);
  slot.assign(kPathChars, ' ');
  if (st != 0) {
    Prompt_Message(kLockIoMessage);
    status = 1;
  }
}

void Last_Store_Name(int kind, std::string& name) {
  const int k = kind >= 1 && kind <= 3 ? kind : 3;
  // The name in memory serves as the default for the INI lookup and also stands when the INI gives
  // a blank value.
  std::string value = yv::usedText(Store_Names.last[k]);
  if (k <= 2) {
    const char* ini = yv::mainIniFile();
    if (ini != nullptr && *ini != '\0') {
      char buffer[257] = {};
      iniReadString(kIniSection, kIniKeys[k], value.c_str(), buffer, sizeof buffer, ini);
      if (!yv::usedText(buffer).empty()) value = yv::usedText(buffer);
    }
  }
  name = yv::fixedField(value, kPathChars);
}

void Set_Last_Store_Name(int kind, const std::string& name) {
  // While a link display is active, neither the memory nor the INI file is changed.
  if (Link_Display_State() != 0) return;
  const int k = kind >= 1 && kind <= 3 ? kind : 3;
  Store_Names.last[k] = yv::fixedField(yv::usedText(name), kPathChars);
  if (k <= 2) {
    const char* ini = yv::mainIniFile();
    if (ini != nullptr && *ini != '\0')
      iniWriteString(kIniSection, kIniKeys[k], yv::usedText(name).c_str(), ini);
  }
}

// Reads the memory alone, so a name that stands just in the INI file is not seen here.
void Last_Read_Store_Name(std::string& name) { name = Store_Names.last[kKindRead]; }
