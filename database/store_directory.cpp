/*
 * Chooses, names and describes entries in the two directories of a drawing store, working on
 * Store_Index, where a column is an entry and its texts are packed four characters to a word.
 * Store_Directory carries the main path: it settles on an entry by list or by name, checks the
 * access code of an entry in use, fills in name, dates and descriptions when writing, and hands
 * back the first record of the chain. The choice is also left in Store_File_State and
 * Store_Directory_State. The smaller functions read and write single fields and serve both that
 * path and the listing.
 */
#include "database/store_directory.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "attributes/session_flags.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/unit_files.h"
#include "shell/environment_command.h"
#include "symbols/symbol_services.h"
#include "base/text_case.h"

using namespace yv::store;

YV_ENGINE_RECORD(Store_Directory_State_Record, Store_Directory_State);

namespace {

auto& S = Store_File_State;
auto& D = Store_Directory_State;

constexpr int kUnnamedWidth = 4;
// Indexed by directory number, which starts at 1, so slot 0 is a filler.
constexpr const char* kTags[3] = {"", "SUBD", "DRWG"};

int rowOf(int directory, int sub, int drw) { return directory == kDrawingDirectory ? drw : sub; }
// The sign of the word in this row is the state of the entry: above 0 in use, 0 never used, below
// 0 removed but still holding a chain that can be written again.
int firstRow(int d) { return rowOf(d, kRowFirstRecordSub, kRowFirstRecordDrw); }

// The text is padded or cut to 4 * count characters first, so a shorter text clears what the old
// one left behind. With count 3, "ABCDEF" is stored as "ABCD", "EF  " and 0, since a blank group
// is kept as 0.
void putWords(int entry, int row, int count, const std::string& text) {
  const std::string t = yv::fixedField(text, static_cast<std::size_t>(4 * count));
  for (int k = 0; k < count; ++k) {
    const std::string four = t.substr(static_cast<std::size_t>(4 * k), 4);
    Store_Index.at(row + k, entry) = four == "    " ? 0 : textWord(four);
  }
}

std::string getWords(int entry, int row, int count) {
  std::string t;
  for (int k = 0; k < count; ++k) t += wordText(Store_Index.at(row + k, entry));
  return t;
}

// Changes only blanks inside the used part; the padding at the end stays blank, so the field keeps
// its width and usedText still finds its end.
std::string replaceBlanks(std::string name) {
  const std::string u = yv::usedText(name);
  for (std::size_t i = 0; i < u.size(); ++i)
    if (name[i] == ' ') name[i] = '_';
  return name;
}

// The entry in use of the directory whose name is the given one (upper
// case), 0 when none.
int entryNamed(int d, const std::string& wanted) {
  for (int i = 1; i <= kEntries; ++i) {
    if (Store_Index.at(firstRow(d), i) <= 0) continue;
    std::string en(kNameChars, ' ');
    Get_Entry_Name(i, en, d);
    if (yv::upperCase(yv::usedText(en)) == wanted) return i;
  }
  return 0;
}

// The description form: author, project, write code and read code, the
// form's values kept for the run; false when the user cancels it.
bool askDescriptions() {
  constexpr int kFormTitle = 2270, kFirstLabel = 2291, kFields = 4, kTextKind = 5, kFieldWidth = 12;
  // Slot 0 of these arrays is unused and field i sits in slot i + 1. The call therefore passes
  // each array from slot 1, and ranges, with two values a field, from slot 2.
  const int kinds[kFields + 1] = {0, kTextKind, kTextKind, kTextKind, kTextKind};
  const int labels[kFields + 1] = {0, kFirstLabel, kFirstLabel + 1, kFirstLabel + 2,
                                   kFirstLabel + 3};
  double values[kFields + 1] = {};
  const double ranges[2 * (kFields + 1)] = {};
  std::string* fields[kFields] = {&D.author, &D.project, &D.writeCode, &D.readCode};
  constexpr int kFirstCode = 2;  // the write and read codes
  std::string texts[kFields + 1];
  // The access words are never shown: their fields start blank, and a field
  // left blank keeps the word it had.
  for (int i = 0; i < kFields; ++i)
    texts[i + 1] = yv::fixedField(i < kFirstCode ? *fields[i] : std::string(), kFieldWidth);
  int result = 0;
  Option_Dialog(kFormTitle, kFields, kinds + 1, labels + 1, values + 1, texts + 1, 1, ranges + 2,
                result);
  // Leaves before any field is copied back, so a cancelled form keeps the earlier values.
  if (result < 0) return false;
  // Each field keeps its own width.
  for (int i = 0; i < kFields; ++i) {
    const std::string typed = yv::usedText(texts[i + 1]);
    // Author and project take whatever was typed, blank included, so they can be erased; a code
    // changes only when something was typed.
    if (i < kFirstCode || !typed.empty()) yv::assignPadded(*fields[i], typed);
  }
  return true;
}

// Prints the last two digits of the word first: 240315 becomes "15/03/24". An unset date, 0 or a
// blank word, gives eight blanks so that the columns after it stay in place.
std::string dateText(int word) {
  if (word == 0 || word == textWord("    ")) return "        ";
  char t[16];
  std::snprintf(t, sizeof t, "%02d/%02d/%02d", word % 100, (word / 100) % 100,
                (word / 10000) % 100);
  return yv::fixedField(t, 8);
}

}  // namespace

