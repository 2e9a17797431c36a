/*
 * Calls the release routines of the exchange, dialog, font and print code in one fixed sequence,
 * then stops two timers, closes the plotter port and destroys the panels.
 */
#include "graphics/device_close_hooks.h"

#include "bridge/panels.h"
#include "base/system_services.h"
#include "bridge/timers.h"
#include "exchange/dwg_release.h"
#include "exchange/text_codes.h"
#include "gui/dialog_buffers.h"
#include "output/print_buffers.h"

namespace {
constexpr int kViewTimer = 2;
constexpr int kSoundTimer = 4;
// Panel numbers run from 0 to 29, and destroy_panel is called for each.
constexpr int kPanelSlots = 30;
}  // namespace

namespace yv {

void releaseOtherBuffers() {
  dwg_kit_stop();
  dlgClearListState();
  dlgFreeWorkBuffer();
  dwg_free_style_buffers();
  rdwg_free_rtl_lists();
  dwg_free_import_buffers();
  Free_Font_Buffers();
  print_free_buffer();
  tmKillTimer(kViewTimer);
  tmKillTimer(kSoundTimer);
  close_plotter_port();
  for (int panel = 0; panel < kPanelSlots; ++panel) destroy_panel(panel);
}

}  // namespace yv
