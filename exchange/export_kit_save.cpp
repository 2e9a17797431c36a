// The save of the export's drawing: every release straight from the kit,
// DXF only (the driver turns a DWG request into DXF).
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "exchange/export_kit_release.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"

namespace {

constexpr int kNotSavedMessage = 3143;
constexpr int kCannotSaveMessage = 3145;
constexpr int kNotSavedCode = 5;

}  // namespace

int wdwg_save() {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  if (!dwg) {
    dwg_msg_line(kNotSavedMessage);
    return 1;
  }
  const std::string& path = Dwg_Work_Buffers.outputName;
  const int kind = Export_Settings.binaryDxf == 1 ? AD_SAVE_DXF_BINARY : AD_SAVE_DXF;
  const int saved = adDrawingSave(dwg, path.c_str(), kind, yv::export_kit::drawingRelease(),
                                  Export_Settings.decimalPlaces);
  if (!saved) {
    dwg_msg_text_line(kCannotSaveMessage, path.empty() ? " " : path.c_str());
    if (adLastError() != 0)
      dwg_kit_error(kNotSavedCode);
    else
      dwg_msg_line(kNotSavedMessage);
  }
  // The kit stays started: the import shares it, and the program's
  // close-down stops it.
  wdwg_free_drawing();
  return saved ? 0 : 1;
}
