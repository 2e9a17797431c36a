// Part files (.DF2, .DF3) opened as drawings and written from the drawing:
// one record chain from record 1 of a file of 512-byte records, in the
// compact layout as the File menu writes them.
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/file_prompts.h"
#include "console/prompt_line.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/unit_files.h"
#include "files/backup_commands.h"
#include "files/drawing_load.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "files/file_group.h"
#include "graphics/core_close.h"

namespace yv::file_group {
namespace {
constexpr int kNameChars = 256;
constexpr int kStoreNameMode = 9;
constexpr int kDf2Transfer = 3, kDf3Transfer = 4;
constexpr int kEmptyDrawingMessage = 769;

Part_File_Names g_names;
YV_ENGINE_RESET_HOOK([] { g_names = Part_File_Names{}; });

std::string trimmed(std::string_view s) { return std::string(yv::trimmedRight(s)); }

// The name without a three-letter extension (its fourth character from the
// end a ".").
std::string withoutExtension(std::string name) {
  if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
  return name;
}
}  // namespace

Part_File_Names& partFileNames() { return g_names; }

void openPartFile(int kind, Load_Parameters& load, int& status) {
  if (!yv::load::askToAddToDrawing()) return;
  std::string field = yv::fixedField(g_names.name, kNameChars);
  int result = 0;
  Open_Named_File(yv::store::kUnit, field, kind, result);
  if (result != 0) return;
  const std::string file = trimmed(field);
  g_names.name = file;
  const Current_Drawing_Names_Record names = Current_Drawing_Names;
  Set_Data_File_Name(file, kStoreNameMode);
  Reset_Store_Writer(yv::store::kReadStart);
  Current_Drawing_Names.fileName.set(withoutExtension(file));
  int selection = 0, mode = kind == kDf2Kind ? yv::load::kPartDf2 : yv::load::kPartDf3, view = 0;
  double zero[6] = {};
  Load_Drawing(selection, mode, status, load.scale[0], load.scale[1], load.scale[2], zero[0],
               zero[1], zero[2], zero[3], zero[4], zero[5], load.option1, view, load.option2);
  Close_Unit(yv::store::kUnit);
  if (status != yv::load::kLoaded) {
    Current_Drawing_Names = names;  // a part file that did not read names nothing
    return;
  }
  Current_Drawing_Names.storePath.clear();
  Show_Pending_Load_Notice();
  Ensure_Auto_Backup();
}

bool savePartFile(int kind, int mode, int& status) {
  if (!yv::load::drawingHoldsEntities()) {
    Prompt_Message(kEmptyDrawingMessage);
    return true;
  }
  std::string field = yv::fixedField(g_names.name, kNameChars);
  int result = 0;
  Open_Unit_File(yv::store::kUnit, field, kind, result);
  if (result != 0) return false;
  const std::string file = trimmed(field);
  g_names.name = file;
  g_names.lastWritten = withoutExtension(file);
  Store_Io_Error = 0;
  Reset_Store_Writer(0);
  int overwrite = yv::save::kAskStore, err = 0;
  Save_Drawing(mode, overwrite, err);
  if (err == 0 && Store_Io_Error == 0) {
    Close_Unit_File(yv::store::kUnit, file, result);
    err = result;
  } else {
    // The writer said why; a file that was there stays as it was.
    Close_And_Delete_Unit(yv::store::kUnit);
    Store_Io_Error = 0;
    err = 1;
  }
  status = err;
  if (err == 0)
    Resolve_Transfer_Path(kind == kDf2Kind ? kDf2Transfer : kDf3Transfer, g_names.lastWritten);
  Current_Drawing_Names.storePath.clear();
  return true;
}

}  // namespace yv::file_group
