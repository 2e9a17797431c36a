// The origin, connection point and width of a symbol being defined: taken
// from its definition text when it gives them, else picked on the grid.
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_steps.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"

namespace yv::symbol_editor {

namespace {

constexpr int kYes = 1, kNo = 0, kCancelled = 4, kCellHundredths = 100;

struct Pick {
  int x = 0, y = 0;
  bool given = false;
};

// One grid point asked with the message; not given when cancelled or
// taken off the grid.
Pick askPoint(int message) {
  Prompt_Message(message);
  Pick p;
  int button = 0, failed = 0;
  Pick_Grid_Point(Symbol_Editor_State.rows, p.x, p.y, button, failed);
  p.given = button != kCancelled && failed == 0;
  return p;
}

Pick origin(int x, int y) {
  if (x != kNotGiven && y != kNotGiven) return {x, y, true};
  Pick p = askPoint(kOriginMessage);
  if (!p.given) p = {kOriginDefault, kOriginDefault, true};
  return p;
}

// The connection point: given, else asked when the user wants one, until
// it lies in the origin's row or column, not left of or below it.
Pick connection(const Pick& o, int x, int y) {
  Pick p{x, y, x != kNotGiven && y != kNotGiven};
  if (!p.given && Ask_Yes_No(kConnectionQuestion, kNo) != kYes) return p;
  for (;;) {
    if (!p.given) p = askPoint(kConnectionMessage);
    if (!p.given) return p;
    const int refusal = connectionRefusal(o.x, o.y, p.x, p.y, kNotGiven, kNotGiven);
    if (refusal == 0) return p;
    Prompt_Message(refusal);
    p.given = false;
  }
}

// The width in hundredths of a cell: given, else where the user picks the
// width line (a point other than the connection point), the grid's rows
// when nothing is picked.
int width(const Pick& c, int given) {
  int w = given;
  for (;;) {
    if (w == kNotGiven) {
      const Pick p = askPoint(kWidthMessage);
      if (!p.given) return Symbol_Editor_State.rows * kCellHundredths;
      if (c.given && p.x == c.x && p.y == c.y) {
        Prompt_Message(kSamePointMessage);
        continue;
      }
      w = p.x * 10 - kCellHundredths;
    }
    if (w > 1) return w;
    Prompt_Message(kTooNarrowMessage);
    w = kNotGiven;
  }
}

}  // namespace

void giveSymbolMetrics(int symbol, int originX, int originY, int connectionX, int connectionY,
                       int givenWidth) {
  const int k = symbol - 1;
  const Pick o = origin(originX, originY);
  Symbol_File_Image.offsets[k] = packHalves(o.x * 10, o.y * 10);
  const Pick c = connection(o, connectionX, connectionY);
  const int offset = connectionOffset(o.x * 10, o.y * 10, c.x * 10, c.y * 10, c.given);
  const int w = width(c, givenWidth);
  Symbol_File_Image.metrics[k] = -packHalves(offset, w + kCellHundredths);
}

}  // namespace yv::symbol_editor
