// The start of an export: its settings found and read, the options dialog
// answered, the work tables allocated and the options handed to the driver.
#include "exchange/dwg_dialog_settings.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "gui/dwg_option_dialogs.h"

namespace {

constexpr int kNoMemoryMessage = 2382;
constexpr int kNoMemoryStatus = 2;
// Lowest above highest marks an empty range, before any layer is noted.
constexpr int kLayersNoneLowest = 100000, kLayersNoneHighest = 0;

// A flag of any nonzero value adds its weight once, so an odd value such as 3 cannot spill into a
// neighbouring bit.
int bit(int flag, int weight) { return flag != 0 ? weight : 0; }

}  // namespace

void wdwg_set_no_dialog(int on) { Export_Settings.noDialog = on != 0 ? 1 : 0; }

void wdwg_start(int layerCount, int& refsTransport, double drawingScale, int& outputFlags,
                int& dimensions, int& acadver, int& curveFlag, double& curveChord,
                double& curveSecond, int& optionFlags, int& status) {
  Export_Settings_Record& s = Export_Settings;
  // Cleared first, so every early return below leaves it 0 and wdwg_save_defaults_out writes no
  // options.
  s.started = 0;
  s.settingsFound = 0;
  // The driver's value serves as the default that UseYVRefsTransport in the file may replace; the
  // result goes back through the same argument near the end.
  s.useRefsTransport = refsTransport;
  dwg_find_dxf_ini();
  wdwg_reset_state();
  // Needs the search above, which sets settingsFound and the path.
  wdwg_read_defaults_out();
  if (s.noDialog == 0) {
    // A cancel is told by the dialog itself (message 2419).
    int answer = 0;
    dlgDwgExportOptions(answer);
    if (answer != 0) {
      // On this return, and on the one for no memory, status is the only argument that has been
      // set.
      status = answer;
      return;
    }
  }
  int allocated = 0;
  wdwg_alloc_tables(layerCount, allocated);
  if (allocated != 0) {
    dwg_show_msg(kNoMemoryMessage, 0);
    status = kNoMemoryStatus;
    return;
  }
  outputFlags = bit(s.outputLtypes, 4) + bit(s.points, 2);
  dimensions = s.dimensions;
  acadver = s.acadver;
  curveFlag = s.curveResolutionOn;
  curveChord = s.curveChord;
  curveSecond = s.curveSecond;
  // Packs four flags into one number: the start-up settings, with only ignorePenOffEntities on,
  // give 4, and all four on give 15.
  optionFlags = bit(s.suppressTerminators, 1) + bit(s.constructionLines, 2) +
                bit(s.ignorePenOffEntities, 4) + bit(s.ignoreLayerOffEntities, 8);
  refsTransport = s.useRefsTransport;
  s.started = 1;
  s.drawingScale = drawingScale;
  Export_Layer_Table.lowest = kLayersNoneLowest;
  Export_Layer_Table.highest = kLayersNoneHighest;
  status = 0;
}
