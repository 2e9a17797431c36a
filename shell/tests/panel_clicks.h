#pragma once
// A click on a cell of an on-screen panel of the running program, as the
// user gives it: in the middle of the cell, in the drawing window.
#include "bridge/panel_records.h"
#include "gui/drawing_test_input.h"

namespace frametest {

inline void clickPanelCell(const Screen_Panel& p, int cell) {
  int row = 0, column = 0;
  Cell_Position(p, cell, row, column);
  yv::test::clickInDrawingWindow(p.x + column * p.cellWidth + p.cellWidth / 2,
                                 p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2);
}

}  // namespace frametest
