// One reference symbol of the export: an INSERT, placed and scaled as the
// symbol shows the drawing, of the block that holds the drawing, which is
// registered here and filled by the reference pass after the main walk.
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "base/text_case.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "exchange/dxf_export.h"
#include "exchange/dxf_messages.h"
#include "exchange/export_setup.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"
#include "exchange/reference_export.h"
#include "exchange/symbol_attribute_flag.h"
#include "shell/text_slots.h"

namespace {

namespace sym = yv::symbol;
namespace re = yv::reference_export;

constexpr int kWritten = 0, kLeftOut = 1;
constexpr int kNothingWrittenCode = 999;
constexpr int kConstructionBit = 1 << 16;  // bit 0 of the style word's high half
constexpr int kReferenceScaleWords = 38;   // counts as 1 when not set
constexpr double kSmallestScale = 1e-10;
constexpr int kSymbolKind = 5;
constexpr int kNoRoomMessage = 2422, kPartMissingMessage = 4028, kCycleMessage = 4029;
constexpr int kNoRoom = -3;
constexpr std::size_t kTextChars = 256, kBlockChars = 255;

void setSlot(int n, const std::string& text) {
  Set_Text_Slot(n, text, static_cast<int>(text.size()));
}

const Symbol_Block_Row* rowOfBlock(const std::string& block) {
  const std::string key = re::blockKey(block);
  for (const Symbol_Block_Row& row : Symbol_Block_List.row)
    if (re::blockKey(row.blockName) == key) return &row;
  return nullptr;
}

// The block of the drawing: the name it gives, unless another drawing has
// that block already (DOOR| of two folders): then the first of NAME$2,
// NAME$3 ... that is free or the drawing's own (named as registered).
std::string blockOf(const std::string& wanted, const std::string& drawing) {
  std::string block = wanted;
  for (int k = 2;; ++k) {
    const Symbol_Block_Row* row = rowOfBlock(block);
    if (!row) return block;
    if (yv::sameIgnoringCase(row->symbolFile, drawing)) return row->blockName;
    block = wanted + "$" + std::to_string(k);
  }
}

double referenceScale(const Symbol_Record& r) {
  const double s = r.dbl(kReferenceScaleWords);
  return s > kSmallestScale ? s : 1.0;
}

// The INSERT of the block; false when no room was left for its block.
bool writeInsert(int n, const Symbol_Record& r, const std::string& block, double scale) {
  const Export_Point at{r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2),
                        r.dbl(sym::kPosition + 4)};
  const Export_Point angles{r.dbl(sym::kAngles), r.dbl(sym::kAngles + 2), r.dbl(sym::kAngles + 4)};
  int lineType = 0;
  double width = 0;
  Export_Line_Type(lineType, width);
  int attributes = 0;
  Dxf_Sym_Flag(kSymbolKind, n, attributes);
  const Export_Attributes_Record& a = Export_Attributes_State;
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  setSlot(1, block);
  int status = 0;
  wdwg_insert(at, 0.0, angles, r.dbl(sym::kWidthRatio) * scale, r.dbl(sym::kHeight) * scale,
              r.dbl(sym::kDouble20) * scale, lineType, a.pen, a.layer, o.targetSlot, o.targetPaper,
              attributes, status);
  if (status == kNoRoom) Put_Dxf_Message(kNoRoomMessage);
  return status == 0;
}

}  // namespace

void Export_Reference_Symbol(int n, int& status) {
  status = kLeftOut;
  Load_Symbol(n);
  const Symbol_Record r = Current.symbol.rec;
  const int style = r.w[sym::kStyle] < 0 ? 0 : r.w[sym::kStyle];
  Decode_Attribute_Word(style, r.w[sym::kLayer]);
  const Export_Attributes_Record& a = Export_Attributes_State;
  if (Skip_Entity_For_Export(a.pen, a.layer, 0) != 0) return;
  if ((style & kConstructionBit) != 0 && Dxf_Output_State.constructionLines == 0) return;
  // The symbol code reads a reference text's first 256 characters.
  const std::string drawing = yv::usedText(yv::symbolText(n).substr(0, kTextChars));
  const std::string part = re::partFileOf(drawing);
  if (!part.empty() && !re::partFileFound(part)) {
    re::sayOnce(kPartMissingMessage, part);
    return;
  }
  if (std::abs(r.w[sym::kCode]) == kNothingWrittenCode) return;
  std::string wanted;
  int length = 0;
  Reference_Block_Name(re::baseNameOf(drawing), wanted, length);
  if (wanted.empty()) return;  // a text that names no drawing
  // Cut as the block list keeps it, so the INSERT names the block written.
  if (wanted.size() > kBlockChars) wanted.resize(kBlockChars);
  const std::string block = blockOf(wanted, drawing);
  // Inside a reference block: no block may come to insert itself.
  const std::string& into = Reference_Export_State.baseName;
  if (Dxf_Exchange_State.referenceWalk != 0 && !into.empty() && re::insertsItself(into, block)) {
    re::sayOnce(kCycleMessage, drawing);
    return;
  }
  // The reference's scale holds while its INSERT is written; the drawing
  // being walked keeps its own for the rest of the walk.
  double& scale = Dxf_Output_State.scaleFactor;
  const double kept = scale;
  scale = referenceScale(r);
  const bool written = writeInsert(n, r, block, scale);
  int registered = 0, count = 0;
  if (written) {
    setSlot(1, block);
    setSlot(2, drawing);
    wdwg_add_symbol_block(scale, registered, count);
    if (registered == kNoRoom) Put_Dxf_Message(kNoRoomMessage);
    if (Dxf_Exchange_State.referenceWalk != 0 && !into.empty()) re::noteInsert(into, block);
  }
  scale = kept;
  if (written) status = kWritten;
}
