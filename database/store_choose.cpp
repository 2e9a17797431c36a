// Choosing the store file, and finding a sub-drawing in a store by name or
// by its first record.
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <string>

#include "base/units.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/file_name_forms.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "symbols/symbol_services.h"
#include "base/fixed_text.h"

using namespace yv::store;

namespace {

// Settles which store is open and which sub-drawing in it is current. One path asks for a file
// name, completes it, checks or creates the file and opens it; the others open a given path when
// needed and look up an entry in the store's index by name or by first record. They leave their
// result in shared state: the current entry in Store_Directory_State and the record to read next
// in S.currentRecord. Remembered names and folders change at Refsym_Level 0 alone, so stores
// opened for nested symbols do not replace the user's choice.
auto& S = Store_File_State;

std::string lastChosen = std::string(kNameChars, ' ');  // the sub-drawing "$ANY" stands for

void rememberStoreFolder(const std::string& path) {
  std::string p = yv::usedText(path), folder;
  // The folder keeps its separator: "C:\DWG\PLAN" gives "C:\DWG\". A name without a separator
  // gives an empty folder.
  const auto cut = p.find_last_of("\\/:");
  folder = cut == std::string::npos ? std::string{} : p.substr(0, cut + 1);
  for (char& c : folder) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto same = [&](const std::string& f) {
    std::string u = f;
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u == folder;
  };
  // The install and work folders are stored as blank, as is a missing folder. The comparison
  // ignores case because both sides are in capitals.
  File_Name_Folders.currentStore =
      folder.empty() || same(yv::names::installFolder()) || same(yv::names::workFolder())
          ? std::string{}
          : folder;
}

}  // namespace

void Choose_Store_File(int mode, int& status) {
  constexpr int kAskFile = 1061, kNoteRefused = 104, kAskCreate = 747, kAskWriteInto = 745;
  Close_Option_Panel();
  // Mode 1 gives kind 1, mode 0 kind 2 and mode -1 kind 3; mode -2 gives 4, cut to 3. Reading is
  // tested on the uncut value, so modes 0 and -2 read while -1 does not, though -1 and -2 share a
  // remembered name.
  int kind = 2 - mode;
  if (kind < 1) kind = 1;
  if (kind > 3) kind = 3;
  const bool reading = (2 - mode) == 2 || (2 - mode) == 4;
  Push_Macro_State();
  status = 0;
  // Each continue asks again; the loop is left on cancel or after a successful open, and both ways
  // reach Pop_Macro_State, which balances the push above.
  for (;;) {
    std::string def(kPathChars, ' ');
    Last_Store_Name(kind, def);
    // One character more than a store name may have, so that a longer
    // answer is seen (and refused) instead of being cut to another name.
    constexpr std::size_t kSeenChars = kPathChars + 1;
    std::string answer(kSeenChars, ' ');
    std::string lastRead(kPathChars, ' ');
    Last_Read_Store_Name(lastRead);
    if (Store_Names.reuseLastRead != 0 && Store_Names.fileCommandDone != 0 &&
        !yv::usedText(lastRead).empty()) {
      answer = lastRead;
      // Cleared at once, so that if this name fails the next round prompts instead of trying it
      // again for ever.
      Store_Names.reuseLastRead = 0;
    } else {
      int length = 0, cancel = 0;
      Prompt_File_Name(mode == 1 ? 1 : 0, kAskFile, yv::usedText(def), answer,
                       yv::names::kStoreKind, length, cancel);
      if (cancel != 0) {
        status = 1;
        break;
      }
    }
    std::string a = yv::usedText(answer);
    if (mode < 0 && a == "NOTE") {
      Prompt_Message(kNoteRefused);
      continue;
    }
    std::string name = yv::fixedField(a, kSeenChars);
    int length = 0;
    Expand_Folder_Prefix(name);
    {
      std::string n = yv::usedText(name);
      const auto slash = n.find_last_of("\\/");
      const std::string tail = slash == std::string::npos ? n : n.substr(slash + 1);
      // The dot is sought after the last separator, so one in a folder name does not count as a
      // file extension.
      if (tail.find('.') == std::string::npos) Full_File_Name(name, length, yv::names::kStoreKind);
    }
    if (yv::usedText(name).size() > static_cast<std::size_t>(kPathChars)) {
      showFileFailure(kOpenFailedMessage, yv::usedText(name), std::strerror(ENAMETOOLONG));
      continue;
    }
    int openMode = 1;
    if (reading) {
      int exists = 0;
      File_Exists(yv::usedText(name), exists);
      if (exists == 0) continue;
      // The intent is set before Open_Store is called, on both branches.
      S.writeIntent = 0;
    } else {
      int located = 0;
      Locate_File(name, located);
      S.writeIntent = mode == 1 ? 1 : 0;
      // The value 1 leads to the offer to create the store, which is then opened with mode 2.
      if (located == 1) {
        if (Ask_Yes_No(kAskCreate, 1) != 1) continue;
        Init_New_Store(1);
        // Otherwise the user confirms writing into the file found, except while a slideshow or the
        // recorder is running, when this question is skipped.
        openMode = 2;
      } else if (Is_Slideshow_Running() == 0 && Is_Recorder_Open() == 0) {
        Show_Message_Text(kPathMessage, yv::usedText(name),
                          static_cast<int>(yv::usedText(name).size()));
        if (Ask_Yes_No(kAskWriteInto, 1) != 1) continue;
      }
    }
    int st = 0;
    Open_Store(name, openMode, st);
    if (st != 0) continue;
    // Reached after a successful open, so a name that failed is not remembered.
    if (Refsym_Level() == 0) {
      Set_Last_Store_Name(kind, name);
      Set_Data_File_Name(yv::usedText(name), 9);
      rememberStoreFolder(name);
    }
    break;
  }
  Pop_Macro_State();
}

