// The editor's run state and the rules of its pen widths and metrics.
#include <iterator>

#include "base/engine_reset.h"
#include "symbols/symbol_editor.h"

YV_ENGINE_RECORD(Symbol_Editor_State_Record, Symbol_Editor_State);

namespace yv::symbol_editor {

namespace {

// The widest line width (1 to 12) of each code.
struct Width_Step {
  int widest, code;
};
constexpr Width_Step kWidthSteps[] = {{1, 6200}, {2, 6202},  {3, 6203}, {5, 6204},
                                      {7, 6205}, {11, 6206}, {12, 6207}};

}  // namespace

int widthCode(int width) {
  for (const Width_Step& s : kWidthSteps)
    if (width <= s.widest) return s.code;
  return kWidthSteps[std::size(kWidthSteps) - 1].code;
}

int connectionRefusal(int originX, int originY, int pointX, int pointY, int widthX, int widthY) {
  if (pointX < originX || pointY < originY) return kLeftOrBelowMessage;
  if (pointX != originX && pointY != originY) return kNotInLineMessage;
  if (pointX == widthX && pointY == widthY) return kSamePointMessage;
  return 0;
}

int connectionOffset(int originX, int originY, int pointX, int pointY, bool given) {
  if (!given) return 0;
  const int across = pointX - originX;
  return across != 0 ? across : pointY - originY + kSecondRowOffset;
}

}  // namespace yv::symbol_editor
