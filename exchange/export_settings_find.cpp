// The export's search for its settings file.
#include "exchange/dwg_messages.h"
#include "exchange/export_settings.h"
#include "exchange/settings_file_search.h"

namespace {
constexpr const char* kSettingsFile = "dxf.ini";
constexpr int kNotFoundMessage = 2418;
}  // namespace

void dwg_find_dxf_ini() {
  const std::string path = dwg_find_settings_file(kSettingsFile);
  if (path.empty()) {
    // settingsPath keeps its old value here, so readers must test settingsFound before they use
    // the path. An empty result is the search's sign for not found.
    Export_Settings.settingsFound = 0;
    dwg_msg_text_line(kNotFoundMessage, kSettingsFile);
    return;
  }
  Export_Settings.settingsPath = path;
  Export_Settings.settingsFound = 1;
}