// On success first is the entry's first record. Failure gives status 1, while backing out of the
// directory list gives status 0 with first 0, so callers must test both.
void Find_Store_Entry(const std::string& pathIn, int* nameWords, int& first, int& status) {
  constexpr int kNoSuchEntry = 1378;
  status = 0;
  first = 0;
  std::string path = pathIn;
  path.erase(0, path.find_first_not_of(' ') == std::string::npos ? path.size()
                                                                 : path.find_first_not_of(' '));
  // An open store is used again if it is the same path and was not opened with write intent;
  // otherwise it is opened anew for reading.
  if (!storeOpen() || yv::usedText(path) != currentStorePath() || S.writeIntent != 0) {
    S.writeIntent = 0;
    int st = 0;
    Open_Store(yv::fixedField(yv::usedText(path), kPathChars), 1, st);
    if (st != 0) {
      Show_Message_Text(kOpenFailedMessage, yv::usedText(path),
                        static_cast<int>(yv::usedText(path).size()));
      Store_Names.current.assign(kPathChars, ' ');
      status = 1;
      return;
    }
  }
  if (Refsym_Level() == 0) {
    Set_Last_Store_Name(kKindRead, path);
    rememberStoreFolder(path);
  }
  std::string name;
  for (int k = 0; k < kNameWords; ++k) name += wordText(nameWords[k]);
  int entry = 0;
  // An earlier pick replaces "$ANY" here, so the list is shown when nothing has been picked yet.
  if (yv::usedText(name) == "$ANY" && !yv::usedText(lastChosen).empty()) name = lastChosen;
  if (name.rfind("$_$_", 0) == 0) {
    // The entry number is read from the three characters at offset 5: "$_$_x012" gives 12. Text
    // that is no number gives 0 and is refused by the range test below.
    entry = std::atoi(name.substr(5, 3).c_str());
  } else if (yv::usedText(name) == "$ANY") {
    std::string picked(kNameChars, ' ');
    int f = 0;
    Store_Directory(f, 2, picked, 1);
    if (f == 0) {
      Close_Store(0);
      return;
    }
    lastChosen = picked;
    // The picked name goes back into the caller's words, so the caller no longer holds "$ANY".
    for (int k = 0; k < kNameWords; ++k)
      nameWords[k] = textWord(picked.substr(static_cast<std::size_t>(4 * k), 4));
    entry = Store_Directory_State.currentEntry;
  } else {
    for (int e = 1; e <= S.highestEntry && entry == 0; ++e) {
      // Entries whose first record is zero or negative are passed over, so they cannot hide a live
      // entry of the same name.
      if (Store_Index.at(kRowFirstRecordSub, e) <= 0) continue;
      std::string en(kNameChars, ' ');
      Get_Entry_Name(e, en, yv::store::kSubDirectory);
      if (yv::usedText(en) == yv::usedText(name)) entry = e;
    }
  }
  // Checks the number whichever way it was found. The range tests come first because they guard
  // the index access.
  if (entry < 1 || entry > kEntries || Store_Index.at(kRowFirstRecordSub, entry) <= 0) {
    Show_Message_Text(kNoSuchEntry, yv::usedText(name),
                      static_cast<int>(yv::usedText(name).size()));
    Show_Message_Text(kPathMessage, yv::usedText(path),
                      static_cast<int>(yv::usedText(path).size()));
    Store_Names.current.assign(kPathChars, ' ');
    status = 1;
    return;
  }
  Store_Directory_State.currentEntry = entry;
  if (Refsym_Level() == 0) Store_Directory_State.currentEntryKept = entry;
  first = Store_Index.at(kRowFirstRecordSub, entry);
  S.currentRecord = first;
  S.entryCode = yv::store::kEntryCodeFactor + entry;
}

void Select_Store_Entry_By_Record(const std::string& path, int first, int& status) {
  status = 0;
  // Unlike the search by name, this accepts a store already open with write intent.
  if (!storeOpen() || yv::usedText(path) != currentStorePath()) {
    S.writeIntent = 0;
    Open_Store(yv::fixedField(yv::usedText(path), kPathChars), 1, status);
    if (status != 0) return;
  }
  // When no entry starts at this record, the current entry stays as it was; the record below is
  // set all the same, so reading can start there.
  for (int e = 1; e <= S.highestEntry; ++e) {
    if (Store_Index.at(kRowFirstRecordSub, e) == first) {
      Store_Directory_State.currentEntry = e;
      break;
    }
  }
  if (Refsym_Level() == 0) {
    Store_Directory_State.currentEntryKept = Store_Directory_State.currentEntry;
    Set_Last_Store_Name(kKindRead, path);
  }
  S.currentRecord = first;
}
