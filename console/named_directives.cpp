// The named directives of a playing macro file ("~~_NAME"): the settings of
// the automatic hand, the skip over slide-show-only lines, sounds, drawing
// in the background and the zoom to the whole drawing.
#include <algorithm>
#include <cmath>
#include <string>

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/conversions.h"
#include "console/macro_directives.h"
#include "console/output_areas.h"
#include "console/text_utils.h"
#include "database/held_drawings.h"
#include "display/menu_view_commands.h"
#include "display/regeneration.h"
#include "links/presentation_settings.h"
#include "links/slideshow_state.h"
#include "links/sound_targets.h"

namespace {

constexpr int kAllHeld = 0;
constexpr int kOffscreenArea = 10, kDrawingArea = 1;
constexpr int kRegenerateWithoutIcon = 4;
constexpr std::size_t kSoundChars = 256;

Slideshow_Presentation_Record& show() { return Slideshow_Presentation; }

// The readers of the values (silent: a value that does not read leaves the
// setting as it was).
bool readInt(std::string_view text, int& value) {
  int status = -1, read = 0;
  Text_To_Int(yv::trimmedRight(text), read, status);
  if (status == 0) value = read;
  return status == 0;
}

void skipIfSlideshow(std::string_view) {
  if (Slideshow_Player_Active() != 0) Mex_Directive_State.skip = 1;
}
void autoPosition(std::string_view rest) { yv::assignPadded(show().autoPosition, rest); }
void autoHandOn(std::string_view rest) {
  show().autoHand = 1;
  readInt(rest, show().handPause);
}
void autoHandOff(std::string_view) { show().autoHand = 0; }
void noDraw(std::string_view) { Session_Flags.textSuppressed = 1; }
void handIcon(std::string_view rest) { yv::assignPadded(show().handIcon, rest); }
void handFactor(std::string_view rest) {
  double value = 0;
  int status = -1;
  Text_To_Real(yv::trimmedRight(rest), value, status);
  if (status == 0 && std::isfinite(value)) show().handFactor = value;
}
void handMode(std::string_view rest) { readInt(rest, show().handMode); }

void sound(std::string_view rest) {
  std::string name;
  int mode = 0, period = 0;
  if (yv::directiveSound(rest, name, mode, period)) Play_Sound(name, mode, period);
}

void drawForeground(std::string_view) {
  Output_Area_State.backgroundDrawing = 0;
  Session_Flags.textSuppressed = 0;
}

// The picture is drawn afresh into the off-screen area, for the next step
// to show at once.
void drawBackground(std::string_view) {
  Output_Area_State.backgroundDrawing = 1;
  Session_Flags.textSuppressed = 0;
  Release_Held_Drawing(kAllHeld);
  Select_Output_Area(kOffscreenArea);
  Clear_Output_Area(kOffscreenArea);
  Regenerate_Display(kRegenerateWithoutIcon);
  Output_Area_State.backgroundDrawing = 0;
  Select_Output_Area(kDrawingArea);
}

void zoomExtents(std::string_view) {
  Session_Flags.textSuppressed = 0;
  Release_Held_Drawing(kAllHeld);
  int code = -3, flag = 0;
  Zoom_Command(code, flag);
}

// Each name is compared over its own length (blank-padded): "ZOOM  " is
// the name "ZOOM" alone on its line; the rest of the line is its value.
struct NamedDirective {
  std::string_view name;
  void (*run)(std::string_view rest);
};
constexpr NamedDirective kNamedDirectives[] = {
    {"SKIP_IF_SLIDESHOW", skipIfSlideshow},
    {"HAND_AUTOPOS=", autoPosition},
    {"AUTOHAND_ON=", autoHandOn},
    {"AUTOHAND_OFF", autoHandOff},
    {"NODRAW", noDraw},
    {"HAND_ICON=", handIcon},
    {"HAND_FAC=", handFactor},
    {"HAND_MODE=", handMode},
    {"SOUND=", sound},
    {"DRAWFG", drawForeground},
    {"DRAWBG", drawBackground},
    {"ZOOM  ", zoomExtents},
};

}  // namespace

bool yv::directiveSound(std::string_view text, std::string& name, int& mode, int& period) {
  name = yv::fixedField(text, kSoundChars);
  Upper_Case(name, static_cast<int>(name.size()));
  mode = period = 0;
  const std::string_view used = yv::trimmedRight(name);
  if (!used.ends_with(".WAV")) return false;
  Expand_Curdir_Placeholder(name);
  Parse_Sound_Options(name, mode, period);
  // The name is handed to the sound player alone: a name that lost its
  // ".WAV" on the way plays nothing.
  name = yv::usedText(name);
  return mode != yv::sound_target::kNotASound;
}

void Run_Named_Mex_Directive(std::string_view given) {
  const std::string name = yv::fixedField(given, std::max<std::size_t>(given.size(), 32));
  for (const NamedDirective& d : kNamedDirectives) {
    if (std::string_view(name).substr(0, d.name.size()) != d.name) continue;
    d.run(std::string_view(name).substr(d.name.size()));
    return;
  }
}
