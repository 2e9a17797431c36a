#pragma once
// The lines of a dialog's list box, or of a combo box's list, as it shows
// them.
#include <cstdint>
#include <string>
#include <vector>

#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/window/window.h"

namespace guitest {

namespace detail {
inline std::vector<std::string> linesOf(int row, int kind, int id, std::uint32_t count,
                                        std::uint32_t text) {
  std::vector<std::string> out;
  const pl::Window w = yv::toWindow(yv::dialogWidgetWindow(row, kind, id));
  const int n = static_cast<int>(pl::sendMessage(w, count, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string t;
    pl::sendMessage(w, text, static_cast<pl::WParam>(i), reinterpret_cast<pl::LParam>(&t));
    out.push_back(t);
  }
  return out;
}
}  // namespace detail

inline std::vector<std::string> listBoxTexts(int row, int kind, int id) {
  return detail::linesOf(row, kind, id, pl::lb::getCount, pl::lb::getText);
}

inline std::vector<std::string> comboBoxTexts(int row, int id) {
  return detail::linesOf(row, kDlgCombo, id, pl::cb::getCount, pl::cb::getLBText);
}

}  // namespace guitest
