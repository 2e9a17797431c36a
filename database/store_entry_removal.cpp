// Removing entries of a drawing store, and files: each entry removed only
// when its own access code is granted.
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/parts_files.h"
#include "database/parts_records.h"
#include "database/store_directory.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "database/thumbnails.h"

using namespace yv::store;

YV_ENGINE_RECORD(Kirn_Entry_Request_Record, Kirn_Entry_Request);

namespace {

constexpr int kFileQuestion = 920, kFileOpenMessage = 105, kNotAnEntry = 198;
constexpr int kReadRefused = 151, kEntryMessage = 923, kWriteIntoQuestion = 745;
constexpr int kSureQuestion = 735, kPickSubTitle = 3635, kPickDrawingTitle = 3636;
constexpr int kKirnRemove = 111, kKirnTest = 112, kFirstKirnMode = 100;
constexpr int kDeleteUnit = 19;

// The entry's own read code (directory 1 row 19, directory 2 row 21) is
// granted: a removal needs the right to see the entry.
bool codeGranted(int entry, int directory) {
  const int row = directory == kDrawingDirectory ? kRowReadCodeDrw : kRowReadCodeSub;
  std::string code;
  Access_Word_To_Chars(code, Store_Index.at(row, entry));
  return Check_Access_Code(code) != 0;
}

// The entry's part list in the store's parts library is dropped (its
// header word 0), so that a new drawing saved into the reused entry does
// not bring back the removed one's parts. A store with no library has none.
void clearPartList(int entry) {
  constexpr int kReadOnly = 0, kForUpdate = 2;
  if (entry < 1 || entry > yv::parts::kHighestWord) return;
  std::string store = yv::fixedField(currentStorePath(), kPathChars);
  int failed = 0;
  Open_Parts_Library(store, 0, kReadOnly, failed);
  if (failed != 0) return;
  Open_Parts_Library(store, 0, kForUpdate, failed);
  if (failed != 0) return;
  Parts_Library_File.header[static_cast<std::size_t>(entry - 1)] = 0;
  yv::parts::writeLibraryHeader(failed);
}

// The chain stays for the next new entry to reuse; only a sub-drawing
// has a picture and a part list.
void removeEntry(int entry, int directory) {
  if (directory == kSubDirectory) {
    Delete_Thumbnail(entry);
    clearPartList(entry);
  }
  const int row = entryRows(directory)[0];
  Store_Index.at(row, entry) = -Store_Index.at(row, entry);
}

void deleteFile() {
  for (;;) {
    std::string answer(kPathChars, ' ');
    int status = 0;
    Ask_Text(kFileQuestion, "", answer, kPathChars, status);
    if (status != 0) return;
    const std::string name = yv::usedText(answer);
    int exists = 0;
    File_Exists(name, exists);
    if (exists == 0) continue;
    int opened = 0;
    File_Is_Open(name, opened);
    if (opened != 0) {
      Prompt_Message(kFileOpenMessage);
      return;
    }
    int error = 0;
    Open_Unit(kDeleteUnit, name, error);
    if (error == 0) Close_And_Delete_Unit(kDeleteUnit, error);
    if (error != 0) showFileFailure(kIoErrorMessage, name, failureReason(error));
    return;
  }
}

// Modes 111 and 112 of KIRN programs: the entry of the request's store.
void kirnForm(int mode) {
  auto& r = Kirn_Entry_Request;
  r.status = 2;
  Store_File_State.writeIntent = mode == kKirnRemove ? 1 : 0;
  int st = 0;
  const std::string path = yv::fixedField(yv::usedText(r.store), kPathChars);
  Open_Store(path, 1, st);
  if (st != 0) return;
  Set_Last_Store_Name(kKindWrite, path);
  int entry = 0;
  Find_Entry_By_Name(entry, r.entry);
  if (entry < 1) {
    r.status = 1;
    Close_Store(-1);
    return;
  }
  if (mode == kKirnTest) {
    r.status = 0;
    Close_Store(-1);
    return;
  }
  // A program removes nothing the user could not remove.
  if (!codeGranted(entry, kSubDirectory)) {
    Prompt_Message(kReadRefused);
    Close_Store(-1);
    return;
  }
  removeEntry(entry, kSubDirectory);
  Close_Store(1);
  r.status = Store_Io_Error == 0 ? 0 : 2;
}

}  // namespace

void Delete_Store_Entries(int mode) {
  if (mode == 0) {
    deleteFile();
    return;
  }
  if (mode == kKirnRemove || mode == kKirnTest) {
    kirnForm(mode);
    return;
  }
  int st = 0;
  Choose_Store_File(1, st);
  if (st != 0) return;
  const int directory = 3 - mode == kDrawingDirectory ? kDrawingDirectory : kSubDirectory;
  const int title = directory == kSubDirectory ? kPickSubTitle : kPickDrawingTitle;
  for (;;) {
    int entry = 0, picked = 0;
    Pick_Store_Entry(entry, directory, picked, 0, title);
    if (picked == 0) break;
    if (Store_Index.at(entryRows(directory)[0], entry) < 1) {
      Prompt_Message(kNotAnEntry);
      continue;
    }
    if (!codeGranted(entry, directory)) {
      Prompt_Message(kReadRefused);
      break;
    }
    std::string name(kNameChars, ' ');
    Get_Entry_Name(entry, name, directory);
    const std::string shown = yv::usedText(name);
    Show_Message_Text(kEntryMessage, shown, static_cast<int>(shown.size()));
    if (Ask_Yes_No(kWriteIntoQuestion, 1) != 1 || Ask_Yes_No(kSureQuestion, 1) != 1) continue;
    removeEntry(entry, directory);
    if (mode >= kFirstKirnMode) break;
  }
  Close_Store(1);
  if (mode < kFirstKirnMode + 1) {
    Close_Option_Panel();
    Select_Output_Area(1);
  }
}
