#pragma once
// The store maintenance commands of the File menu's options: cleaning a
// drawing store into a new, compact store (with its parts library and
// thumbnails brought in line), compacting a symbol file, removing entries
// and exchanging two entries of a directory.
#include <span>
#include <string>

#include "database/store_file.h"

namespace yv::store {
// Message numbers of the cleaning and of the entry commands.
inline constexpr int kCopyFromChoice = 2264, kSourceStoreQuestion = 1058;
inline constexpr int kSourceSymbolQuestion = 1059, kTargetQuestion = 950;
inline constexpr int kBlankNameMessage = 126, kCleanAnotherQuestion = 807;
inline constexpr int kSortSubLabel = 1624, kSortDrawingsLabel = 1625;
inline constexpr int kCleaningTitle = 3409, kCleaningLine = 3410, kPleaseWait = 3411;
inline constexpr int kCleanNowQuestion = 3415;
inline constexpr int kReportTarget = 3364, kReportLibrary = 3365, kReportThumbnails = 3366;
inline constexpr int kReportLine = 3363, kReportEnd1 = 3367, kReportEnd2 = 3368;
inline constexpr int kReportNoLibrary = 3369, kReportNoThumbnails = 3370;
inline constexpr int kFolderNotMade = 2481;  // "Cannot create the folder:"
// The default target name of a cleaning, before its extension.
inline constexpr const char* kCleanTargetStem = "CLEANFIL";
// The unit of the store being written by a cleaning.
inline constexpr int kCleanTargetUnit = 13;
// The per-sub-drawing options of the form after a cleaning.
inline constexpr int kCleanOptions = 5;
enum Clean_Option : int { kShowEach = 0, kRunMacro, kChooseMacro, kRunKirn, kFifthOption };

// The 18 index rows of one entry of a directory (1 sub-drawings, 2
// drawings): first record, 8 name words, read and write codes, both dates,
// 3 project words and 2 author words.
inline constexpr int kEntryRows = 18;
std::span<const int, kEntryRows> entryRows(int directory);

// Copies the live chains of both directories of source into a new store
// target (sorted by name where asked), without questions: 0 done, 1 the
// source did not open (or its access code was refused), 2 an I/O failure or
// a broken chain (message 107 "(In DRFLCL)"; the target is not written).
// order/count: the old entry numbers of directory 1 in their new order.
int cleanStoreInto(const std::string& source, const std::string& target, bool sortSub,
                   bool sortDrawings, int* order, int& count);
}  // namespace yv::store

// The cleaning's working state: the renumbering of directory 1 and the
// name slots that keep the source and target names between passes.
struct Store_Cleaning_State_Record {
  int order[yv::store::kEntries + 1] = {};
  int count = 0;
  int sorted = 0;
  std::string nameSlots[4];
  std::string lastTarget;  // the store the last cleaning wrote
  int reloading = 0;       // 1 while each cleaned sub-drawing is reopened and saved back
};
extern Store_Cleaning_State_Record Store_Cleaning_State;

// What a KIRN program hands to the removal of modes 111 and 112: the store
// and the sub-drawing's name; status out 0 done (or found), 1 not found, 2
// refused (its access code) or the store did not open.
struct Kirn_Entry_Request_Record {
  std::string store;
  std::string entry;
  int status = 0;
};
extern Kirn_Entry_Request_Record Kirn_Entry_Request;

// The clean-files command.
void CLEANFIL();
// Cleans one store into a new one (asks whether to sort outside batch mode).
void DRFLCL(const std::string& source, const std::string& target);
// Writes a compacted copy of a symbol file: every symbol's words one after
// another from word 97 on, in the form the source is stored in (messages 545
// and 652). A source that cannot be made current writes nothing.
void Clean_Symbol_File(const std::string& source, const std::string& target);
// Rearranges the index columns of the given rows: the entry order[i - 1]
// becomes entry i (i = 1..count); entries count + 1 to 120 are cleared.
void Remap_Index_Columns(std::span<const int> rows, const int* order, int count);
// The questions and passes that follow a store cleaning.
void After_Clean_Store(const std::string& source, const std::string& target, const int* order,
                       int count, int sorted);
// Exports the sub-drawing in memory through the DXF/DWG export.
void Export_Sub_Drawing(const std::string& store, const std::string& name);
// direction 1 saves the current file-name field into slot (1..4), 2
// restores it from the slot.
void Name_Slot(int direction, int slot);
// Removes entries from a store: mode 2 sub-drawings, 1 drawings, 0 deletes
// a file, 111 and 112 (KIRN programs) the entry named in text slot 2 of
// the store in text slot 1.
void Delete_Store_Entries(int mode);
// Exchanges two entries of the sub-drawing (2) or drawing (1) directory.
void Swap_Store_Entries(int selector);
// The per-sub-drawing options form: flags[0..4]; status -1 cancelled.
void Ask_Clean_Options(int* flags, int& status);
