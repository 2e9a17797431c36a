/*
 * Opens and closes files on numbered units and ends the program after fatal conditions. Both
 * openers take the record form from the name and kind, settle the full path, and then open the
 * unit in that form. Most files to be written start as a temporary sibling that takes the final
 * name when the unit closes, so the result of Close_Unit_File decides whether a write succeeded.
 * Named_File_Memory carries names from one call to the next.
 */
#include "database/unit_files.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "bridge/startup_services.h"
#include "base/safe_replace.h"
#include "base/units.h"
#include "base/word_records.h"
#include "console/drawing_settings.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "graphics/core_close.h"
#include "graphics/view_mode.h"
#include "shell/program_frame.h"
#include "base/text_case.h"

YV_ENGINE_RECORD(Named_File_Memory_Record, Named_File_Memory);

namespace {

enum class Form { Formatted, Sequential, Direct };

// Locks the toolbox-hiding mode for the life of the object, then puts the
// mode back.
struct Hiding_Locked {
  // Initialised before the constructor body runs, so it holds the mode from before the lock.
  int before = View_Mode.hiding.mode;
  Hiding_Locked() { View_Mode.hiding.mode = yv::hiding::kLocked; }
  ~Hiding_Locked() { View_Mode.hiding.mode = before; }
  // A copy would put the mode back a second time, so copying is barred.
  Hiding_Locked(const Hiding_Locked&) = delete;
  Hiding_Locked& operator=(const Hiding_Locked&) = delete;
};

constexpr int kWordRecordUnitA = 12, kWordRecordUnitB = 15;
constexpr int kDxfKind = 21, kDwgKind = 31, kParamKind = 3;
constexpr int kAskReplace = 815, kAskCreate = 747, kShowName = 623, kAskWriteFile = 863;
constexpr int kNameMessage = 99, kNotFoundMessage = 2369, kStopMessage = 877, kStopLine = 201;
constexpr int kSaveMessage = 987, kReadMessage = 623;
constexpr int kNameChars = 256;

// The prefix outranks the kind, and "%%" must be tested first because such a name also starts with
// "%". Kind 3 is sequential only for writing; for reading without a prefix it is formatted.
Form formOf(const std::string& name, int kind, bool writing) {
  if (name.rfind("%%", 0) == 0) return Form::Direct;
  if (name.rfind("%", 0) == 0) return Form::Sequential;
  if (kind == 1 || kind == 28 || kind == 29 || kind == 30) return Form::Direct;
  if (writing && kind == kParamKind) return Form::Sequential;
  return Form::Formatted;
}

std::string withoutPercent(const std::string& name) {
  if (name.rfind("%%", 0) == 0) return name.substr(2);
  if (name.rfind("%", 0) == 0) return name.substr(1);
  return name;
}

bool wordRecordUnit(int unit) { return unit == kWordRecordUnitA || unit == kWordRecordUnitB; }

// Sequential files of the word-record units take the word-record form unless
// [Miscellaneous] RESCUE 2 asks for the plain unformatted one, in reading and
// in writing alike.
bool wordRecordForm(int unit) {
  return wordRecordUnit(unit) && yv::store::miscSetting("RESCUE", 0) != 2;
}

// While a macro plays, the replace and create questions are skipped and Open_Unit_File goes on as
// if the user had agreed.
bool questionsToUser() { return yv::macroWord(yv::kMacroPlaying) == 0; }

bool hasDriveOrRoot(const std::string& n) {
  return (n.size() >= 2 && n[1] == ':') || (!n.empty() && (n[0] == '\\' || n[0] == '/'));
}

// The field is widened to 256 characters first, so a found path is not cut to the length of the
// caller's shorter string.
void putName(std::string& field, const std::string& text) {
  if (field.size() < static_cast<std::size_t>(kNameChars)) field.resize(kNameChars, ' ');
  yv::assignPadded(field, text);
}

// Opens a new file of the form on the unit, written beside `full` and
// renamed over it when the unit is closed.
int createBeside(int unit, const std::string& full, Form form) {
  // A link is followed: its target is replaced in its own folder.
  const std::string host = yv::replaceTargetOf(yv::hostFileName(full));
  if (form == Form::Sequential && wordRecordForm(unit)) {
    // Word-record files are written in place through their own handles.
    int handle = 0, status = 0;
    sqOpen(full, static_cast<int>(full.size()), kWordRecordWrite, handle, status);
    if (status != 0) return status;
    Set_Unit_Word_Record_Handle(unit, handle);
    return 0;
  }
  int error = 0;
  const std::string temp = yv::makeSiblingTemp(host, error);
  if (temp.empty()) return error;
  switch (form) {
    case Form::Direct:
      Open_Unit_Direct(unit, temp, yv::unit_files::recordLength(unit), "UNFORMATTED", "OLD",
                       "READWRITE", " ", error);
      break;
    case Form::Sequential:
      Open_Unit_Checked(unit, temp, "UNFORMATTED", "REPLACE", "READWRITE", " ", error);
      break;
    case Form::Formatted:
      Open_Unit_Checked(unit, temp, "FORMATTED", "REPLACE", "READWRITE", " ", error);
      break;
  }
  if (error != 0) {
    // Only the temporary file goes; the file under the final name has not been touched yet.
    yv::discardTemp(temp);
    // Falls back on the open's own error, so a failure can never be returned as 0.
    return Unit_Io_Status != 0 ? Unit_Io_Status : error;
  }
  // Registered only after the open has succeeded, so a failed open leaves no replacement pending
  // for the unit.
  yv::replaceOnClose(unit, host);
  if (form != Form::Direct) Rewind_Unit(unit);
  return 0;
}

}  // namespace

