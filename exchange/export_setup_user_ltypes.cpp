// The program's line styles from 18 on, each an LTYPE record of its own.
#include "base/fixed_text.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_setup_parts.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"

namespace {

constexpr std::size_t kOutputNameChars = 31;

// "$YV$" (with UseYVLtypesTransport) and the program name up to its first
// blank, at most 31 characters in all.
std::string outputName(const std::string& programName) {
  std::string name = Export_Settings.useLtypesTransport != 0 ? "$YV$" : "";
  const std::string trimmed(yv::trimmedRight(programName));
  const std::size_t start = trimmed.find_first_not_of(' ');
  const std::string body = start == std::string::npos ? "" : trimmed.substr(start);
  name += body.substr(0, body.find(' '));
  return name.substr(0, kOutputNameChars);
}

}  // namespace

void wdwg_user_ltypes() {
  using namespace yv::line_type;
  int count = 0;
  Line_Type_Count(count);
  auto& rows = Linetype_Handle_Table.program;
  for (int n = kFirstUser; n < count; ++n) {
    const auto k = static_cast<std::size_t>(n - kFirstUser);
    if (k >= rows.size()) break;
    rows[k].written = 0;
    // A free number holds no line style.
    if (!yv::lineTypeInUse(n)) continue;
    Select_Line_Type(n);
    const Line_Type_Table_Record& T = Line_Type_Table;
    rows[k].name = outputName(T.currentName.str());
    if (rows[k].name.empty() || rows[k].name == "$YV$") continue;
    const std::string text = T.current.hasTexts() ? T.currentText.str() : std::string();
    const yv::export_setup::Ltype_Pattern pattern =
        T.current.composite() ? yv::export_setup::wdwg_composite_ltype_pattern(T.current)
                              : yv::export_setup::wdwg_ltype_pattern(T.current, text);
    rows[k].handle = yv::export_setup::wdwg_user_ltype(rows[k].name, pattern);
    rows[k].written = 1;
  }
  // The pen's own line style is current again.
  Select_Line_Type(Pen_State.colourCode);
}
