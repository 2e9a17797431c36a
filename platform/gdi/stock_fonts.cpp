#include "platform/gdi/dc_state.h"

namespace pl::detail {

// Stock fonts come with platform/fonts; until then there are none.
std::shared_ptr<const Font> createStockFont(StockObject) { return nullptr; }

}  // namespace pl::detail