namespace yv::unit_files {
int recordLength(int unit) {
  const int u = unit < 0 ? -unit : unit;
  return u == 11 || u == 14 || u > 15 ? kLongRecord : kShortRecord;
}
}  // namespace yv::unit_files

// The signs act as switches and the magnitudes are the real unit and kind. A positive kind prompts
// for the name; a positive unit allows the question before an existing file is replaced. The
// result starts as 1, so each early return means not opened, and each must pop the macro state
// pushed here.
void Open_Unit_File(int unit, std::string& name, int kind, int& result) {
  const int U = unit < 0 ? -unit : unit;
  const int K = kind < 0 ? -kind : kind;
  result = 1;
  Push_Macro_State();
  const std::string given = yv::usedText(name);
  std::string working = given.empty() ? Named_File_Memory.lastWriteName : given;
  // Form and percent flag are taken before the prefix is stripped, because the stripped name no
  // longer shows them.
  const Form form = formOf(working, K, true);
  const bool percent = working.rfind("%", 0) == 0;
  working = withoutPercent(working);
  std::string full;
  // Runs again only when a prompted user declines to replace the file; the prompt then offers the
  // same name once more.
  for (;;) {
    std::string field = yv::fixedField(working, kNameChars);
    if (kind > 0) {
      int length = 0;
      Full_File_Name(field, length, K);
      std::string answer(kNameChars, ' ');
      int cancel = 0;
      Prompt_File_Name(1, kSaveMessage, yv::usedText(field), answer, K, length, cancel);
      if (cancel != 0) {
        Pop_Macro_State();
        return;
      }
      field = answer;
    }
    std::string n = yv::usedText(field);
    // A leading "_" or "-" stands for the alternate folder and "*" for the install folder, and the
    // sign itself is dropped: "_A.TXT" becomes the alternate folder plus "A.TXT". Other names
    // without drive or root go to the work folder.
    if (!n.empty() && (n[0] == '_' || n[0] == '-'))
      n = yv::names::alternateFolder() + n.substr(1);
    else if (!n.empty() && n[0] == '*')
      n = yv::names::installFolder() + n.substr(1);
    else if (!hasDriveOrRoot(n))
      n = yv::names::workFolder() + n;
    full = n;
    // Stored without its percent prefix, so a later call with a blank name gets its form from the
    // kind alone.
    Named_File_Memory.lastWriteName = working;
    // Unit 0 asks for the completed name only: nothing is closed, tested or created.
    if (U == 0) break;
    Close_Any_Unit(U, 0);
    int exists = 0, opened = 0;
    File_Exists(full, exists);
    File_Is_Open(full, opened);
    if (exists == 1 && opened == 0) {
      if (questionsToUser() && unit > 0) {
        Show_Message_Text(kShowName, full, static_cast<int>(full.size()));
        if (Ask_Yes_No(kAskReplace, 1) != 1) {
          // Without a prompt there is no other name to ask for, so the call ends with result 1,
          // though the name may already hold the full path.
          if (kind > 0) continue;
          if (K != 0 && !percent) putName(name, full);
          Pop_Macro_State();
          return;
        }
      }
      // The existing file stays until its replacement is complete.
    } else if (exists == 0) {
      if (questionsToUser() && unit > 0 && kind > 0 && Ask_Yes_No(kAskCreate, 1) != 1) {
        Pop_Macro_State();
        return;
      }
    }
    // For these two kinds in formatted form only the name is settled. The caller gets result 0
    // with no file opened on the unit.
    if (form == Form::Formatted && (K == kDxfKind || K == kDwgKind)) break;
    const int status = createBeside(U, full, form);
    if (status != 0) {
      int reported = 0;
      Report_Open_Error(reported, status, given.empty() ? full : given);
      Pop_Macro_State();
      return;
    }
    break;
  }
  result = 0;
  // A name given with a percent prefix is left as passed, so the prefix is still there for the
  // next call.
  if (K != 0 && !percent) putName(name, full);
  Pop_Macro_State();
}

