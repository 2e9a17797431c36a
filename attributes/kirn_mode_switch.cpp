/*
 * Turns a character code into changes of the display state through a table of small actions. The
 * actions write the trace word, the display words and the text suppression flag, and some also
 * select the output area, so these have to be changed together.
 */
#include "attributes/kirn_mode_switch.h"

#include <array>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "base/trace_switches.h"
#include "console/output_areas.h"
#include "database/held_drawings.h"

YV_ENGINE_RECORD(Kirn_Display_Words_Record, Kirn_Display_Words);

namespace {
constexpr int kAllHeld = 0;

void offscreenOn() {
  Select_Output_Area(yv::area::kOffscreen);
  Clear_Output_Area(yv::area::kOffscreen);
  Kirn_Display_Words.offscreenOutput = 1;
}

// Text drawing comes back: what was held while it was suppressed is drawn
// afresh.
void releaseSuppressedText() {
  // The flag is tested before it is cleared, so repeating tab or 0 does not release the held
  // drawing again.
  if (Session_Flags.textSuppressed != 0) Release_Held_Drawing(kAllHeld);
  Session_Flags.textSuppressed = 0;
}

struct Mode_Entry {
  int code;
  void (*apply)();
};

// Several codes are undone by their negative: '[' is 91 and pairs with -91, '\' is 92 with -92,
// tab is 9 with -9.
constexpr std::array<Mode_Entry, 11> kModes{{
    {'c', [] { Trace_Switches.flagWord = 1; }},
    {'b', [] { Trace_Switches.flagWord = 2; }},
    {-99, [] { Trace_Switches.flagWord = 0; }},
    {'[',
     [] {
       Kirn_Display_Words.modeWord = 0;
       Kirn_Display_Words.companionFlag = 1;
     }},
    {-91,
     [] {
       Kirn_Display_Words.modeWord = 5;
       Kirn_Display_Words.companionFlag = 0;
     }},
    {'\\', [] { Kirn_Display_Words.furtherFlag = 1; }},
    {-92, [] { Kirn_Display_Words.furtherFlag = 0; }},
    {-1,
     [] {
       Session_Flags.textSuppressed = 1;
       Kirn_Display_Words.offscreenOutput = 0;
     }},
    {-9,
     [] {
       offscreenOn();
       Session_Flags.textSuppressed = 1;
     }},
    {'\t',
     [] {
       offscreenOn();
       releaseSuppressedText();
     }},
    {0,
     [] {
       releaseSuppressedText();
       Kirn_Display_Words.offscreenOutput = 0;
       Select_Output_Area(1);
     }},
}};
}  // namespace

void Kirn_Mode_Switch(int code) {
  for (const Mode_Entry& m : kModes) {
    if (m.code == code) {
      m.apply();
      return;
    }
  }
}
