/*
 * Clears the stores and resets the layer and pen tables before it makes the line.
 */
#include "database/tests/flash_drawing.h"

#include "database/layers.h"
#include "database/pens.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"

int yv::test::freshDrawingWithOneLine() {
  clearDrawingState();
  resetLayerTable();
  resetPenTables();
  return makeLine(makePoint(10, 10), makePoint(60, 40));
}