namespace yv::store {

void resetDirectoryState() { Store_Directory_State = Store_Directory_State_Record{}; }

std::string listingHeading(int directory) {
  std::string h = "     DRAWING  ";
  // Overwrites four of the five leading blanks, giving " SUB-DRAWING", so the length is unchanged
  // and the later columns do not shift.
  if (directory == kSubDirectory) h.replace(1, 4, "SUB-");
  h += std::string(24, ' ') + "DATE GEN.  DATE UPD.  PROJECT   " + "    AUTHOR    PW-R  PW-W";
  return yv::fixedField(h, 96);
}

// Only the name lookup checks the range of e; the dates and texts are read with e as given, so
// pass 1 to kEntries. Whether the entry is in use is not tested either.
std::string listingLine(int d, int e) {
  std::string name(kNameChars, ' ');
  Get_Entry_Name(e, name, d);
  std::string line = "    " + name;
  line += "   " + dateText(Store_Index.at(rowOf(d, kRowCreatedSub, kRowCreatedDrw), e));
  line += "   " + dateText(Store_Index.at(rowOf(d, kRowWrittenSub, kRowWrittenDrw), e));
  line += "  " + getWords(e, rowOf(d, kRowProjectSub, kRowProjectDrw), 3);
  line += "  " + getWords(e, rowOf(d, kRowAuthorSub, kRowAuthorDrw), 2);
  // The access words are never listed, to the supervisor neither: the
  // listing is on the screen for anyone to read.
  return yv::fixedField(line, 96);
}

}  // namespace yv::store

// Widens a short string to kNameChars but never shortens one. An entry outside the range gives a
// blank name, and the entry need not be in use.
void Get_Entry_Name(int entry, std::string& name, int directory) {
  if (name.size() < static_cast<std::size_t>(kNameChars)) name.resize(kNameChars, ' ');
  if (entry < 1 || entry > kEntries) {
    yv::assignPadded(name, "");
    return;
  }
  const int row = rowOf(directory, kRowNameSub, kRowNameDrw);
  // A first word of 0 means unnamed, and a name is made from the number: entry 7 gives "$_$_0007".
  // As putWords stores blanks as 0, a name beginning with four blanks also reads back this way.
  if (Store_Index.at(row, entry) == 0) {
    char t[16];
    std::snprintf(t, sizeof t, "$_$_%0*d", kUnnamedWidth, entry);
    yv::assignPadded(name, t);
    return;
  }
  yv::assignPadded(name, getWords(entry, row, kNameWords));
}

void Set_Entry_Name(int entry, const std::string& name, int directory) {
  if (entry < 1 || entry > kEntries) return;
  putWords(entry, rowOf(directory, kRowNameSub, kRowNameDrw), kNameWords, name);
}

// Searches the sub-drawings only and gives the lowest matching entry, or -1 for a blank or unknown
// name. The wanted name is put in upper case; the stored one is compared as it stands.
void Find_Entry_By_Name(int& entry, const std::string& name) {
  entry = -1;
  const std::string n = yv::upperCase(yv::usedText(name));
  if (n.empty()) return;
  for (int e = 1; e <= kEntries; ++e) {
    if (Store_Index.at(kRowFirstRecordSub, e) <= 0) continue;
    std::string en(kNameChars, ' ');
    Get_Entry_Name(e, en, kSubDirectory);
    if (yv::usedText(en) == n) {
      entry = e;
      return;
    }
  }
}

