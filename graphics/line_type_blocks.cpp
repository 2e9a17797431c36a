// The "#" block entries of the line types, by line-type number.
#include "graphics/line_type_blocks.h"

#include <map>

#include "base/engine_reset.h"

namespace {
std::map<int, std::vector<Line_Type_Block_Entry>>& blocks() {
  // A local static is built on first use, so callers running during static initialisation still
  // find a map.
  static std::map<int, std::vector<Line_Type_Block_Entry>> b;
  return b;
}
}  // namespace

namespace yv {

void setLineTypeBlock(int n, std::vector<Line_Type_Block_Entry> entries) {
  if (entries.empty()) {
    blocks().erase(n);
    return;
  }
  blocks()[n] = std::move(entries);
}

const std::vector<Line_Type_Block_Entry>& lineTypeBlock(int n) {
  // One lasting empty list lets a type without entries return a valid reference; a reference to
  // stored entries ends when they are erased or cleared.
  static const std::vector<Line_Type_Block_Entry> none;
  const auto at = blocks().find(n);
  return at == blocks().end() ? none : at->second;
}

void clearLineTypeBlocks() { blocks().clear(); }

}  // namespace yv

YV_ENGINE_RESET_HOOK(yv::clearLineTypeBlocks);
