// What follows a store cleaning: the parts library and the thumbnails
// brought in line with the new entry numbers, or every sub-drawing of the
// new store reloaded (and exported in batch export mode) and saved back;
// then the report.
#include <string>

#include "attributes/macro_programs.h"
#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/clear_drawing.h"
#include "database/parts_files.h"
#include "database/store_directory.h"
#include "database/store_maintenance.h"
#include "database/store_open.h"
#include "database/thumbnails.h"
#include "exchange/dxf_export.h"
#include "exchange/export_folder.h"
#include "files/display_group_state.h"
#include "files/file_commands.h"
#include "links/drawing_name_slots.h"
#include "links/link_drawing_open.h"
#include "shell/engine_start.h"

using namespace yv::store;

namespace {

constexpr int kOptionsTitle = 3416;
constexpr int kOptionLabels[kCleanOptions] = {3412, 3413, 3414, 3416, 3408};
constexpr int kSourceSlot = 1, kTargetSlot = 2;
constexpr int kSaveItem = 2, kSaveOverwrite = 2, kFileGroup = 1;

bool batchMode() { return Misc_Options.WDXFDWG >= 1; }

void showText(int message, const std::string& text) {
  Show_Message_Text(message, text, static_cast<int>(text.size()));
}

// The store's companion file of that extension (".PTA", ".TTA").
std::string companionOf(const std::string& store, const char* extension) {
  const std::string s = yv::usedText(store);
  const auto dot = s.find_last_of('.');
  const auto slash = s.find_last_of('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? s.substr(0, dot) : s) + extension;
}

// The live sub-drawings of the target, each reopened, treated as the
// options say and saved back into the target.
void reloadEach(const std::string& target, const int* flags) {
  std::string names[kEntries + 1];
  int live = 0;
  Store_File_State.writeIntent = 0;
  int st = 0;
  Open_Store(yv::fixedField(target, kPathChars), 1, st);
  if (st != 0) return;
  for (int e = 1; e <= kEntries; ++e) {
    if (Store_Index.at(kRowFirstRecordSub, e) < 1) continue;
    std::string n(kNameChars, ' ');
    Get_Entry_Name(e, n, kSubDirectory);
    names[++live] = yv::usedText(n);
  }
  Close_Store(-1);
  // The link target is the store's path without its extension, "|" and
  // the entry's name.
  const std::string stem = target.size() > 4 ? target.substr(0, target.size() - 4) : target;
  bool firstMacro = true;
  // The saves back go into the entries the drawings came from without the
  // Save Overwrite questions.
  Store_Cleaning_State.reloading = 1;
  for (int i = 1; i <= live; ++i) {
    // The one before was saved back: it goes, so that each opens alone.
    Clear_Drawing(yv::clear::kFull);
    int opened = 0;
    Open_Link_Drawing(stem + "|" + names[i], opened, Link_Origin::user);
    if (opened != 0) continue;  // skipped: it does not open
    if (flags[kShowEach] != 0) Redraw_Zoom_Extents();
    if (batchMode()) Export_Sub_Drawing(target, names[i]);
    if (flags[kRunMacro] != 0) {
      Run_Macro_File(0, firstMacro ? std::string() : std::string("MACROCOM.MEX"), 0);
      firstMacro = false;
    }
    if (flags[kChooseMacro] != 0) Run_Macro_File(0, std::string(), 0);
    if (flags[kRunKirn] != 0) Run_Kirn_Program(0);
    int status = kSaveOverwrite;
    File_Command_Group(kFileGroup, kSaveItem, status);
  }
  Store_Cleaning_State.reloading = 0;
}

void report(const std::string& target, bool library, bool thumbnails) {
  Open_Message_Window();
  showText(kReportTarget, target);
  if (library)
    showText(kReportLibrary, companionOf(target, ".PTA"));
  else
    Show_Message(kReportNoLibrary);
  if (thumbnails)
    showText(kReportThumbnails, companionOf(target, ".TTA"));
  else
    Show_Message(kReportNoThumbnails);
  Show_Message(kReportLine);
  Show_Message(kReportEnd1);
  Show_Message(kReportEnd2);
  Show_Messages_And_Wait();
}

}  // namespace

void After_Clean_Store(const std::string& sourceIn, const std::string& targetIn, const int* order,
                       int count, int sorted) {
  const std::string source = yv::usedText(sourceIn), target = yv::usedText(targetIn);
  auto& c = Store_Cleaning_State;
  c.nameSlots[kSourceSlot - 1] = source;
  c.nameSlots[kTargetSlot - 1] = target;
  int flags[kCleanOptions] = {};
  for (;;) {
    Open_Message_Window();
    Show_Message(kCleaningTitle);
    Show_Message(kCleaningLine);
    Prompt_Message(kPleaseWait);
    const int answer = batchMode() ? 1 : Ask_Yes_No(kCleanNowQuestion, 1);
    if (answer < 0) {
      // Only the companions follow the new entry numbers.
      int libraryStatus = 0, thumbnails = 0;
      Clean_PTA(source, target, order, count, sorted, libraryStatus);
      Clean_Thumbnails(source, target, order, count, sorted, thumbnails);
      report(target, libraryStatus == 1, thumbnails == 1);
      return;
    }
    if (answer == 1 && !batchMode()) {
      int status = 0;
      Ask_Clean_Options(flags, status);
      if (status < 0) continue;
    }
    break;
  }
  // The reopened sub-drawings take their parts from the new store's
  // library and the saves write them back there: without the library
  // cleaned first, every entry would come back without its parts.
  int libraryStatus = 0;
  Clean_PTA(source, target, order, count, sorted, libraryStatus);
  reloadEach(target, flags);
  report(target, libraryStatus == 1, true);
}

void Ask_Clean_Options(int* flags, int& status) {
  constexpr int kCheckBox = 1;
  int kinds[kCleanOptions];
  double values[kCleanOptions];
  std::string texts[kCleanOptions];
  const double ranges[2 * kCleanOptions] = {};
  for (int i = 0; i < kCleanOptions; ++i) {
    kinds[i] = kCheckBox;
    values[i] = flags[i] != 0 ? 1 : 0;
  }
  int result = 0;
  Option_Dialog(kOptionsTitle, kCleanOptions, kinds, kOptionLabels, values, texts, 1, ranges,
                result);
  status = result < 0 ? -1 : 0;
  if (status == 0)
    for (int i = 0; i < kCleanOptions; ++i) flags[i] = values[i] != 0 ? 1 : 0;
}

void Export_Sub_Drawing(const std::string& store, const std::string& /*name*/) {
  // The export names its file after the current drawing file: the store.
  constexpr int kKeepName = 51, kRestoreName = 50;
  Keep_Drawing_Name(kKeepName);
  Set_Data_File_Name(yv::usedText(store), 9);
  const int generate = Misc_Options.GenerateDXF, textOnly = Misc_Options.DXFTextOnly;
  Misc_Options.GenerateDXF = 0;
  Misc_Options.DXFTextOnly = 0;
  const bool dwg = Misc_Options.WDXFDWG >= 2;
  if (dwg) {
    // DWG files go into a folder named after the store, beside it.
    const std::string path = yv::usedText(store);
    const std::string folder =
        path.size() >= 4 && path[path.size() - 4] == '.' ? path.substr(0, path.size() - 4) : path;
    int status = 0;
    Make_Export_Folder(folder, static_cast<int>(folder.size()), status);
    if (status != 0) {
      showText(kFolderNotMade, folder);
      Keep_Drawing_Name(kRestoreName);
      Misc_Options.GenerateDXF = generate;
      Misc_Options.DXFTextOnly = textOnly;
      return;
    }
  }
  int format = dwg ? 1 : 0, mode = -1;
  Write_Dxf_Dwg(format, mode);
  Misc_Options.GenerateDXF = generate;
  Misc_Options.DXFTextOnly = textOnly;
  Keep_Drawing_Name(kRestoreName);
}
