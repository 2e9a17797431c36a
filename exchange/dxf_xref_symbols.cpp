// External references on the engine side: an XREF item opens a block
// definition and makes the symbol named "Xref " and the referenced file;
// a reference translated into a drawing of its own store becomes a
// reference symbol "STORE|DRAWING" at each of its inserts.
#include <algorithm>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/pen_settings.h"
#include "database/file_name_forms.h"
#include "display/symbol_entity_drawing.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_messages.h"
#include "exchange/dxf_import_state.h"
#include "graphics/pen_state.h"
#include "shell/path_services.h"
#include "symbols/symbol_record_store.h"

namespace {

namespace db = yv::dxf_blocks;
namespace bt = yv::block_table;

constexpr int kNewJournalled = 1;
constexpr int kCurrentAttributes = -1;
constexpr int kSymbolKind = 5;
constexpr int kStoreKind = 1;  // the drawing store: ".DTA"
constexpr std::size_t kExtensionChars = 4;
// The reference symbol of an XREF item: layer 1, pen 1, colour 0,
// line-style code 1.
constexpr int kXrefLayer = 1, kXrefPen = 1, kXrefColour = 0, kXrefLineCode = 1;

}  // namespace

void Dxf_Xref_Item(int& block, int& status) {
  Dxf_Block_Begin(block, status);
  if (status != 0) return;
  std::string name;
  int count = 0, out = 0;
  Get_Dwg_Block_Name(name, count, db::kXrefKind, block, out);
  Dxf_Xref_Symbol(yv::usedText(name.substr(0, static_cast<std::size_t>(std::max(count, 0)))),
                  status);
}

void Dxf_Xref_Symbol(const std::string& name, int& status) {
  status = 0;
  const int keptPen = Pen_State.currentPen, keptCode = Pen_State.lineStyleCode;
  yv::dxfTakeAttributes(kXrefLayer, kXrefPen, kXrefColour, 0);
  Set_Pen_And_Style(kXrefPen, kXrefLineCode);
  const std::string text = yv::usedText(name);
  // A reference without a name keeps a free record: nothing shows it.
  const int code = text.empty() ? 0 : db::kReferenceCode;
  if (text.empty()) Dxf_Prompt_Message(db::kNoXrefNameMessage);
  int n = 0;
  Store_Symbol_Record(n, text, 0, 0, 0, 1.0, 1.0, 1.0, 0, 0, 0, kCurrentAttributes, code,
                      kNewJournalled, db::kOwnPenMode);
  if (n > 0) Last_Entity = {n, yv::dxf_entity::kSymbol};
  Set_Pen_And_Style(keptPen, keptCode);
}

void Dxf_Xref_Subdrawing(int& block, int& status) {
  status = 0;
  Rdwg_Insert_Values v;
  rdwg_xref_insert_values(block, v);
  const int keptPen = Pen_State.currentPen, keptCode = Pen_State.lineStyleCode;
  yv::dxfTakeAttributes(v.layer, v.pen, v.style, v.width);
  int slot = 1, length = 0;
  std::string file;
  Dxf_Get_Text_Slot(slot, file, length);
  // The name part is written into the field as wide as it is given.
  std::string drawing(db::kNameChars, ' ');
  File_Name_Part(yv::usedText(file), drawing);
  drawing = yv::usedText(drawing);
  // The store is named after the drawing and lives in the work folder,
  // where the reference's pass saved it; the text names it without its
  // ".DTA".
  std::string store = yv::fixedField(yv::workDir() + drawing, db::kNameChars);
  int storeLength = 0;
  Full_File_Name(store, storeLength, kStoreKind);
  store = yv::usedText(store);
  if (store.size() >= kExtensionChars) store.resize(store.size() - kExtensionChars);
  const int mode = v.useInsertPen != 0 ? db::kInsertPenMode : db::kOwnPenMode;
  int n = 0;
  Store_Symbol_Record(n, store + "|" + drawing, v.point[0], v.point[1], v.point[2], v.scale[0],
                      v.scale[1], v.scale[2], v.angles[0], v.angles[1], v.angles[2],
                      kCurrentAttributes, db::kReferenceCode, kNewJournalled, mode);
  if (n > 0) {
    double largest = std::max({v.scale[0], v.scale[1], v.scale[2]});
    Dxf_Set_Symbol_Scale(n, largest);
    Last_Entity = {n, yv::dxf_entity::kSymbol};
    if ((v.flags & bt::kOwnData) != 0) {
      int done = 0;
      Dxf_Xdata_As_NGA(v.flags, kSymbolKind, n, done);
    }
    int drawn = 0;
    if (Dxf_Block_State.open == 0) Draw_Symbol_Entity(n, 0, drawn);
  }
  Set_Pen_And_Style(keptPen, keptCode);
}
