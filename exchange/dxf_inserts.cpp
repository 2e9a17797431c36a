// INSERT items: one reference symbol (code 998) per array cell that shows
// the block's part file, or one symbol character when the block is mapped
// to a symbol file; the ATTRIBs and the program's own extended data go to
// the last cell's symbol.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "bridge/bridge.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/symbol_entity_drawing.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/leader_arrow.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_record_store.h"

namespace {

namespace db = yv::dxf_blocks;
namespace bt = yv::block_table;

constexpr int kNewJournalled = 1;
constexpr int kCurrentAttributes = -1;
constexpr int kSymbolKind = 5;  // entity kind of attribute records on a symbol

// What each cell shows: a part file, or a mapped symbol character.
struct Target {
  bool mapped = false;
  std::string text;  // "folder/NAME.DF3|" of a part file
  int code = 0;      // the character of a mapped block
};

// The target of the insert; false when nothing is to be made (an insert of
// the block being defined).
bool targetOf(int block, Rdwg_Insert_Values& v, Target& t) {
  if ((v.flags & bt::kMappedSymbol) != 0) {
    std::string file;
    int length = 0, code = 0, status = 0;
    double size = 1.0;
    Get_Dwg_Block_Symbol(file, length, code, size, status);
    t.mapped = true;
    t.code = code;
    v.scale[0] *= size;
    v.scale[1] *= size;
    int font = 0;
    Dxf_Symbol_File(0, font);
    return true;
  }
  std::string name;
  int count = 0, out = 0;
  Get_Dwg_Block_Name(name, count, db::kInsertKind, block, out);
  name = yv::usedText(name.substr(0, static_cast<std::size_t>(std::max(count, 0))));
  if (Dxf_Block_State.open != 0 && yv::upperCase(name) == yv::upperCase(Dxf_Block_State.name)) {
    Show_Message_Text(db::kSelfInsertMessage, name, static_cast<int>(name.size()));
    return false;
  }
  t.text = Dxf_Block_State.partFolder + name + db::kPartExtension + "|";
  return true;
}

// One cell at x, y, z: the symbol number made (0 none).
int placeCell(const Target& t, const Rdwg_Insert_Values& v, int mode, double x, double y,
              double z) {
  if (t.mapped) {
    Dxf_Symbol_Char(static_cast<char>(t.code), x, y, z, v.scale[0], v.scale[1], v.angles[0],
                    v.angles[1], v.angles[2]);
    return Last_Entity.kind == yv::dxf_entity::kSymbol ? Last_Entity.number : 0;
  }
  int n = 0;
  // The record's first angle turns about z, the other two tilt it.
  Store_Symbol_Record(n, t.text, x, y, z, v.scale[0], v.scale[1], v.scale[2], v.angles[0],
                      v.angles[1], v.angles[2], kCurrentAttributes, db::kReferenceCode,
                      kNewJournalled, mode);
  if (n <= 0) return 0;
  double largest = std::max({v.scale[0], v.scale[1], v.scale[2]});
  Dxf_Set_Symbol_Scale(n, largest);
  Last_Entity = {n, yv::dxf_entity::kSymbol};
  int drawn = 0;
  if (Dxf_Block_State.open == 0) Draw_Symbol_Entity(n, 0, drawn);
  return n;
}

}  // namespace

void Dxf_Insert(int& block, int& status) {
  status = 0;
  Rdwg_Insert_Values v;
  rdwg_insert_values(block, v);
  const int keptPen = Pen_State.currentPen, keptCode = Pen_State.lineStyleCode;
  yv::dxfTakeAttributes(v.layer, v.pen, v.style, v.width);
  Target t;
  if (!targetOf(block, v, t)) return;
  const int mode = v.useInsertPen != 0 ? db::kInsertPenMode : db::kOwnPenMode;
  if (v.useInsertPen != 0) Set_Pen_And_Style(Pen_State.currentPen, Pen_State.lineStyleCode);
  int last = 0;
  // Column by column, each column row by row; the rotation turns each cell,
  // not the array.
  // A cell the store cannot take ends the array: the file may ask for up
  // to 32767 x 32767 cells, and every further one would fail the same way.
  bool full = false;
  for (int c = 0; c < v.columns && !full; ++c) {
    for (int r = 0; r < v.rows && !full; ++r) {
      const int n = placeCell(t, v, mode, v.point[0] + c * v.columnSpacing,
                              v.point[1] + r * v.rowSpacing, v.point[2]);
      if (n > 0) last = n;
      full = n <= 0 && !t.mapped;
    }
  }
  if (last > 0 && (v.flags & bt::kOwnData) != 0) {
    int done = 0;
    Dxf_Xdata_As_NGA(v.flags, kSymbolKind, last, done);
  }
  if (last > 0 && (v.flags & bt::kAttributesFollow) != 0) Dxf_Insert_Attributes(last, status);
  Set_Pen_And_Style(keptPen, keptCode);
}

void Dxf_Block_Symbol(int& block, Rdwg_Insert_Values& v, int& status) {
  status = 0;
  const int keptPen = Pen_State.currentPen, keptCode = Pen_State.lineStyleCode;
  yv::dxfTakeAttributes(v.layer, v.pen, v.style, v.width);
  Target t;
  if (targetOf(block, v, t)) {
    const int mode = v.useInsertPen != 0 ? db::kInsertPenMode : db::kOwnPenMode;
    if (v.useInsertPen != 0) Set_Pen_And_Style(Pen_State.currentPen, Pen_State.lineStyleCode);
    if (placeCell(t, v, mode, v.point[0], v.point[1], v.point[2]) <= 0 && !t.mapped) status = 1;
  }
  Set_Pen_And_Style(keptPen, keptCode);
}

void Dxf_Set_Symbol_Scale(int& symbol, double& scale) {
  if (symbol <= 0) return;
  Load_Symbol(symbol);
  // A zero scale leaves no inverse: the record keeps 1.
  Current.symbol.rec.setDbl(yv::symbol::kDouble28, scale != 0.0 ? 1.0 / scale : 1.0);
  Put_Symbol(symbol);
}
