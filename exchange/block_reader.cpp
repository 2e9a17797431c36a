// The BLOCK entity that opens a block definition: its name as the import
// uses it, its base point, flags and reference path, and whether its
// entities are translated (1), passed over because the block map makes it
// a character (0) or skipped (2).
#include <algorithm>
#include <string>

#include "base/text_case.h"
#include "base/tracing.h"
#include "exchange/attribute_readers.h"
#include "exchange/block_definitions.h"
#include "exchange/block_table.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/reader_frame.h"
#include "exchange/reader_small_services.h"
#include "exchange/xref_list.h"

namespace {

namespace bd = yv::block_definitions;

// Releases above this code give the block header a second handle.
constexpr int kSecondHandleRelease = 4;

// The state left from the block before.
void clearBlockState() {
  Rdwg_Block_State_Record& b = Rdwg_Block_State;
  b.handle = Rdwg_Traversal.savedHandle;
  b.secondHandle = 0;
  b.flags = 0;
  b.xrefPath.clear();
  b.blockIndex = -1;
  Rdwg_Traversal.itemCount = 0;
  Rdwg_Attribute_Names = {};
  for (double& v : Rdwg_Current_Item.base) v = 0;
  Rdwg_Insert_State.blockMap = 0;
  Rdwg_Insert_State.mapIndex = -1;
}

}  // namespace

int rdwg_read_block(int& block_index, int& error) {
  error = 0;
  Rdwg_Block_State_Record& b = Rdwg_Block_State;
  clearBlockState();
  adDrawing* dwg = rdwg_drawing();
  // The paper-space block is read without a BLOCK entity of its own.
  if (Rdwg_Traversal.paperSpaceMarker && dwg != nullptr) b.handle = adIsSpaceBlock(dwg, 0);
  adBlkhdr header;
  if (dwg == nullptr || !adSeekBlockheader(dwg, b.handle, &header)) return bd::kSkip;

  if (!Rdwg_Traversal.paperSpaceMarker) {
    int paper = 0;
    yv::frame::start(paper);
    Rdwg_Entity_Words.inPaperSpace = paper;
    const adEntityRecord& r = *rdwg_entity_record();
    Rdwg_Current_Item.base[0] = r.pt[0].x;
    Rdwg_Current_Item.base[1] = r.pt[0].y;
    Rdwg_Current_Item.base[2] = r.pt[0].z;
    b.flags = header.flag | r.flag[0];
    if ((b.flags & bd::kXrefFlag) != 0) b.xrefPath = r.text[1];
  }

  std::string name = rdwg_block_header_name(header.name);
  if (name.empty() || name[0] == ' ') {
    ctracePrintf("NULL BLOCKNAME\n");
    return bd::kSkip;
  }
  if (Dxf_Import_Settings.modelSpaceOnly != 0 && rdwg_has_layout_prefix(name)) return bd::kSkip;

  b.handle = header.handle;
  if (Dwg_Header_State.releaseCode > kSecondHandleRelease) b.secondHandle = header.owner;
  // A reference's path as the list of references keys it: with an extension.
  if (!b.xrefPath.empty()) b.xrefPath = yv::upperCase(yv::xref_list::withExtension(b.xrefPath));
  name = yv::upperCase(name);

  // A block the block map makes a character of a symbol file is not defined.
  int index = -1;
  std::string mapped = name;
  rdwg_find_block_by_handle(b.handle, index, 0, mapped);
  if (Rdwg_Insert_State.blockMap != 0) return bd::kMapped;

  if (rdwg_find_or_add_block(name, b.handle, index) < 0) return bd::kSkip;
  if (rdwg_layout_block(name, b.handle) == -1) return bd::kSkip;
  b.blockIndex = std::max(index, 0);
  block_index = b.blockIndex;
  return bd::kTranslate;
}
