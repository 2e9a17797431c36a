#include "links/command_start.h"

#include "base/engine_reset.h"
#include "console/drawing_settings.h"
#include "console/link_sound_stop.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/point_input_loop_state.h"
#include "console/typed_input.h"
#include "database/selection_layer_state.h"
#include "database/selection_state.h"
#include "display/current_overlay.h"
#include "display/view_commands.h"
#include "display/view_transforms.h"
#include "graphics/interrupt_polling.h"
#include "graphics/locator_waits.h"
#include "graphics/rubber_band.h"
#include "graphics/picture_output.h"
#include "links/bitmap_symbols.h"
#include "links/drawing_name_slots.h"
#include "links/playback_stop.h"
#include "shell/cursor_services.h"

namespace {

struct Command_Codes {
  int current = 0;
  int previous = 0;
};
Command_Codes g_codes;
YV_ENGINE_RESET_HOOK([] { g_codes = {}; });

constexpr int kLastNonCancelCode = 2;  // locator codes above it cancel
constexpr int kOverlayCommandBegins = 2;
constexpr int kRestoreLayersAndRedraw = 3;
constexpr int kMinimumLayout = 4;  // minimum and full-screen layouts from here
constexpr int kDrawingNameSlot = 1;

// A cancel waiting while a macro plays ends the playback; true when the
// command is not to begin.
bool playbackCancelled() {
  if (yv::macroWord(yv::kMacroPlaying) == 0) return false;
  int code = 0;
  poll_locator(code);
  if (code <= kLastNonCancelCode) return false;
  End_Macro_Run();
  return true;
}

// Presentations keep their link layers and sounds across the commands of
// a slide show and of the minimum layouts.
bool presentationHoldsScreen() {
  return Is_Slideshow_Running() != 0 || yv::toolbarLayout() >= kMinimumLayout;
}

}  // namespace

void Begin_Command(int& code) {
  Cursor_Refresh_Hook();
  // The command-running word is the command loop's: it is set around the
  // whole command there. Set here as well, a command that another program
  // runs outside the loop would leave it set, and every change those
  // programs ask for after it would be refused as busy.
  yv::macroWord(yv::kMacroPromptBusy) = 0;
  if (playbackCancelled()) return;
  if (!presentationHoldsScreen()) {
    Save_Restore_Layer_State(kRestoreLayersAndRedraw);
    Stop_Link_Sound();
  }
  // A command starts with the highlight on again: a whole-drawing walk of
  // the command before does not carry over.
  Selection_State.wholeDrawing = 0;
  // The overlay goes and the blinking link marks stop with every command.
  Show_Current_Overlay(kOverlayCommandBegins);
  Cancel_View_Timer(0);
  int cursor = 0;
  get_cursor_type(cursor);
  set_cursor_type(cursor);
  // What the last command left for a quiet moment is dropped.
  Bitmap_Display_Mode_Word.reloadPending = 0;
  if (code < 0) {
    g_codes.current = g_codes.previous;
  } else {
    g_codes.current = g_codes.previous = code;
    if (Is_Slideshow_Running() == 0) Playback_Stop.requested = 0;
    int interruptsOn = 0;
    Set_Interrupt_Off(interruptsOn);
  }
  Apply_Text_Style();
  Reset_Transforms();
  Keep_Drawing_Name(kDrawingNameSlot);
  Set_Wait_Cursor(0);
}

int yv::lastCommandCode() { return g_codes.current; }