void Pick_Store_Entry(int& entry, int directory, int& status, int /*readFlag*/, int title) {
  for (int e = 1; e <= kEntries; ++e) {
    // Entries not in use keep a blank line instead of being skipped, so that the line number in
    // the list is the entry number.
    D.listNames[e] = std::string(kNameChars, ' ');
    if (Store_Index.at(firstRow(directory), e) > 0) Get_Entry_Name(e, D.listNames[e], directory);
  }
  // An entry given on the way in is offered as the list's default.
  int choice = entry >= 1 && entry <= kEntries ? entry : 0, result = 0;
  Choose_From_List(choice, result, std::span<std::string>(D.listNames + 1, kEntries), title, 0,
                   kEntries, kNameChars);
  // The result replaces the entry passed in even when nothing was picked, so callers must look at
  // status first.
  entry = result;
  status = result >= 1 ? 1 : 0;
}

void Echo_Entry_Name(const std::string& name) { Record_Mex_Line(yv::usedText(name)); }

// Runs one loop in which an interactive refusal or cancel goes back to the list with continue.
// Without questions the body runs once, because every continue is reached only when interactive is
// set. All ways out are breaks, so the macro state pushed here is popped after the loop; a return
// inside it would skip that.
void Store_Directory(int& first, int mode, std::string& name, int interactiveIn) {
  constexpr int kTitleSub = 872, kTitleDrw = 873, kReadRefused = 151, kWriteRefused = 150;
  constexpr int kOtherName = 1400, kOverwrite = 1023, kAskOverwrite = 745, kAskSure = 735;
  constexpr int kAskName = 956, kAskNewName = 951, kChosenName = 1328;
  Close_Option_Panel();
  Push_Macro_State();
  const int a = mode < 0 ? -mode : mode;
  const bool reading = a == 2 || a == 102;
  const int d = mode < 0 ? kDrawingDirectory : kSubDirectory;
  const int fr = firstRow(d);
  int interactive = interactiveIn;
  if (name.size() < static_cast<std::size_t>(kNameChars)) name.resize(kNameChars, ' ');
  first = 0;
  // A slide show's macro names the entry: "?name" lets the user choose,
  // any other line is the name itself.
  const bool played = Is_Slideshow_Running() == 1;
  std::string echoed, offered;
  if (played) {
    std::string line;
    int end = 0, error = 0;
    Read_Mex_Line(line, end, error);
    // A line "?PLATE" turns the questions on and offers PLATE, while "PLATE" turns them off and
    // takes that entry. If the line cannot be read, name and interactive stay as the caller gave
    // them.
    if (end == 0 && error == 0) {
      const bool ask = !line.empty() && line[0] == '?';
      interactive = ask ? 1 : 0;
      yv::assignPadded(name, yv::usedText(ask ? line.substr(1) : line));
      if (ask) offered = yv::upperCase(yv::usedText(name));
    }
  }
  const bool verbose = Session_Flags.verboseMessages != 0;
  for (;;) {
    first = 0;
    std::string chosen = interactive != 0 ? std::string(kNameChars, ' ') : name;
    if (interactive != 0) {
      S.sameNameFlag = 0;
      S.rewriteFlag = 0;
    }
    const int today = todayDateWord();
    int e = 0;
    if (interactive != 0) {
      // The macro's "?name" is the entry offered first in the list.
      e = offered.empty() ? 0 : entryNamed(d, offered);
      int status = 0;
      Pick_Store_Entry(e, d, status, reading ? 1 : 0, d == kSubDirectory ? kTitleSub : kTitleDrw);
      if (status < 1) break;
    } else {
      const std::string n = yv::upperCase(yv::usedText(chosen));
      if (n.empty()) break;
      chosen = yv::fixedField(n, kNameChars);
      if (verbose) {
        const std::string line = "Sub/Drw Name " + n;
        Put_Message_Line(line, static_cast<int>(line.size()));
      }
      // An entry in use with this name wins over a free one, hence two passes; both stop once e is
      // set.
      for (int i = 1; i <= kEntries && e == 0; ++i) {
        if (Store_Index.at(fr, i) <= 0) continue;
        std::string en(kNameChars, ' ');
        Get_Entry_Name(i, en, d);
        if (yv::usedText(en) == n) e = i;
      }
      // Takes the first never-used or removed entry. A read of an unknown name lands here too and
      // ends further down with first still 0; with the directory full, e stays 0 and the loop is
      // left.
      for (int i = 1; i <= kEntries && e == 0; ++i)
        if (Store_Index.at(fr, i) <= 0) e = i;
      if (e == 0) break;
    }
    D.currentEntry = e;
    if (Refsym_Level() == 0) D.currentEntryKept = e;
    // The entry as it was, put back when the description form is cancelled:
    // a cancelled choice leaves no named entry behind.
    std::int32_t entryBefore[kRows + 1];
    for (int r = 1; r <= kRows; ++r) entryBefore[r] = Store_Index.at(r, e);
    // Kept beside the rows because naming a new entry can raise it.
    const int highestBefore = S.highestEntry;
    const bool inUse = Store_Index.at(fr, e) > 0;
    std::string entryName(kNameChars, ' ');
    Get_Entry_Name(e, entryName, d);
    if (inUse && reading) {
      // The code is checked before first is set, so a refused read returns 0.
      if (Check_Access_Code(
              wordText(Store_Index.at(rowOf(d, kRowReadCodeSub, kRowReadCodeDrw), e))) == 0) {
        Prompt_Message(kReadRefused);
        if (interactive == 0) break;
        continue;
      }
      first = Store_Index.at(fr, e);
      chosen = entryName;
    } else if (inUse) {
      Store_Index.at(rowOf(d, kRowWrittenSub, kRowWrittenDrw), e) = today;
      // Writing another sub-drawing over this entry is asked twice.
      const std::string inMemory = yv::usedText(D.drawingName);
      // True only for a sub-drawing when the one in memory has a name other than that of the entry
      // about to be overwritten.
      const bool otherDrawing =
          d == kSubDirectory && !inMemory.empty() && inMemory != yv::usedText(entryName);
      if (interactive != 0) {
        Open_Message_Window();
        if (otherDrawing)
          Show_Message_Text(kOtherName, inMemory, static_cast<int>(inMemory.size()));
      }
      Show_Message_Text(kOverwrite, yv::usedText(entryName),
                        static_cast<int>(yv::usedText(entryName).size()));
      if (interactive != 0) {
        if (Ask_Yes_No(kAskOverwrite, 1) != 1) continue;
        if (otherDrawing && Ask_Yes_No(kAskSure, 1) != 1) continue;
      }
      // Comes before the name is changed, so a refusal leaves the entry's name and chain as they
      // were.
      if (Check_Access_Code(
              wordText(Store_Index.at(rowOf(d, kRowWriteCodeSub, kRowWriteCodeDrw), e))) == 0) {
        Prompt_Message(kWriteRefused);
        if (interactive == 0) break;
        continue;
      }
      std::string newName = entryName;
      if (interactive != 0) {
        int st = 0;
        std::string answer(kNameChars, ' ');
        Ask_Text(kAskName, yv::usedText(entryName), answer, kNameChars, st);
        if (st != 0) continue;
        newName = yv::fixedField(yv::upperCase(yv::usedText(answer)), kNameChars);
      }
      // A new name makes the entry count as newly created. An unchanged one keeps the creation
      // date and sets the flag that reloads the entry's own descriptions below; without questions
      // the name is always unchanged here.
      if (yv::usedText(newName) != yv::usedText(entryName))
        Store_Index.at(rowOf(d, kRowCreatedSub, kRowCreatedDrw), e) = today;
      else
        S.sameNameFlag = 1;
      Set_Entry_Name(e, newName, d);
      chosen = newName;
      // The entry keeps its chain: writing starts again at the same first record, and rewriteFlag
      // says that records already exist.
      first = Store_Index.at(fr, e);
      S.rewriteFlag = 1;
    } else if (reading) {
      first = 0;
      break;
    } else {
      std::string newName = chosen;
      if (interactive != 0) {
        char def[40];
        std::snprintf(def, sizeof def, "%s %3d", kTags[d], e);
        int st = 0;
        std::string answer(kNameChars, ' ');
        // The suggested name is built from tag and number: sub-drawing 5 gives "SUBD   5", offered
        // as "SUBD___5".
        Ask_Text(kAskNewName, replaceBlanks(std::string(def)), answer, kNameChars, st);
        if (st != 0) continue;
        newName = yv::fixedField(yv::upperCase(yv::usedText(answer)), kNameChars);
      }
      newName = replaceBlanks(yv::fixedField(yv::usedText(newName), kNameChars));
      Set_Entry_Name(e, newName, d);
      chosen = newName;
      Store_Index.at(rowOf(d, kRowCreatedSub, kRowCreatedDrw), e) = today;
      Store_Index.at(rowOf(d, kRowWrittenSub, kRowWrittenDrw), e) = today;
      // A removed entry gets its old chain back, its word made into a plain record number again so
      // that it counts as in use. A never-used one starts at the next free record, which is only
      // read here, not moved on.
      if (Store_Index.at(fr, e) < 0) {
        first = linkedRecord(Store_Index.at(fr, e));
        Store_Index.at(fr, e) = first;
        S.rewriteFlag = 1;
      } else {
        first = S.nextFree;
        Store_Index.at(fr, e) = first;
        S.rewriteFlag = 0;
      }
      if (S.highestEntry < e) S.highestEntry = e;
    }
    if (!reading) {
      // Loads what the entry already holds, so that the form offers its author and project, and
      // codes left blank there keep their words.
      if (S.sameNameFlag == 1) {
        D.author = getWords(e, rowOf(d, kRowAuthorSub, kRowAuthorDrw), 2).substr(0, 8);
        D.project = getWords(e, rowOf(d, kRowProjectSub, kRowProjectDrw), 3);
        D.writeCode = wordText(Store_Index.at(rowOf(d, kRowWriteCodeSub, kRowWriteCodeDrw), e));
        D.readCode = wordText(Store_Index.at(rowOf(d, kRowReadCodeSub, kRowReadCodeDrw), e));
      }
      // The form appears only in an interactive call with Password_On at 1; otherwise an
      // interactive call blanks all four texts. A call without questions takes neither branch and
      // writes the values held in D.
      if (interactive != 0 && Password_On() != 1) {
        D.author.assign(8, ' ');
        D.project.assign(12, ' ');
        D.writeCode.assign(4, ' ');
        D.readCode.assign(4, ' ');
      } else if (interactive != 0 && !askDescriptions()) {
        // The rows include the first-record word, so a removed entry gets its negative word back
        // and a never-used one its 0.
        for (int r = 1; r <= kRows; ++r) Store_Index.at(r, e) = entryBefore[r];
        S.highestEntry = highestBefore;
        continue;
      }
      putWords(e, rowOf(d, kRowAuthorSub, kRowAuthorDrw), 2, D.author);
      putWords(e, rowOf(d, kRowProjectSub, kRowProjectDrw), 3, D.project);
      Remember_Access_Code(D.writeCode);
      putWords(e, rowOf(d, kRowWriteCodeSub, kRowWriteCodeDrw), 1, D.writeCode);
      if (interactive != 0) {
        Remember_Access_Code(D.readCode);
        putWords(e, rowOf(d, kRowReadCodeSub, kRowReadCodeDrw), 1, D.readCode);
      }
    }
    S.currentRecord = first;
    if (interactive != 0) yv::assignPadded(name, yv::usedText(chosen));
    // Directory and entry in one number: sub-drawing 7 is 10007, drawing 7 is 20007.
    S.entryCode = d * kEntryCodeFactor + e;
    if (first > 0 && d == kSubDirectory)
      D.drawingName = yv::fixedField(yv::usedText(chosen), kNameChars);
    echoed = yv::usedText(chosen);
    break;
  }
  Close_Option_Panel();
  Pop_Macro_State();
  if (verbose) {
    // When nothing was chosen echoed is still empty, so the name held by the caller is shown.
    const std::string shown = first > 0 ? echoed : yv::usedText(name);
    Show_Message_Text(kChosenName, shown, static_cast<int>(shown.size()));
  }
  // A recording replays the choice: a name given, or "?" and the name when
  // the user chose it during a playback (a pick of the list records itself).
  if (first > 0 && yv::macroRecordingOn() && (interactive == 0 || played))
    Echo_Entry_Name(interactive != 0 ? "?" + echoed : echoed);
}