// Works in three stages: an optional prompt when the kind is positive, an ordered list of
// candidate paths, and the opening of the first one that exists. The name is put into upper case
// in the caller's string even when nothing is found. The sign of the unit matters only for names
// starting with "*".
void Open_Named_File(int unit, std::string& name, int kind, int& result) {
  const int U = unit < 0 ? -unit : unit;
  const int K = kind < 0 ? -kind : kind;
  result = 1;
  if (name.size() < static_cast<std::size_t>(kNameChars)) name.resize(kNameChars, ' ');
  name = yv::upperCase(name);
  // The toolboxes stay as they are while the file is asked for and opened.
  const Hiding_Locked locked;
  Push_Macro_State();
  bool cancelled = false;
  std::string found;
  std::string working = withoutPercent(yv::usedText(name));
  // Taken from the name as passed, so a prefix typed at the prompt does not change the form.
  const Form form = formOf(yv::usedText(name), K, false);
  if (!yv::usedText(name).empty()) {
    if (kind > 0) {
      std::string field = yv::fixedField(working, kNameChars);
      int length = 0;
      Full_File_Name(field, length, K);
      std::string answer(kNameChars, ' ');
      int cancel = 0;
      Prompt_File_Name(0, kReadMessage, yv::usedText(field), answer, K, length, cancel);
      if (cancel != 0) {
        cancelled = true;
      } else {
        putName(name, yv::upperCase(yv::usedText(answer)));
        // The answer may carry a percent prefix of its own, which has to go before the folder
        // prefix is expanded.
        std::string w = yv::fixedField(withoutPercent(yv::usedText(name)), kNameChars);
        Expand_Folder_Prefix(w);
        working = yv::usedText(w);
      }
    }
    if (!cancelled) {
      // The unit is released before the search, so its earlier file is closed even if no candidate
      // is found.
      if (U != 0) Close_Any_Unit(U, 0);
      std::vector<std::string> candidates;
      const std::string store = File_Name_Folders.currentStore;
      const std::string work = yv::names::workFolder(), inst = yv::names::installFolder();
      const std::string alt = yv::names::alternateFolder(), ini = yv::names::iniFilesFolder();
      auto add = [&](const std::string& folder, const std::string& rest) {
        // An empty folder is left out; otherwise the bare name would be tested against the current
        // directory.
        if (!folder.empty()) candidates.push_back(folder + rest);
      };
      // The order decides which of several files with the same name wins: the store's folder
      // first, the folder of the ini files last.
      auto relative = [&](const std::string& r) {
        add(store, r);
        add(work, r);
        add(alt, r);
        add(inst, r);
        add(ini, r);
      };
      const std::string uw = yv::upperCase(working);
      if (!working.empty() && working[0] == '*') {
        const std::string r = working.substr(1);
        // A unit of 0 or above tries the install folder before the work folder; a negative one
        // takes the general order, led by the store's folder.
        if (unit >= 0) {
          add(inst, r);
          add(work, r);
          add(inst, r);
          add(ini, r);
        } else {
          relative(r);
        }
      } else if (!working.empty() && working[0] == '_') {
        // The underscore is first taken as part of the file name; only the last candidate drops it
        // and looks in the alternate folder.
        add(work, working);
        add(alt, working);
        add(inst, working);
        add(alt, working.substr(1));
      } else if (!hasDriveOrRoot(working)) {
        relative(working);
      } else {
        candidates.push_back(working);
        // A full path below the work or install folder is also tried elsewhere: with work folder
        // "C:\W\", the name "C:\W\A.DTA" leads to "A.DTA" in each known folder. The first folder
        // that matches, ignoring case, ends the loop.
        for (const std::string& f : {work, inst}) {
          if (!f.empty() && uw.rfind(yv::upperCase(f), 0) == 0) {
            relative(working.substr(f.size()));
            break;
          }
        }
      }
      constexpr std::size_t kMaxTests = 12;
      if (candidates.size() > kMaxTests) candidates.resize(kMaxTests);
      for (const auto& c : candidates) {
        int exists = 0;
        File_Exists(c, exists);
        if (exists == 1) {
          found = c;
          break;
        }
      }
    }
  }
  if (!found.empty()) {
    // Remembered as soon as the file is found; a failed open below does not take it back.
    Named_File_Memory.lastFound = found;
    Named_File_Memory.lastOpened = found;
    std::string s(kNameChars, ' ');
    Short_Path_Name(s, found);
    if (K == 1)
      Named_File_Memory.storeShort = yv::usedText(s);
    else if (K >= 7 && K <= 30)
      Named_File_Memory.otherShort = yv::usedText(s);
    int error = 0, reported = 0;
    // With unit 0 or a name-only kind the error stays 0, so finding the file is enough for result
    // 0.
    if (U != 0 && !(form == Form::Formatted && (K == kDxfKind || K == kDwgKind))) {
      if (form == Form::Direct) {
        Open_Old_Direct(U, found, yv::unit_files::recordLength(U), error, reported);
      } else if (form == Form::Sequential && wordRecordForm(U)) {
        int handle = 0, status = 0;
        // A file that does not open in word-record form is tried again as a plain unformatted one.
        sqOpen(found, static_cast<int>(found.size()), kWordRecordRead, handle, status);
        if (status == 0)
          Set_Unit_Word_Record_Handle(U, handle);
        else
          Open_Old_Sequential(U, found, error, reported);
      } else if (form == Form::Sequential) {
        Open_Old_Sequential(U, found, error, reported);
      } else {
        Open_Old_Text(U, found, error, reported);
      }
      // Direct files have no position to rewind, and a unit with a word-record handle is read
      // through that handle.
      if (error == 0 && form != Form::Direct && Unit_Word_Record_Handle(U) == 0) Rewind_Unit(U);
    }
    if (error == 0) {
      putName(name, found);
      result = 0;
    }
  }
  // Only kind 0 gets a not-found message here; with other kinds the caller has to act on the
  // result.
  if (K == 0 && result != 0) {
    Show_Message_Text(kNameMessage, yv::usedText(name),
                      static_cast<int>(yv::usedText(name).size()));
    Show_Message(kNotFoundMessage);
  }
  if (cancelled && (K == 39 || K == 5)) result = -1;
  Pop_Macro_State();
}

