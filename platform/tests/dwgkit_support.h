#pragma once
// Helpers of the drawing-file kit's tests: a drawing loaded from text, and
// the entities of a block's list.
#include <memory>
#include <string>
#include <vector>

#include "platform/dwgkit/dwgkit.h"

namespace pltest {

struct DrawingCloser {
  void operator()(pl::adDrawing* dwg) const {
    if (dwg) pl::adCloseFile(dwg);
  }
};
using Drawing = std::unique_ptr<pl::adDrawing, DrawingCloser>;

inline Drawing loadText(const std::string& text) { return Drawing(pl::adDrawingLoadBytes(text)); }

struct Entity {
  pl::adenhd header;
  pl::adEntityRecord record;
};

// The entities of the block of handle h, in list order.
inline std::vector<Entity> entitiesOf(pl::adDrawing* dwg, pl::adHandle h) {
  std::vector<Entity> out;
  pl::adBlkhdr block;
  if (!pl::adSeekBlockheader(dwg, h, &block)) return out;
  pl::adEntList* list = pl::adBlkhdrEntList(dwg, &block);
  if (!list || !pl::adEntListRewind(list)) return out;
  Entity e;
  while (pl::adEntListNext(list, &e.header, &e.record)) out.push_back(e);
  return out;
}

// The block header records in table order.
inline std::vector<pl::adBlkhdr> blockHeaders(pl::adDrawing* dwg) {
  std::vector<pl::adBlkhdr> out;
  pl::adBlkhdrRewind(dwg);
  pl::adBlkhdr r;
  while (pl::adBlkhdrNext(dwg, &r)) out.push_back(r);
  return out;
}

}  // namespace pltest
