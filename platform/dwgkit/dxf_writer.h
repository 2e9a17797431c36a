#pragma once
// A drawing written as the bytes of a DXF file, ASCII or binary, of a
// release from AC1009 to AC1032.
#include <string>

#include "platform/dwgkit/drawing.h"
#include "platform/dwgkit/group_writer.h"

namespace pl::dwgkit {

std::string writeDxf(const adDrawing& dwg, const WriteForm& form);

// What the sections of one save share: the handles the file needs beyond
// the drawing's own records, made from the drawing's next free handle.
struct SaveContext {
  const adDrawing& dwg;
  WriteForm form;
  adHandle next = 1;
  adHandle tableHead[9] = {};  // VPORT LTYPE LAYER STYLE VIEW UCS APPID DIMSTYLE BLOCK_RECORD
  adHandle rootDictionary = 0, groupDictionary = 0, layoutDictionary = 0;
  adHandle modelLayout = 0, paperLayout = 0, plotStyleDictionary = 0, normalPlotStyle = 0;
  bool ownObjects = false;  // the drawing's own objects are written
  int nextViewport = 2;     // the number of the next viewport without one (1: paper space's own)
  adHandle make() { return next++; }
  bool r13() const { return form.release >= 5; }
  bool r2000() const { return form.release >= 7; }
};

// The name a block is written with (the space blocks': "*Model_Space",
// "*Paper_Space").
std::string blockName(const SaveContext& c, const adTableRecord& rec);
// The BLOCKS and ENTITIES sections.
void writeBlocks(SaveContext& c, GroupWriter& out);
void writeEntities(SaveContext& c, GroupWriter& out);

}  // namespace pl::dwgkit
