// The texts of symbols as the DDE server reads and sets them: numbers from
// another program are checked before any record is touched.
#include <algorithm>
#include <string>
#include <string_view>

#include "console/output_areas.h"
#include "console/text_buffers.h"
#include "console/window_macro_services.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "display/symbol_entity_drawing.h"

namespace {

constexpr int kDrawingArea = 1;
constexpr int kOrdinaryDrawing = 0;
// Reference symbols of these codes carry no text of their own.
constexpr int kNoTextCodes[] = {-999, -998};

// Loads symbol n when it names a symbol in use; false otherwise.
bool loadLiveSymbol(int n) {
  if (n < 1 || n > Drawing_Counts.highest(yv::kSymbolClass)) return false;
  Load_Symbol(n);
  return Current.symbol.rec.w[yv::symbol::kCode] != 0;
}

bool hasNoText(int code) {
  return std::find(std::begin(kNoTextCodes), std::end(kNoTextCodes), code) !=
         std::end(kNoTextCodes);
}

// The text of the symbol loaded last (false for the codes without one).
bool loadedText(std::string& text) {
  text.clear();
  if (hasNoText(Current.symbol.rec.w[yv::symbol::kCode])) return false;
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(Current.symbol.rec.w[yv::symbol::kText], length, page, offset);
  if (length > 0) {
    Get_Stored_Text(length, page, offset);
    text.assign(Text_Buffers.text.view().substr(0, static_cast<std::size_t>(length)));
  }
  return true;
}

}  // namespace

void Get_Symbol_Text(int n, std::string& text, int& length) {
  length = 0;
  text.clear();
  if (!loadLiveSymbol(n)) return;
  loadedText(text);
  length = static_cast<int>(text.size());
}

void Set_Symbol_Text(int n, std::string_view text, int length) {
  if (!loadLiveSymbol(n)) return;
  std::string old;
  if (!loadedText(old)) return;
  const int used =
      std::clamp(length, 0, std::min(static_cast<int>(text.size()), yv::kTextBufferChars));
  Select_Output_Area(kDrawingArea);
  Store_Text_J(n, 1, old, static_cast<int>(old.size()));
  Symbol_Operation(n, yv::entity_mode::kErase);
  Store_Text_J(n, 2, std::string(text.substr(0, static_cast<std::size_t>(used))), used);
  int status = 0;
  Draw_Symbol_Entity(n, kOrdinaryDrawing, status);
}
