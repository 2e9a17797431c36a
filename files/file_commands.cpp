// The File menu's dispatcher: each item handed to its handler, every
// command begun and ended the same way. Open and save are in their own
// files; the items whose handlers belong to other parts of the program
// reach them here.
#include "files/file_commands.h"

#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/pending.h"
#include "commands/command_end.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "database/store_directory.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "database/text_file_display.h"
#include "files/alternate_directory.h"
#include "files/backup_commands.h"
#include "files/drawing_load.h"
#include "files/drawing_mark.h"
#include "files/file_group.h"
#include "files/work_files.h"
#include "gui/command_path.h"
#include "shell/text_slots.h"
#include "kirn/kirn_running.h"
#include "links/command_start.h"
#include "links/hot_link_command.h"
#include "links/link_drawing_open.h"
#include "links/link_history.h"

namespace yv {
FileCommandCall& lastFileCommand() {
  static FileCommandCall call;
  return call;
}
YV_ENGINE_RESET_HOOK([] { lastFileCommand() = FileCommandCall{}; });
}  // namespace yv

namespace {

using namespace yv::file_group;

std::string g_commandLineTarget;  // offered by the command line, "" none
int g_saves = 0;                  // sub-drawing saves in this run
// The marks set by item 4, newest last (marks nest).
std::vector<Drawing_Mark_Record> g_marks;
YV_ENGINE_RESET_HOOK([] {
  g_saves = 0;
  g_commandLineTarget.clear();
  g_marks.clear();
});

enum Item : int {
  kOpenItem = 1,
  kSaveItem = 2,
  kStoreMaintenance = 3,
  kSetMark = 4,
  kPartDf3Save = 5,
  kRemoveSinceMark = 6,
  kLinkHistory = 7,
  kCleanStore = 8,
  kAlternateDirectoryItem = 9,
  kHotLink = 10,
  kTextFileViewer = 11,
  kBackupItem = 12,
  kRetrieveItem = 13,
};
constexpr int kChooseFolder = 2;
constexpr int kOtherTypesFrom = 98;
constexpr int kFullPartSaveBase = 10;
constexpr int kReserveNumbers = 1, kRestoreNumbers = 2;

// The call in hand: (mode, item, status) as the caller gave them.
int g_call[3] = {};

void keepAskedCall(int mode, int item, int status) {
  YV_PENDING();
  auto& call = yv::lastFileCommand();
  call.group = mode;
  call.item = item;
  call.subItem = status;
  ++call.calls;
}

// Item 3: presets 11 and 13 swap, 1, 3 and 4 delete entries.
void storeMaintenance() {
  int sub = 0, variant = 0;
  yvTakeMenuOption(sub, variant);
  struct Row {
    int preset;
    bool swap;
    int directory;
  };
  constexpr Row kRows[] = {
      {11, true, 2}, {13, true, 1}, {1, false, 2}, {3, false, 1}, {4, false, 0}};
  for (const Row& r : kRows) {
    if (r.preset != sub) continue;
    if (r.swap)
      Swap_Store_Entries(r.directory);
    else
      Delete_Store_Entries(r.directory);
  }
}

// Item 5: the drawing as a .DF3 part file in the full layout.
void savePartFileFull(int entryStatus, int& status) {
  if (writingOff()) {
    Show_Message(kWritingOff);
    return;
  }
  if (!savePartFile(kDf3Kind, entryStatus + kFullPartSaveBase, status)) {
    // A refused name continues as a save.
    saveItem(entryStatus, status, g_saves);
  }
}

// Item 4 sets a mark: what is added after it is numbered above it; item 6
// removes every entity added since the newest mark.
void setMark() {
  Save_Drawing_Counts(0);
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  g_marks.push_back(mark);
  Reserve_New_Numbers(kReserveNumbers);
}

void removeSinceMark() {
  if (g_marks.empty()) return;  // no mark: nothing to remove
  Reserve_New_Numbers(kRestoreNumbers);
  Remove_Entities_Since_Mark(g_marks.back());
  g_marks.pop_back();
  Show_All_Class_Usage();
}

// Item 11: the text-file viewer, repeated until cancelled.
void textFileViewer() {
  constexpr int kIntro = 1183, kKindsList = 1722, kKindsItems = 7, kKindsTitle = 2177;
  constexpr int kNamePrompt = 778;
  constexpr int kKinds[kKindsItems] = {9, 4, 5, 7, 19, 0, 0};
  static std::string viewName = "TXT.TXT";
  for (;;) {
    Show_Message(kIntro);
    int choice = 0, kind = 0;
    Choose_Option(choice, kKindsList, kKindsItems, kind, kKindsTitle);
    if (kind >= kCancelledFrom || choice < 1 || choice > kKindsItems) return;
    const int fileKind = kKinds[choice - 1];
    std::string name = viewName;
    if (fileKind == 0) {
      std::string answer(256, ' ');
      int cancelled = 0;
      Ask_Text(kNamePrompt, viewName, answer, 256, cancelled);
      if (cancelled != 0) return;
      name = std::string(yv::trimmedRight(answer));
      viewName = name;
    } else if (const std::size_t dot = name.find('.'); dot != std::string::npos) {
      name.resize(dot);
    }
    int status = 0;
    Show_Text_File(1, name, fileKind, status);
  }
}

}  // namespace

