#include "base/pending.h"
#include "symbols/setting_resets.h"
#include "symbols/symbol_file_settings.h"

// The text and dimension settings are not built yet. The settings saved per
// symbol file are: a new drawing starts with every slot unsaved.
void Reset_Text_Settings() {
  YV_PENDING();
  yv::clearSymbolFileSettings();
}
void Reset_Dimension_Settings() { YV_PENDING(); }
