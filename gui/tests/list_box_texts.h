#pragma once
// The lines of a dialog's list box as it shows them.
#include <string>
#include <vector>

#include "gui/dlg_values.h"
#include "gui/toolkit_handles.h"
#include "platform/controls/list_box.h"
#include "platform/window/window.h"

namespace guitest {

inline std::vector<std::string> listBoxTexts(int row, int kind, int id) {
  std::vector<std::string> out;
  const pl::Window w = yv::toWindow(yv::dialogWidgetWindow(row, kind, id));
  const int n = static_cast<int>(pl::sendMessage(w, pl::lb::getCount, 0, 0));
  for (int i = 0; i < n; ++i) {
    std::string t;
    pl::sendMessage(w, pl::lb::getText, static_cast<pl::WParam>(i),
                    reinterpret_cast<pl::LParam>(&t));
    out.push_back(t);
  }
  return out;
}

}  // namespace guitest