namespace yv::file_group {

bool writingOff() { return yv::store::miscSetting("NOWRITEPROFILE", 0) != 0; }

bool choiceListOn() { return yv::store::miscSetting("ZK4F", 0) != 0; }

bool offersChoiceList(int preset) {
  return preset > 4 && choiceListOn() && Is_Slideshow_Running() == 0 && Is_Recorder_Open() == 0;
}

bool chooseFromList(int title, int& s, int& status) {
  int choice = 0, kind = 0;
  Choose_Option(choice, kChoiceListFirst, kChoiceListItems, kind, title);
  if (kind >= kCancelledFrom || choice < 1 || choice > kChoiceListItems) {
    status = kind >= kCancelledFrom ? kind : kCancelledFrom;
    return false;
  }
  s = choice;
  return true;
}

bool choiceBuilt(int choice, bool save) {
  switch (choice) {
    case kModified:
    case kSubDrawingChoice:
    case kComposedChoice:
    case kPartDf2:
    case kPartDf3:
    case kModelOutput:
    case kNothing: return true;
    case kDxf: return true;  // import and export
    case kDwg: return true;  // the import converts; a save writes DXF
    case kXyz: return !save;
    default: return false;
  }
}

void keepAsked() { keepAskedCall(g_call[0], g_call[1], g_call[2]); }

void keepAsked(int preset, int variant) {
  yvPutMenuOption(preset, variant);
  keepAsked();
}

void sayNotAvailable(int choice, bool save) {
  const std::string item(yv::trimmedRight(yv::messageText(kChoiceListFirst + choice)));
  const std::string text = std::string(save ? "File > Save As > " : "File > Open > ") + item +
                           ": this command is not available yet.";
  Put_Message_Line(text, static_cast<int>(text.size()));
}

}  // namespace yv::file_group

namespace yv {
void offerCommandLineDrawing(const std::string& target) { g_commandLineTarget = target; }
}  // namespace yv

bool File_Command_Group_Built(int item, int status) {
  switch (item) {
    case kOpenItem:
    case kSaveItem: {
      if (item == kSaveItem && status == 2) return true;  // Save Overwrite
      int s = 0, variant = 0;
      yvTakeMenuOption(s, variant);
      yvPutMenuOption(s, variant);
      if (offersChoiceList(s)) return true;
      if (item == kOpenItem && s == kCurrentStorePreset) return true;
      return s >= 1 && choiceBuilt(s - 1, item == kSaveItem);
    }
    case kSetMark:
    case kPartDf3Save:
    case kRemoveSinceMark:
    case kBackupItem:
    case kRetrieveItem:
    case kTextFileViewer:
    case kStoreMaintenance:
    case kCleanStore:
    case kAlternateDirectoryItem:
    case kLinkHistory:
    case kHotLink: return true;
    default: return false;  // their handlers are not part of the program yet
  }
}

void File_Command_Group(int& modeIn, int& itemIn, int& status) {
  const int mode = modeIn < 0 ? -modeIn : modeIn;
  int item = itemIn < 0 ? -itemIn : itemIn;
  if (mode > kOtherTypesFrom) {
    // Files of other types named on the command line: a program file runs
    // its program (the user is asked first); the others are left alone.
    Run_Program_File(yv::textSlot(1));
    return;
  }
  if (!g_commandLineTarget.empty() && !Kirn_Is_Running()) {
    // The drawing store named on the command line, once a run: the user
    // picks its drawing as for a link to "$ANY".
    const std::string target = g_commandLineTarget;
    g_commandLineTarget.clear();
    Open_Link_Drawing(target, status, Link_Origin::user);
    return;
  }
  if (item < kOpenItem || item > kRetrieveItem) item = kOpenItem;
  const int entryStatus = status;
  g_call[0] = modeIn;
  g_call[1] = itemIn;
  g_call[2] = entryStatus;
  if (item == kAlternateDirectoryItem && entryStatus == kChooseFolder) {
    int st = 0;
    Set_Alternate_Directory_Item(st);
    return;
  }
  if (item == kBackupItem) {
    if (!yv::load::drawingHoldsEntities()) {
      Prompt_Message(kEmptyDrawing);
      return;
    }
    if (writingOff()) {
      Show_Message(kWritingOff);
      return;
    }
    int picture = 1;
    Backup_Command(status, g_saves, picture);
    Set_Journal_Switch(0);
    return;
  }
  if (item == kRetrieveItem) {
    Retrieve_Backup(itemIn, status);
    return;
  }
  int code = 0;
  Begin_Command(code);
  Load_Parameters load;
  switch (item) {
    case kOpenItem: openItem(status, load); break;
    case kSaveItem: saveItem(entryStatus, status, g_saves); break;
    case kStoreMaintenance: storeMaintenance(); break;
    case kSetMark: setMark(); break;
    case kPartDf3Save: savePartFileFull(entryStatus, status); break;
    case kRemoveSinceMark: removeSinceMark(); break;
    case kLinkHistory: Link_History_Step(entryStatus); break;
    case kCleanStore: CLEANFIL(); break;
    case kAlternateDirectoryItem: List_Store(); break;
    case kHotLink: Hot_Link_Mode(status); break;
    case kTextFileViewer: textFileViewer(); break;
    default: break;
  }
  End_Entity_Command();
  yv::load::clearAsked();
  Store_Names.fileCommandDone = 1;
}

void File_Command_Group(int mode, int item, int& status) {
  void (*const byReference)(int&, int&, int&) = File_Command_Group;
  byReference(mode, item, status);
}
