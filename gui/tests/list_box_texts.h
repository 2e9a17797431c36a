#pragma once
// The lines of a dialog's list box, or of a combo box's list, as it shows
// them.
#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

namespace guitest {

inline std::vector<std::string> listBoxTexts(int row, int kind, int id) {
  return yv::test::linesShown(row, kind, id);
}

inline std::vector<std::string> comboBoxTexts(int row, int id) {
  return yv::test::linesShown(row, kDlgCombo, id);
}

}  // namespace guitest
