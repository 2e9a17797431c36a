#include "files/drawing_load.h"

#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/drawing_parts.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "files/drawing_chain.h"
#include "files/drawing_mark.h"
#include "files/drawing_names.h"
#include "files/link_history.h"
#include "links/bitmap_symbols.h"
#include "shell/presentation_settings.h"
#include "files/reference_drawing_read.h"
#include "files/scratch_work_file.h"
#include "solids/motion_records.h"
#include "symbols/merge_drawing.h"

namespace {

using namespace yv::load;
using yv::drawing::Drawing_Place;

constexpr int kChooseForReading = 0;
constexpr int kReadSubDrawing = 2;  // the sub-drawings directory, read
constexpr int kReadStart = 999;
constexpr int kKeepJournalOut = -1;
static_assert(kTrialSelection == yv::merge::kQuiet);
constexpr int kFitExtents = -3;
constexpr int kNameChars = 32;

struct Load_State {
  int pendingNotice = 0;
  int drawingLoaded = 0;
  int mergeFlag = 0;  // the user agreed to add to the drawing
  int asked = 0;      // ... in this command: the question is not asked again
};
Load_State g_state;
YV_ENGINE_RESET_HOOK([] { g_state = Load_State{}; });

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

bool referenceMode(int mode) { return mode >= kFirstReference && mode <= kLastReference; }

// The store and entry to read: the store chosen (mode 0) or open, the entry
// picked in its sub-drawings directory, selected by number, or the one the
// caller located; the chain's first record set. False when the user gave
// none.
bool chooseEntry(int mode, Drawing_Place& source) {
  if (mode == kChooseStore) {
    int st = 0;
    Choose_Store_File(kChooseForReading, st);
    if (st != 0) return false;
  }
  int first = Store_File_State.currentRecord;
  std::string entryName = trimmed(Current_Drawing_Names.nameInStore.view());
  if (mode == kChooseStore || mode == kOpenStore) {
    std::string name(kNameChars, ' ');
    Store_Directory(first, kReadSubDrawing, name, 1);
    if (first <= 0) {
      Close_Store(0);
      return false;
    }
    entryName = trimmed(name);
  } else if (mode == kEntryByNumber) {
    entryName = trimmed(Store_Directory_State.drawingName);
  }
  if (first <= 0) return false;
  Set_Store_Record(first);
  source = {yv::store::currentStorePath(), entryName, true};
  return true;
}

// Opens the store of a source given by its path and sets the reader at the
// chain of the entry of its name; false when either is not there.
bool openSource(const Drawing_Place& source) {
  constexpr int kExisting = 1, kNotInteractive = 0;
  Store_File_State.writeIntent = 0;
  int st = 0;
  Open_Store(yv::fixedField(source.store, yv::store::kPathChars), kExisting, st);
  if (st != 0) return false;
  int first = 0;
  std::string name = yv::fixedField(source.entry, kNameChars);
  Store_Directory(first, kReadSubDrawing, name, kNotInteractive);
  if (first <= 0) {
    Close_Store(0);
    return false;
  }
  Set_Store_Record(first);
  return true;
}

// Reads the chain at the record set through the merge reader; false when it
// could not be read (nothing of it is kept).
bool readChain(int selection, double& sx, double& sy, double& sz, double& ox, double& oy,
               double& oz, double& a1, double& a2, double& a3, int& opt1, int& opt2) {
  // The drawing's parts come first, so that its reference symbols find them.
  if (yv::store::storeOpen()) Copy_Parts_To_Temp(0);
  Set_Store_Word_Pos(kReadStart);
  int mergeMode = selection == kKeepJournalOut ? 0 : selection;
  int recordFlag = 0, penMap = 0;
  double factor = 1.0;
  Merge_Drawing_File(mergeMode, recordFlag, sx, sy, sz, ox, oy, oz, a1, a2, a3, factor, opt1,
                     penMap, opt2);
  return recordFlag != yv::merge::kFailed;
}

// The layout of a part file's chain: the compact one as the File menu
// writes it, or the full one (its counts block opens with the version and
// holds 40 further words), which part files for reference symbols use.
bool partFileIsFull() {
  std::int32_t w[yv::store::kRecordWords + 1] = {};
  int st = 0;
  yv::store::readRecord(Store_File_State.unit, 1, w, st);
  constexpr int kMoreWordsWord = 40, kWrittenMoreWords = 40;
  constexpr int kOldestVersion = 500, kNewestVersion = 9999;
  return st == 0 && w[1] >= kOldestVersion && w[1] <= kNewestVersion &&
         w[kMoreWordsWord] == kWrittenMoreWords;
}

// Reads the part file open on the store unit (positioned at its start).
bool readPartFile(int mode, double& sx, double& sy, double& sz, double& ox, double& oy, double& oz,
                  double& a1, double& a2, double& a3, int& opt1, int& opt2) {
  if (partFileIsFull()) {
    Reset_Store_Writer(kReadStart);
    Set_Store_Record(1);
    return readChain(0, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
  }
  Reset_Store_Writer(kReadStart);
  int extents = 0, status = 0, loadMode = mode, attributes = 1;
  Read_Drawing(extents, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, loadMode, attributes);
  return status == 0;
}

// Reads the backup open on the store unit; the names of its name block
// become the drawing's names when it was not added to a drawing.
bool readBackup() {
  Reset_Store_Writer(kReadStart);
  std::string file, entry;
  yv::drawing::Full_Read_Options options;
  options.nameBlock = true;
  options.names = [&](const std::string& f, const std::string& e) {
    file = f;
    entry = e;
  };
  int status = 0;
  yv::drawing::readFullChain(status, options);
  if (status != 0) return false;
  // A backup made while no store was open carries blank names.
  if (g_state.mergeFlag == 0) {
    if (!file.empty()) Current_Drawing_Names.fileName.set(file);
    if (!entry.empty()) Current_Drawing_Names.nameInStore.set(entry);
  }
  return true;
}

bool unitSource(int mode) { return mode == kBackupFile || mode == kPartDf2 || mode == kPartDf3; }

std::string unitFileName() {
  std::string name(256, ' ');
  int error = 0;
  Unit_File_Name(Store_File_State.unit, name, error);
  return trimmed(name);
}

}  // namespace

namespace yv::load {
bool readStoreEntry(const Drawing_Place& source, int selection, double& sx, double& sy, double& sz,
                    double& ox, double& oy, double& oz, double& a1, double& a2, double& a3,
                    int& opt1, int& opt2) {
  if (!source.opened && !openSource(source)) return false;
  const bool read = yv::store::storeOpen() &&
                    readChain(selection, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
  if (!source.opened) Close_Store(0);
  return read;
}

bool readPartFileOnUnit(double& sx, double& sy, double& sz, double& ox, double& oy, double& oz,
                        double& a1, double& a2, double& a3) {
  if (partFileIsFull()) {
    Reset_Store_Writer(kReadStart);
    Set_Store_Record(1);
    return readReferenceChain(sx, sy, sz, ox, oy, oz, a1, a2, a3);
  }
  Reset_Store_Writer(kReadStart);
  int extents = 0, status = 0, loadMode = kPartDf3, attributes = 1;
  Read_Drawing(extents, status, sx, sy, sz, ox, oy, oz, a1, a2, a3, loadMode, attributes);
  return status == 0;
}

bool askToAddToDrawing() {
  if (!drawingHoldsEntities()) return true;
  g_state.mergeFlag = 1;
  if (g_state.asked != 0) return true;
  Show_Message(kNotEmptyNotice);
  if (Ask_Yes_No(kMergeQuestion, 0) != 1) return false;
  g_state.asked = 1;
  return true;
}
void clearAsked() { g_state.asked = 0; }
int mergeFlagSet() { return g_state.mergeFlag; }

bool drawingHoldsEntities() {
  for (int cls = 1; cls <= kClassCount; ++cls)
    if (Drawing_Counts.inUse(cls) > 0) return true;
  return false;
}
void setPendingNotice() { g_state.pendingNotice = 1; }
void setDrawingLoaded(int loaded) { g_state.drawingLoaded = loaded; }
}  // namespace yv::load

void Load_Drawing(int& selection, int& mode, int& status, double& sx, double& sy, double& sz,
                  double& ox, double& oy, double& oz, double& a1, double& a2, double& a3, int& opt1,
                  int& view, int& opt2) {
  status = kNotLoaded;
  g_state.mergeFlag = 0;
  // A reference symbol's drawing: read from the source its instance opened,
  // drawn, and kept only for selection -1.
  if (referenceMode(std::abs(mode))) {
    yv::load::readReferenceDrawing(selection, status, sx, sy, sz, ox, oy, oz, a1, a2, a3);
    return;
  }
  if (!referenceMode(mode)) {
    if (!askToAddToDrawing()) return;
    if (g_state.mergeFlag != 0) view = 0;  // added to the drawing: the current view stays
  }
  const Current_Drawing_Names_Record names = Current_Drawing_Names;
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  const int journalWas = Journal.off;
  if (selection == kKeepJournalOut) Journal.off = 1;
  const bool fromUnit = unitSource(mode);
  std::string source;
  bool read = false;
  if (fromUnit) {
    source = unitFileName();
    if (mode == kBackupFile)
      read = readBackup();
    else
      read = readPartFile(mode, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
  } else {
    Drawing_Place entry;
    if (!chooseEntry(mode, entry)) {
      Journal.off = journalWas;
      g_state.mergeFlag = 0;
      return;  // no store or no entry given
    }
    // The entry chosen or selected names the drawing, unless it is added
    // to a drawing.
    const bool named = mode == kChooseStore || mode == kOpenStore || mode == kEntryByNumber;
    if (named && g_state.mergeFlag == 0) {
      Current_Drawing_Names.nameInStore.set(entry.entry);
      Current_Drawing_Names.fileName.set(entry.store);
      Current_Drawing_Names.storePath.set(entry.store);
    }
    source = entry.store + "|" + entry.entry;
    read = readStoreEntry(entry, selection, sx, sy, sz, ox, oy, oz, a1, a2, a3, opt1, opt2);
    Close_Store(0);
  }
  Journal.off = journalWas;
  if (!read) {
    // Whatever the reader kept of a chain it gave up on goes again.
    Remove_Entities_Since_Mark(mark);
    Show_All_Class_Usage();
    // One message: the file and entry, and what is wrong with them.
    const std::string said = source + ": " + yv::store::chainFaultText();
    Show_Message_Text(kUnreadable, said, static_cast<int>(said.size()));
    Current_Drawing_Names = names;
    g_state.mergeFlag = 0;
    return;
  }
  status = kLoaded;
  // A part file is no drawing of a store: the history of visited drawings
  // stays as it was.
  if (mode != kPartDf2 && mode != kPartDf3) {
    Record_Visited_Drawing(std::string(Current_Drawing_Names.fileName.view()));
    // The entry takes the header links carried from the pages before it.
    Restore_Header_Links();
  }
  Apply_Drawing_View(1, view);
  // The pictures are kept at the drawing's scale as it was read.
  Show_Loaded_Bitmap_Pictures();
  Redraw_Picture();
  Update_Status_Line();
  Init_Scratch_Work_File();
  Store_History_Layer_View();
  g_state.mergeFlag = 0;
  Motion_Load_Hook();
}

void Apply_Drawing_View(int direction, int flag) {
  if (flag == 0 || direction != 1) return;
  int code = kFitExtents, zoomFlag = 0;
  Zoom_Command(code, zoomFlag);
}

void Show_Pending_Load_Notice() {
  if (g_state.pendingNotice == 0) return;
  Show_Message(kPendingNotice);
  g_state.pendingNotice = 0;
}

int Is_Drawing_Loaded() { return g_state.drawingLoaded; }
