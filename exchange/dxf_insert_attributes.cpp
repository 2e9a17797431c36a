// The ATTRIBs that follow an INSERT: each becomes an attribute record of
// the insert's last reference symbol, a text, or both, as the import's
// attribute settings say.
#include <string>

#include "database/entity_operations.h"
#include "exchange/attribute_readers.h"
#include "exchange/attribute_records.h"
#include "exchange/attribute_tags.h"
#include "exchange/block_table.h"
#include "exchange/dxf_blocks.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"

namespace {

namespace ar = yv::attribute_readers;

constexpr int kSymbolKind = 5;
constexpr int kRefreshSymbol = 2;
constexpr std::size_t kValueChars = yv::attribute_records::kAttribWidth;
// Attribute modes that also show visible attributes as texts.
constexpr int kFirstTextMode = 1, kLastTextMode = 3;

// The ATTRIB in hand as an attribute record of the symbol.
void putRecord(int symbol) {
  int number = 0, status = 0;
  rdwg_tag_name_out(number, status);
  if (status != 0) return;
  std::string value = Rdwg_Attribute_Names.value.substr(0, kValueChars);
  if (value.empty()) value = " ";  // an empty value is kept as one blank
  Dxf_Put_Attribute(kSymbolKind, symbol, number, value, yv::attribute_records::kAttribWidth,
                    status);
}

}  // namespace

void Dxf_Insert_Attributes(int& symbol, int& status) {
  status = 0;
  const Dxf_Import_State_Record& s = Dxf_Import_State;
  const bool records = s.attributeRecords != 0;
  const bool texts = s.attributeMode >= kFirstTextMode && s.attributeMode <= kLastTextMode;
  if (!records && !texts) return;
  Rdwg_Attribute_Names.symbolChanged = 0;
  int more = 1;
  while (more != 0) {
    int blockFlag = Rdwg_Insert_State.blockMap, read = 0;
    rdwg_read_attrib(more, blockFlag, read);
    if (read != ar::kDone) continue;  // passed over or not readable: the next one
    if (records) putRecord(symbol);
    if (texts && (Rdwg_Text_State.attrFlags & ar::kInvisible) == 0) {
      int textStatus = 0, made = 0;
      Dxf_Text(textStatus, made);
    }
  }
  if (Rdwg_Attribute_Names.symbolChanged != 0) Symbol_Operation(symbol, kRefreshSymbol);
}
