// A block definition of the import: BLOCK opens it, the entities that follow
// are made in the drawing above a mark, and ENDBLK writes them to a part
// file (or a layout block to a sub-drawing of the import's store) and takes
// them out of the drawing again.
#include <chrono>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "bridge/bridge.h"
#include "console/drawing_counts.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/unit_files.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_import_stores.h"
#include "exchange/dxf_viewports.h"
#include "exchange/import_readers.h"
#include "exchange/import_names.h"
#include "exchange/reader_small_services.h"
#include "files/drawing_mark.h"
#include "files/drawing_save.h"
#include "files/file_group.h"

namespace {

namespace db = yv::dxf_blocks;
namespace bt = yv::block_table;

constexpr int kReserveNumbers = 1, kRestoreNumbers = 2;
constexpr int kPartFileSave = 21;
constexpr int kStoreSubdrawing = 1;
constexpr int kSubdrawingNameChars = 32;
constexpr int kFirstSlot = 1;

std::string trimmed(const std::string& s) { return std::string(yv::trimmedRight(s)); }

bool partFileExists(const std::string& name) {
  const bool rooted =
      (!name.empty() && (name[0] == '\\' || name[0] == '/')) || (name.size() > 1 && name[1] == ':');
  int exists = 0;
  File_Exists(rooted ? name : yv::workDir() + name, exists);
  return exists == 1;
}

// The block's entities written as a part file under Part_File_Name: status
// 0 written, else the save's failure (a file that was there stays).
void writePartFile(int& status) {
  const std::string& name = yv::file_group::partFileNames().name;
  std::string field = yv::fixedField(name, db::kNameChars);
  const bool existed = partFileExists(name);
  int result = 0;
  // A negative kind opens the file under the name given, without a name
  // prompt; a part file already there is replaced only when the user says
  // so. Declined, the file stays as it was and the inserts show it.
  Open_Unit_File(yv::store::kUnit, field, -yv::file_group::kDf3Kind, result);
  if (result != 0) {
    status = existed && partFileExists(name) ? 0 : 1;
    return;
  }
  Store_Io_Error = 0;
  Reset_Store_Writer(0);
  int mode = kPartFileSave, overwrite = yv::save::kKeepStore, err = 0;
  Save_Drawing(mode, overwrite, err);
  if (err == 0 && Store_Io_Error == 0) {
    Close_Unit_File(yv::store::kUnit, yv::file_group::partFileNames().name, result);
    status = result;
  } else {
    Close_And_Delete_Unit(yv::store::kUnit);
    Store_Io_Error = 0;
    status = 1;
  }
  if (status == 0)
    yv::file_group::partFileNames().lastWritten = yv::file_group::partFileNames().name;
}

// The part file written, its time added to the read's total.
void timedPartFileWrite(int& status) {
  const auto start = std::chrono::steady_clock::now();
  writePartFile(status);
  Dxf_Block_State.partFileSeconds +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A paper-space layout block as the next sub-drawing of the import's store:
// the entry state it leaves (-7 written, -3 when no layout is current).
int writeLayoutSubdrawing(int& status) {
  Dxf_Block_State_Record& s = Dxf_Block_State;
  const int number = s.subdrawingCounter + 1;
  int layout = -1;
  rdwg_layout_set_subd(number, s.subdrawingCounter, layout);
  if (layout < 0) return bt::kEmpty;
  s.subdrawingCounter = number;
  int shown = 0;
  rdwg_layout_name(layout, shown);
  int slot = kFirstSlot, length = 0;
  std::string name;
  Dxf_Get_Text_Slot(slot, name, length);
  name = trimmed(name.substr(0, kSubdrawingNameChars));
  int mode = kStoreSubdrawing;
  std::string store = Dxf_Import_Names.storeName;
  Dxf_Store_Drawing(mode, store, name, status);
  // The layout at which model space begins is the one the file shows.
  Dxf_Layout_Read(name, rdwg_model_space_reached());
  return bt::kWritten;
}

// Ends the block's numbering range and takes its entities out of the
// drawing; the symbol files they brought in stay in the font list.
void dropBlockEntities() {
  Dxf_Block_State_Record& s = Dxf_Block_State;
  Reserve_New_Numbers(kRestoreNumbers);
  const int fonts = Symbol_File_Table.count;
  Remove_Entities_Since_Mark(s.mark);
  Symbol_File_Table.count = fonts;
  s.open = 0;
  s.layoutBlock = 0;
  Dxf_Import_State.inBlock = 0;
}

}  // namespace

void Dxf_Block_Begin(int& block, int& status) {
  status = 0;
  Dxf_Block_State_Record& s = Dxf_Block_State;
  if (s.open != 0) {
    status = 1;  // block definitions never nest
    return;
  }
  int index = block;
  std::string name;
  int count = 0, out = 0;
  Get_Dwg_Block_Name(name, count, db::kBlockKind, index, out);
  int isLayout = 0, spare = 0;
  rdwg_block_is_layout(index, isLayout, spare);
  if (index < 0) {
    status = 1;
    return;
  }
  int slot = kFirstSlot, length = 0;
  std::string shown;
  Dxf_Get_Text_Slot(slot, shown, length);
  s.blockIndex = block;
  s.name = trimmed(name.substr(0, static_cast<std::size_t>(count > 0 ? count : 0)));
  s.layoutBlock = isLayout;
  s.shownName = shown.substr(0, static_cast<std::size_t>(length));
  Set_Drawing_Mark(s.mark);
  Reserve_New_Numbers(kReserveNumbers);
  s.open = 1;
  Dxf_Import_State.inBlock = 1;
}

void Dxf_Block_End(int& status) {
  status = 0;
  Dxf_Block_State_Record& s = Dxf_Block_State;
  if (s.open == 0) {
    s.name.clear();
    status = 1;
    return;
  }
  yv::file_group::partFileNames().name = s.partFolder + s.name + db::kPartExtension;
  int state = bt::kWritten;
  if (Dxf_Block_Is_Empty()) {
    state = bt::kEmpty;
    if (s.layoutBlock != 0) {
      int layout = -1;
      rdwg_layout_remove(layout);
    }
  } else {
    Show_Message_Text(db::kWritingBlockMessage, s.shownName, static_cast<int>(s.shownName.size()));
    if (s.layoutBlock != 0)
      state = writeLayoutSubdrawing(status);
    else
      timedPartFileWrite(status);
  }
  rdwg_block_set_state(s.blockIndex, state);
  dropBlockEntities();
}

// The block's numbering range begins above the numbers in use when it
// opened: no point and no symbol in it means nothing was made.
bool Dxf_Block_Is_Empty() {
  for (const int kind : {yv::kPointClass, yv::kSymbolClass}) {
    int first = 0, last = 0;
    Kind_Number_Range(kind, first, last);
    if (last >= first) return false;
  }
  return true;
}
