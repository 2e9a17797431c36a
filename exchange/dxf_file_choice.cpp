#include "exchange/dxf_file_choice.h"

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/prompt_line.h"
#include "database/unit_files.h"
#include "exchange/dwg_dialog_settings.h"
#include "exchange/dwg_messages.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_open.h"
#include "exchange/dxf_messages.h"
#include "exchange/import_file.h"
#include "exchange/import_names.h"
#include "exchange/import_slots.h"
#include "gui/dialog_hooks.h"
#include "shell/command_line_files.h"
#include "shell/text_slots.h"

namespace {

constexpr int kFileUnit = 3;
constexpr int kDxfFileKind = 21, kDwgFileKind = 31;
constexpr int kReadingFileMessage = 2681, kCannotOpenMessage = 99;
constexpr int kEmptyFirstMessage = 3181, kEmptyMessages = 3;
constexpr int kNameRoom = 256;
constexpr int kNewerThanR12 = 4;

void putSlot1(const std::string& name) {
  const std::string n = name.substr(0, kNameRoom);
  Set_Text_Slot(1, std::string(kNameRoom, ' '), kNameRoom);
  Set_Text_Slot(1, n, static_cast<int>(n.size()));
}

bool xrefsRan() { return Dxf_Import_State.xrefPending != 0 || Dxf_Import_State.xrefPasses != 0; }

}  // namespace

namespace yv {
std::string& dxfCurrentImportName() {
  return Dwg_Input != 0 ? Dxf_Import_Names.dwgName : Dxf_Import_Names.dxfName;
}
}  // namespace yv

void Dxf_Choose_File(std::string& name, int& picker, int& options, int& status) {
  status = 0;
  int kind = 1;
  std::string given;
  Take_Command_Line_File(kind, given);
  if (kind == kCommandLineDxf || kind == kCommandLineDwg) {
    options |= yv::dxf_option::kNameGiven;
    Dwg_Input = kind == kCommandLineDwg ? 1 : 0;
    yv::dxfCurrentImportName() = given;
  }
  name = yv::dxfCurrentImportName();
  if ((options & yv::dxf_option::kNameGiven) == 0) {
    if (picker != 0) {
      name = yv::pictureName();
    } else {
      name = name.substr(0, kNameRoom);
      Open_Named_File(kFileUnit, name, Dwg_Input != 0 ? kDwgFileKind : kDxfFileKind, status);
      // The kit opens the file by its path on this system.
      if (status == 0) name = yv::hostFileName(name);
    }
    if (status != 0) return;
  }
  yv::dxfCurrentImportName() = name;
  putSlot1(name);
  rdwg_note_import_path();
}

void Dxf_Open_Drawing_File(int& options, int& status) {
  status = 0;
  const std::string name = yv::dxfCurrentImportName().substr(0, kNameRoom);
  putSlot1(name);
  const int least = Dwg_Input != 0 ? yv::kLeastDwgBytes : yv::kLeastDxfBytes;
  if (fileSize(name.c_str()) < least) {
    if (!xrefsRan()) Dxf_Import_State.drawingOff = 0;
    dwg_show_lines(kEmptyMessages, kEmptyFirstMessage, 0);
    status = 1;
    return;
  }
  if (Dxf_Import_State.keptOpen == 0) {
    Dwg_Import_Paths.lastConversion = 0;
    Dxf_Check_Release(options);
    // A DWG file the converter could not turn into DXF is not opened: the
    // converter said why, and the drawing stays as it was.
    if (Dwg_Import_Paths.lastConversion < 0) {
      Prompt_Message_Text(kCannotOpenMessage, name, static_cast<int>(name.size()));
      status = 1;
      putSlot1(name);
      return;
    }
  }
  const std::string opened = yv::dxfCurrentImportName();
  Show_Message_Text(kReadingFileMessage, opened, static_cast<int>(opened.size()));
  putSlot1(opened);
  if (Dxf_Import_State.keptOpen != 0) {
    Dxf_Import_State.keptOpen = 0;
  } else {
    Dxf_Close_File();
    rwdg_open(status);
  }
  if (status != 0) {
    Prompt_Message_Text(kCannotOpenMessage, opened, static_cast<int>(opened.size()));
    status = status == 0 ? 1 : status;
  }
  putSlot1(name);
}

void Dxf_Check_Release(int& options) {
  Dwg_File_Kind = 0;
  // A DXF file of any release is read as it is; one that is a DWG file in
  // truth (it begins "AC10nn") is taken as the DWG file it is.
  if (Dwg_Input == 0 && rdwg_begins_as_dwg(yv::dxfCurrentImportName())) {
    Dxf_Import_Names.dwgName = Dxf_Import_Names.dxfName;
    Dwg_Input = 1;
  }
  if (Dwg_Input == 0) {
    Dwg_File_Kind = 1;
    return;
  }
  // A DWG file is always converted into DXF; its first six bytes name its
  // release in the message window first (the forced conversion of a
  // restart does not read them again).
  int release = kNewerThanR12;
  if ((options & yv::dxf_option::kForceConversion) == 0) Dxf_Read_Release(release);
  int status = 0;
  Dxf_Convert_Release(status);
}

void Dxf_Convert_Release(int& status) {
  putSlot1(yv::dxfCurrentImportName());
  rdwg_convert_slot_file(status);
  if (status < 0) return;
  Dwg_Input = 1;
  Dxf_Import_Names.dwgName = yv::import_slots::slotText(1);
}

void Dxf_Close_File() {
  rdwg_close();
  Dxf_Import_State.keptOpen = 0;
}

void Dxf_Read_Release(int& release) {
  release = kNewerThanR12;
  if (Dwg_Input == 0) {
    release = rdwg_dxf_release(yv::dxfCurrentImportName());
    if (release != -1) return;
    // No text header: the file is taken as a DWG file.
    Dxf_Import_Names.dwgName = Dxf_Import_Names.dxfName;
    Dwg_Input = 1;
  }
  release = rdwg_dwg_release(yv::dxfCurrentImportName());
}
