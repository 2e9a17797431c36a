// Kirn_Drawing_File: a program loads, saves or reads the settings of a
// drawing by name, or reads a coordinate file, without the questions the
// File menu asks for the names it gives.
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "files/drawing_title.h"
#include "files/work_files.h"
#include "graphics/data_file_lookup.h"
#include "kirn/kirn_file_builtins.h"
#include "symbols/merge_drawing.h"

namespace {

using yv::kirn::kFileDone;
using yv::kirn::kFileFailed;

constexpr int kChooseForReading = 0, kChooseForWriting = 1;
constexpr int kNamedRead = 1;  // a coordinate file named, without questions
constexpr int kReadStoreKind = 2, kWriteStoreKind = 1;
constexpr int kWholeSave = 1;
constexpr int kNewStoreQuiet = 0;  // a new store's header, no access code asked
constexpr int kStoreExisting = 1, kStoreCreate = 2;
constexpr int kReadSubDrawing = 2;

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The 32-character drawing name as the eight words the store looks up.
void nameWords(const std::string& name, int (&words)[yv::store::kNameWords]) {
  const std::string field = yv::fixedField(trimmed(name), yv::store::kNameChars);
  for (int i = 0; i < yv::store::kNameWords; ++i)
    words[i] =
        yv::store::textWord(std::string_view(field).substr(static_cast<std::size_t>(4 * i), 4));
}

// Looks the drawing up in the store (opening it); the reader then stands
// at its chain. The lookup's status.
int findEntry(const std::string& store, const std::string& drawing) {
  int words[yv::store::kNameWords];
  nameWords(drawing, words);
  int first = 0, status = 0;
  Find_Store_Entry(yv::fixedField(trimmed(store), yv::store::kPathChars), words, first, status);
  if (status == 0 && first <= 0) status = kFileFailed;
  if (status != 0) return status;
  Set_Store_Record(first);
  std::string found;
  for (int w : words) found += yv::store::wordText(w);
  Store_Directory_State.drawingName = yv::fixedField(trimmed(found), yv::store::kNameChars);
  return 0;
}

bool fileExists(const std::string& name) {
  std::string field = yv::fixedField(trimmed(name), 256);
  int code = 0;
  ufexsa(field, code);
  return code != kDataFileMissing;
}

// Step 1 of a load or settings read with the store given: the store named
// as the one last read, found, opened and, with the drawing name, the
// entry located. 0 or the failing status.
int openGivenStore(const std::string& store, const std::string& drawing, bool nameGiven,
                   bool& located) {
  located = false;
  Set_Last_Store_Name(kReadStoreKind, yv::fixedField(trimmed(store), yv::store::kPathChars));
  if (!fileExists(store)) return kFileFailed;
  if (nameGiven) {
    const int status = findEntry(store, drawing);
    located = status == 0;
    return status;
  }
  int status = 0;
  Store_File_State.writeIntent = 0;
  Open_Store(yv::fixedField(trimmed(store), yv::store::kPathChars), kStoreExisting, status);
  return status;
}

// The store and entry of a load or settings read; load mode out. 0 or the
// failing status.
int locateForReading(const std::string& store, const std::string& drawing, bool storeGiven,
                     bool nameGiven, int& loadMode) {
  if (storeGiven) {
    bool located = false;
    const int status = openGivenStore(store, drawing, nameGiven, located);
    loadMode = located ? yv::load::kLocated : yv::load::kOpenStore;
    return status;
  }
  if (nameGiven) {
    int status = 0;
    Choose_Store_File(kChooseForReading, status);
    if (status != 0) return status;
    loadMode = yv::load::kLocated;
    return findEntry(yv::store::currentStorePath(), drawing);
  }
  loadMode = yv::load::kChooseStore;
  return 0;
}

int load(const std::string& store, std::string& drawing, bool storeGiven, bool nameGiven) {
  int loadMode = 0;
  int status = locateForReading(store, drawing, storeGiven, nameGiven, loadMode);
  if (status != 0) {
    if (yv::store::storeOpen()) Close_Store(0);
    return status;
  }
  if (loadMode == yv::load::kLocated) {
    // The entry located names the drawing, as a chosen one does.
    const std::string path = yv::store::currentStorePath();
    Current_Drawing_Names.fileName.set(path);
    Current_Drawing_Names.storePath.set(path);
    Current_Drawing_Names.nameInStore.set(trimmed(Store_Directory_State.drawingName));
  }
  int selection = 0, view = 1, opt1 = 0, opt2 = 0;
  double sx = 1, sy = 1, sz = 1, ox = 0, oy = 0, oz = 0, a1 = 0, a2 = 0, a3 = 0;
  Load_Drawing(selection, loadMode, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, view, opt2);
  if (yv::store::storeOpen()) Close_Store(0);
  drawing =
      yv::fixedField(trimmed(Current_Drawing_Names.nameInStore.view()), yv::store::kNameChars);
  return status;
}

// The store given for a save: named as the one last written, created as a
// new empty store when it is not there, else opened to be written.
int openStoreForSaving(const std::string& store) {
  const std::string field = yv::fixedField(trimmed(store), yv::store::kPathChars);
  Set_Last_Store_Name(kWriteStoreKind, field);
  int status = 0;
  Store_File_State.writeIntent = 1;
  if (!fileExists(store)) {
    Init_New_Store(kNewStoreQuiet);
    Open_Store(field, kStoreCreate, status);
  } else {
    Open_Store(field, kStoreExisting, status);
  }
  return status;
}

int save(std::string& store, const std::string& drawing, bool storeGiven, bool nameGiven) {
  int overwrite = yv::save::kAskStore;
  if (storeGiven) {
    const int status = openStoreForSaving(store);
    if (status != 0) return status;
    overwrite = nameGiven ? yv::save::kSameEntry : yv::save::kKeepStore;
  } else if (nameGiven) {
    int status = 0;
    Choose_Store_File(kChooseForWriting, status);
    if (status != 0) return status;
    overwrite = yv::save::kSameEntry;
  }
  // The save takes the name to save under from the drawing's own name.
  if (nameGiven) Current_Drawing_Names.nameInStore.set(trimmed(drawing));
  int mode = kWholeSave, err = 0;
  Save_Drawing(mode, overwrite, err);
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  std::string last;
  Last_Store_Name(kWriteStoreKind, last);
  store = yv::fixedField(trimmed(last), yv::store::kPathChars);
  return err;
}

// The settings block of an entry into the empty drawing: the merge's
// settings-only read of the located entry.
int readSettings(const std::string& store, const std::string& drawing, bool storeGiven,
                 bool nameGiven) {
  int loadMode = 0;
  int status = locateForReading(store, drawing, storeGiven, nameGiven, loadMode);
  if (status == 0 && loadMode != yv::load::kLocated) {
    if (loadMode == yv::load::kChooseStore) Choose_Store_File(kChooseForReading, status);
    int first = 0;
    std::string name(yv::store::kNameChars, ' ');
    if (status == 0) Store_Directory(first, kReadSubDrawing, name, 1);
    if (status == 0 && first <= 0) status = kFileFailed;
    if (status == 0) Set_Store_Record(first);
  }
  if (status == 0) {
    Set_Store_Word_Pos(yv::store::kReadStart);
    int mode = yv::merge::kSettingsOnly, recordFlag = 0, skip = 0, penMap = 0, keep = 0;
    double sx = 1, sy = 1, sz = 1, dx = 0, dy = 0, dz = 0, a1 = 0, a2 = 0, a3 = 0, factor = 1;
    Merge_Drawing_File(mode, recordFlag, sx, sy, sz, dx, dy, dz, a1, a2, a3, factor, skip, penMap,
                       keep);
    if (recordFlag == yv::merge::kFailed) status = kFileFailed;
  }
  if (yv::store::storeOpen()) Close_Store(0);
  return status;
}

}  // namespace

void Kirn_Drawing_File(int& mode, int& direction, std::string& store, std::string& drawing,
                       int& status, int& storeGiven, int& nameGiven) {
  const bool haveStore = storeGiven != 0, haveName = nameGiven != 0;
  if (mode == yv::kirn::kCoordinateFileMode) {
    std::string name = trimmed(store);
    int err = 0;
    Read_Hidden_Line_File(kNamedRead, name, err);
    status = err == 0 ? kFileDone : kFileFailed;
    return;
  }
  if (mode == yv::kirn::kDrawingMode) {
    status = direction != 0 ? load(store, drawing, haveStore, haveName)
                            : save(store, drawing, haveStore, haveName);
    Update_Drawing_Title(trimmed(Current_Drawing_Names.fileName.view()));
    Update_Status_Line();
  } else if (direction != 0) {
    status = readSettings(store, drawing, haveStore, haveName);
  } else {
    status = kFileDone;
  }
  // A store routine that failed on the way fails the whole call.
  if (Store_Io_Error != 0) status = kFileFailed;
}
