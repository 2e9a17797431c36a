// The entry of the DXF export: the output name, the settings, the kit
// drawing and the run, and the state every export, also a failed one,
// leaves as it found it (DXFTextOnly, the current drawing name, the
// message format). No DWG is written: a DWG request is written as DXF.
#include <string>

#include "base/box_styles.h"
#include "base/fixed_text.h"
#include "base/system_hooks.h"
#include "base/units.h"
#include "console/macro_state.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/numbering.h"
#include "database/unit_files.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_driver.h"
#include "exchange/export_driver_names.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/model_transform.h"
#include "files/drawing_counts_keep.h"
#include "files/drawing_names.h"
#include "links/drawing_name_slots.h"
#include "shell/cursor_services.h"
#include "shell/engine_start.h"
#include "shell/text_slots.h"

namespace {

namespace en = yv::export_name;
constexpr int kKeepNameSlot4 = 31, kRestoreNameSlot4 = 32;
constexpr int kFinishedMessage = 2441;
constexpr int kNoCurrentTransform = -99;
constexpr int kCancelled = -1, kNoMemory = 2;
constexpr int kNameChars = 256;
constexpr const char* kDwgCaption = "DWG";

// DWG cannot be written: a box where the user may be asked, else a line.
void sayDwgIsWrittenAsDxf(int mode) {
  if (mode >= 0 && yv::macroWord(yv::kMacroPlaying) == 0) {
    yv::above::showBox(yv::usedText(yv::messageText(en::kDwgNotice)), kDwgCaption,
                       yv::box::Ok | yv::box::IconInformation);
  } else {
    Prompt_Message(en::kDwgNotice);
  }
}

// The name chosen and checked (unit 4 only checks it: the kit writes the
// file beside it and renames it); false when the user cancelled or the
// name was refused.
bool chooseName(int format, int mode, int savedTextOnly, std::string& name) {
  en::Request r;
  r.format = format;
  r.mode = mode;
  r.fileName = Current_Drawing_Names.fileName.str();
  r.storeName = Current_Drawing_Names.nameInStore.str();
  r.dxfDefault = Export_Default_Names.dxf.str();
  r.dwgDefault = Export_Default_Names.dwg.str();
  r.generateDxf = Misc_Options.GenerateDXF;
  r.wdxfdwg = Misc_Options.WDXFDWG;
  const en::Choice c = en::chooseOutputName(r);
  if (c.noDialog != 0) wdwg_set_no_dialog(1);
  if (c.textOnlyBack != 0) Misc_Options.DXFTextOnly = savedTextOnly;
  name = yv::fixedField(c.name, kNameChars);
  int result = 0;
  Open_Unit_File(c.unit, name, c.kind, result);
  if (result != 0) return false;
  name = yv::usedText(name);
  // A DWG request keeps its name as the DWG name, a DXF request as the DXF one.
  (format != 0 ? Export_Default_Names.dwg : Export_Default_Names.dxf).set(name);
  return true;
}

void runOnNewDrawing(const std::string& name) {
  Set_Text_Slot(1, name, static_cast<int>(name.size()));
  int status = 0;
  wdwg_new_drawing(status);
  if (status != 0) return;
  Dxf_Output_State.running = 1;
  Dxf_Import_State.translating = 1;
  Reset_Model_Transform(kNoCurrentTransform);
  int run = 0;
  Dxf_Export_Run(run);
  Dxf_Exchange_State.referenceWalk = 0;
  Dxf_Output_State.running = 0;
  Show_All_Class_Usage();
  Set_Wait_Cursor(0);
  if (run == 0) Put_Dxf_Message(kFinishedMessage);
  Keep_Drawing_Counts(0);
}

}  // namespace

void Write_Dxf_Dwg(int& format, int& mode) {
  Keep_Drawing_Name(kKeepNameSlot4);
  wdwg_set_no_dialog(0);
  const int savedTextOnly = Misc_Options.DXFTextOnly;
  const int savedFormatWord = Dwg_Input;
  Misc_Options.DXFTextOnly = 0;
  if (format != 0) sayDwgIsWrittenAsDxf(mode);
  std::string name;
  if (chooseName(format, mode, savedTextOnly, name)) {
    // Written as DXF whatever was asked: the messages say "DXF".
    Dwg_Input = 0;
    dwg_set_dxf_flag(-1);
    int status = 0;
    Prepare_Export(status);
    if (status != kCancelled && status != kNoMemory) runOnNewDrawing(name);
  }
  Dxf_Import_State.translating = 0;
  wdwg_set_no_dialog(0);
  Misc_Options.DXFTextOnly = savedTextOnly;
  Dwg_Input = savedFormatWord;
  Close_Unit(en::kUnit);
  Keep_Drawing_Name(kRestoreNameSlot4);
}