// The close is the step that puts a finished file under its final name, so callers must check this
// result before relying on the file.
void Close_Unit_File(int unit, const std::string& name, int& result) {
  int error = 0;
  Close_Unit(unit < 0 ? -unit : unit, error);
  result = error != 0 ? 1 : 0;
  if (error == 0) return;
  // EIO stands in when the unit left no status, so the reason is looked up for a nonzero code.
  const int status = Unit_Io_Status != 0 ? Unit_Io_Status : EIO;
  yv::store::showFileFailure(yv::store::kIoErrorMessage, yv::usedText(name),
                             yv::store::failureReason(status));
}

// Answering no gives opened 0 and result 0, while a negative answer gives result 1. After yes,
// opened stays 1 even if the open fails, so both values must be read.
void Ask_Open_File(int& opened, std::string& name, int& result) {
  opened = 0;
  result = 0;
  const int answer = Ask_Yes_No(kAskWriteFile, 1);
  if (answer < 0) {
    result = 1;
    return;
  }
  if (answer == 0) return;
  opened = 1;
  constexpr int kTextKind = 5;
  Open_Unit_File(yv::unit_files::kReportUnit, name, kTextKind, result);
  if (result != 0) Close_Unit(yv::unit_files::kReportUnit);
}

// The value 9 is the orderly end, with no stop message, key wait or failure exit code. A negative
// n shows message -n, so -815 shows 815; above 1 the stop line is prompted; 0 and 1 show the stop
// message alone.
void Stop_Program(int n) {
  if (n >= 0) Open_Message_Window();
  if (n != 9) {
    if (n < 0)
      Show_Message(-n);
    else if (n > 1)
      Prompt_Message(kStopLine);
    Show_Message(kStopMessage);
    int key = 0;
    Pause_For_Key(key);
    // Every stop but the orderly one ends a failed run: its exit code says so.
    yv::setCloseDownExitCode(yv::kExitFatalStop);
  }
  Close_Down_Core();
  mainCloseDown();
}

// Goes to mainCloseDown without the Close_Down_Core call that Stop_Program makes first.
void Stop_With_Number(int number) {
  Open_Message_Window();
  Show_Message(number);
  Show_Message(kStopMessage);
  int key = 0;
  Pause_For_Key(key);
  yv::setCloseDownExitCode(yv::kExitFatalStop);
  mainCloseDown();
}

// Here the number is an I/O status placed in a fixed message, not the number of a message.
void Stop_After_Read_Error(int status) {
  constexpr int kStatusMessage = 1352;
  Open_Message_Window();
  Show_Message_Int(kStatusMessage, status);
  Show_Message(kStopMessage);
  int key = 0;
  Pause_For_Key(key);
  yv::setCloseDownExitCode(yv::kExitFatalStop);
  mainCloseDown();
}
