// The import's entry: the file choice, the passes (external references
// first, then the main file), the restart on item 210 and the end report.
#include <string>

#include "base/tracing.h"
#include "database/journal.h"
#include "database/numbering.h"
#include "display/menu_view_commands.h"
#include "exchange/image_entities.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_file_choice.h"
#include "exchange/dxf_import.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_steps.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_file.h"
#include "exchange/import_names.h"
#include "exchange/import_session.h"
#include "exchange/import_state.h"
#include "exchange/xref_list.h"
#include "exchange/dxf_viewports.h"
#include "geometry/clocks.h"
#include "graphics/progress_switch.h"
#include "graphics/small_services.h"

namespace {

namespace st = yv::dxf_status;
namespace opt = yv::dxf_option;

constexpr int kDefaultInteraction = 128, kQuietInteraction = 4;
constexpr const char* kPartialDrawing =
    "The drawing holds only what was read before the stop; no store is written.";
constexpr int kReadErrorMessage = 2421;

// The journal stays suspended, and Dxf_Translating set, for the whole call.
class Import_Running {
 public:
  Import_Running() : journalOff_(Journal.off) {
    Journal.off = 1;
    Dxf_Import_State.translating = 1;
    Import_Running_Flag = 1;
    Dxf_Import_State.finished = 0;
  }
  Import_Running(const Import_Running&) = delete;
  Import_Running& operator=(const Import_Running&) = delete;
  ~Import_Running() {
    Dxf_Import_State.translating = 0;
    Import_Running_Flag = 0;
    Journal.off = journalOff_;
  }

 private:
  int journalOff_;
};

void traceEnd() {
  const auto seconds = (Dxf_Import_State.endTime - Dxf_Import_State.startTime) / 100;
  trcPrintf("Time taken (seconds): %lld\n", static_cast<long long>(seconds));
  trcPrintf("End YVRDXF\n");
}

}  // namespace

namespace yv {
bool dxfTakeRestart(int& options) {
  // A second request would repeat the import without end.
  if (Dxf_Import_State.restarted != 0) return false;
  // Once: the file kept, the conversion forced, the readers told that the
  // ACIS entities are now to be exploded, and no options dialog again.
  options |= opt::kForceConversion | opt::kNameGiven;
  Dxf_Import_State.restarted = 1;
  Dxf_Import_State.acisSeen = 1;
  Dxf_Import_State.interactionMode = kQuietInteraction;
  return true;
}
}  // namespace yv

void YVRDXF(int& format, int& picker, int& options, int& status) {
  const Import_Running running;
  Dxf_Import_State.cancelled = 0;
  Dxf_Import_State.restarted = 0;
  Dxf_Import_State.acisSeen = 0;
  Dxf_Import_State.notTranslated.clear();
  if ((options & opt::kNameGiven) == 0) Dxf_Import_Names = Dxf_Import_Names_Record{};
  Dwg_Input = format != 0 ? 1 : 0;
  Dxf_Import_State.interactionMode =
      (options & opt::kQuietStart) != 0 ? kQuietInteraction : kDefaultInteraction;
  Dxf_Import_State.startTime = Clock_Hundredths();
  Dxf_Import_State.endTime = Dxf_Import_State.startTime;
  status = st::kDone;
  // The folder the translated external references go into; a cancelled
  // set-up imports nothing.
  int folder = 0;
  Dxf_Xref_Folder(folder);
  if (folder != 0) status = st::kCancelled;
  bool firstPass = true;
  while (status == st::kDone) {
    Dxf_Reset_State();
    std::string name;
    Dxf_Choose_File(name, picker, options, status);
    Dxf_Import_State.startTime = Clock_Hundredths();
    set_import_mode(1);
    Dxf_Set_Drawing_Off(1);
    // No file chosen: nothing is opened.
    if (firstPass && status == st::kDone) {
      Dxf_Translate_Xrefs(options, status);
      firstPass = false;
    }
    if (status != st::kDone) break;
    Dwg_Input = format != 0 ? 1 : 0;
    yv::dxfCurrentImportName() = name;
    Dxf_Import_Pass(options, status);
    if (status == st::kRestart) {
      if (yv::dxfTakeRestart(options)) {
        status = st::kDone;
        continue;
      }
      Dxf_Show_Message(kReadErrorMessage);
      status = st::kFailed;
    }
    if (Dxf_Import_State.xrefPasses > 0) {
      Dxf_Set_Drawing_Off(0);
      yv::dxfZoomExtents();
    }
    break;
  }
  Dxf_Set_Drawing_Off(0);
  rdwg_show_placed_images();
  rdwg_import_end();
  if (status == st::kCancelled) {
    Dxf_Import_Names.storeName.clear();  // a stopped import writes no store
    if (Dxf_Import_State.cancelled != 0) dwg_text_line(kPartialDrawing);
  }
  Dxf_Import_State.endTime = Clock_Hundredths();
  Dxf_Report_End();
  Progress_Counts_On();
  Show_All_Class_Usage();
  traceEnd();
}

void Dxf_Translate_Xrefs(int& options, int& status) {
  rdwg_clear_temps();
  Dxf_Open_File(options, status);
  // Each external reference the pre-scan found is translated in a pass of
  // its own, before the main file.
  while (status == st::kDone && Dxf_Import_State.xrefPending != 0) {
    // A DWG reference passes through the converter; Dxf_Next_Xref sets 0
    // for a DXF one, which is read as it is.
    Dwg_Input = 1;
    int result = 0;
    Dxf_Next_Xref(result);
    if (Dxf_Import_State.xrefPendingCount <= 1) {
      int none = 0;
      Dxf_Set_Xref_Pending(none);
    }
    if (result == st::kNothingMore) break;
    Dxf_Import_State.xrefTranslating = 1;
    ++Dxf_Import_State.xrefPasses;
    int passOptions = 0;
    Dxf_Import_Pass(passOptions, status);
    while (status == st::kRestart) {
      passOptions = opt::kForceConversion;
      Dxf_Import_Pass(passOptions, status);
    }
  }
  Dxf_Import_State.xrefTranslating = 0;
}

void Dxf_Open_File(int& options, int& status) {
  Dxf_Import_State.keptOpen = 0;
  int opened = 0;
  Dxf_Open_Drawing_File(options, opened);
  if (opened != 0) {
    status = st::kFailed;
    return;
  }
  // The pre-scan lists and examines the file's external references; with
  // none the file stays open for the main pass.
  int count = 0, scan = 0;
  rdwg_scan_xrefs(count, scan);
  // The references found wait for their passes, which run first.
  if (count != 0 && scan == 0) Dxf_Set_Xref_Pending(count);
  if (count != 0 || scan != 0) {
    Dxf_Close_File();
    return;
  }
  Dxf_Import_State.keptOpen = 1;
}

void Dxf_Reset_State() {
  Dxf_Import_State_Record& s = Dxf_Import_State;
  s.xrefCount = 0;
  s.xrefNames.clear();
  s.xrefUnlisted = 0;
  s.workName.clear();
  s.layoutCount = 0;
  s.currentLayout = 0;
  s.viewportCount = 0;
  s.layoutMode = 0;
  s.layerSets = 0;
  Dxf_Viewport_Table = {};
  s.xrefTranslating = 0;
  s.xrefPasses = 0;
  s.xrefPending = 0;
  s.xrefPendingCount = 0;
  s.scaleWord = 1.0;
  s.drawingNameFlag = 1;
}
