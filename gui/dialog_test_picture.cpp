/*
 * Follows a dialog row through dlgTable to an index in gxWindowTable, then compares that window's
 * pixels with the reference PNG; a failed lookup returns its own text, so it cannot pass for a
 * match.
 */
#include "gui/dialog_test_picture.h"

#include "gui/dlg_table.h"
#include "gui/window_table.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

std::string yv::test::dialogWindowDifference(int row, const std::string& referencePng) {
  if (row < 0 || row >= static_cast<int>(dlgTable.rows.size())) return "no dialog in row";
  const int index = dlgTable.rows[static_cast<std::size_t>(row)].window;
  // Index 0 counts as no window, so valid entries start at 1.
  if (index <= 0 || index >= static_cast<int>(gxWindowTable.entries.size()))
    return "the dialog has no window";
  const GxHandle window = gxWindowTable.entries[static_cast<std::size_t>(index)].window;
  return pl::test::differenceFromReference(pl::test::windowPixels(pl::Window{window}),
                                           referencePng);
}
