// The directives of a slide-show script ("~~" + key + value): each key is
// compared over its own length, in the order of the table below, and the
// rest of the line is its value. A number that does not read leaves its
// setting as it was; keys not in the table are ignored.
#include <string>
#include <string_view>

#include "base/fixed_text.h"
#include "console/conversions.h"
#include "database/file_name_forms.h"
#include "links/current_drawing.h"
#include "links/drawing_name_slots.h"
#include "links/link_history.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"
#include "links/slide_show_script.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"
#include "links/sound_targets.h"

namespace {

// Group mode words.
constexpr int kCollecting = 1, kGroupEnds = -1;
// Name slots 5 and 6 (Keep_Drawing_Name codes).
constexpr int kSaveSlot5 = 41, kRestoreSlot5 = 42, kSaveSlot6 = 51, kRestoreSlot6 = 52;
// Link-history words kept by the slide show.
constexpr int kRestoreShowHistory = 12;
constexpr std::string_view kOriginalFolder = "ORIGINAL";

Slideshow_State_Record& show() { return Slideshow_State; }
Slideshow_Presentation_Record& hand() { return Slideshow_Presentation; }

void readInt(const std::string& value, int& setting) {
  int v = 0, status = -1;  // -1: a text that is no number is not told
  Text_To_Int(value, v, status);
  if (status == 0) setting = v;
}

void readReal(const std::string& value, double& setting) {
  double v = 0.0;
  int status = -1;
  Text_To_Real(value, v, status);
  if (status == 0) setting = v;
}

void readText(const std::string& value, std::string& setting) {
  setting = yv::fixedField(value, yv::slideshow::kTextChars);
}

void setTransitions(const std::string& value) {
  int effect = show().stepEffect, status = 0;
  Parse_Transition_List(value, effect, status);
  if (status == 0) show().stepEffect = effect;
}

// The options come off the name first, so that the sound plays once and
// without repeat whatever the name asked for.
void playSound(const std::string& value) {
  std::string name = yv::fixedField(value, yv::names::kNameChars);
  int mode = 0, period = 0;
  Parse_Sound_Options(name, mode, period);
  if (mode != yv::sound_target::kNotASound) mode = yv::sound_target::kOnce;
  Play_Slide_Sound(name, mode, 0);
}

void setZoomBox(const std::string& value) {
  yv::assignPadded(Transition_Zoom_Box.text, value);
  Set_Transition_Box_From_Text();
}

void startAutomaticHand(const std::string& value) {
  int pause = 0, status = -1;
  Text_To_Int(value, pause, status);
  if (status != 0) return;
  hand().autoHand = 1;
  hand().handPause = pause;
}

// "ORIGINAL" goes back to the folder and history the show started from;
// any other folder becomes the current drawing's folder until then.
void setCurrentFolder(const std::string& value) {
  if (yv::usedText(value) == kOriginalFolder) {
    Keep_History_Words(kRestoreShowHistory);
    Keep_Drawing_Name(kRestoreSlot5);
    show().folderOverride = 0;
    return;
  }
  std::string folder = yv::fixedField(value, yv::names::kNameChars);
  Expand_Curdir_Placeholder(folder);
  std::string used = yv::usedText(folder);
  if (used.empty()) return;  // no folder named
  if (used.back() != '\\' && used.back() != '/') used += '\\';
  yv::setCurrentDrawingFolder(used.substr(0, yv::names::kFolderChars));
  show().folderOverride = 1;
  Keep_Drawing_Name(kSaveSlot6);
}

// Keys that take nothing after them: more text on the line makes them
// no directive at all.
void storeFolder(const std::string& value) {
  if (yv::usedText(value).empty()) Keep_Drawing_Name(kSaveSlot5);
}

void restoreFolder(const std::string& value) {
  if (!yv::usedText(value).empty()) return;
  Keep_Drawing_Name(show().folderOverride != 0 ? kRestoreSlot6 : kRestoreSlot5);
}

struct Directive_Key {
  std::string_view key;
  void (*apply)(const std::string& value);
};

// In the order the keys are tested.
const Directive_Key kDirectives[] = {
    {"TI=", [](const std::string& v) { readInt(v, show().stepDelay); }},
    {"STOP_ON_SUB=", [](const std::string& v) { readInt(v, show().stopOnSub); }},
    {"RANDOM_START", [](const std::string&) { show().groupMode = kCollecting; }},
    {"RANDOM_END", [](const std::string&) { show().groupMode = kGroupEnds; }},
    {"RA=", [](const std::string& v) { readInt(v, show().randomCount); }},
    {"STA=", [](const std::string& v) { readInt(v, show().firstEntry); }},
    {"INC=", [](const std::string& v) { readInt(v, show().increment); }},
    {"ONLY_WITH_TXT=", [](const std::string& v) { readInt(v, show().onlyWithText); }},
    {"ASS_T=", [](const std::string& v) { readInt(v, show().textAssociation); }},
    {"TXT_B=", [](const std::string& v) { readInt(v, Slide_Frame_Setting); }},
    {"ASS_S=", [](const std::string& v) { readInt(v, show().soundAssociation); }},
    {"S_DELAY=", [](const std::string& v) { readInt(v, show().soundDelay); }},
    {"TITLE=", [](const std::string& v) { readInt(v, show().pictureTitle); }},
    {"TIT_B=", [](const std::string& v) { readInt(v, show().titleBox); }},
    {"TIT_P=", [](const std::string& v) { readInt(v, show().titleWithFolder); }},
    {"COUNT=", [](const std::string& v) { readInt(v, show().counterLine); }},
    {"DCONT=", [](const std::string& v) { readInt(v, show().keyHelpLine); }},
    {"AUTOCOUNT=", [](const std::string& v) { readInt(v, show().autoCount); }},
    {"SUBDR=", [](const std::string& v) { readInt(v, show().subfolders); }},
    {"ZOOMPOS=", setZoomBox},
    {"TRANSITION=", setTransitions},
    {"SOUND=", playSound},
    {"PREFIX=", [](const std::string& v) { readText(v, show().prefix); }},
    {"HANDPOS=", [](const std::string& v) { readText(v, show().handPosition); }},
    {"HANDPOS_0=", [](const std::string& v) { readText(v, show().handStart); }},
    {"HAND_AUTOPOS=", [](const std::string& v) { readText(v, hand().autoPosition); }},
    {"HAND_SPEC=", [](const std::string& v) { readText(v, show().handSpecial); }},
    {"HAND_ICON=", [](const std::string& v) { readText(v, hand().handIcon); }},
    {"HAND_ICON_MEX=", [](const std::string& v) { readText(v, show().handIconMacro); }},
    {"HAND_FAC=", [](const std::string& v) { readReal(v, hand().handFactor); }},
    {"HAND_MODE=", [](const std::string& v) { readInt(v, hand().handMode); }},
    {"AUTOHAND_ON=", startAutomaticHand},
    {"AUTOHAND_OFF", [](const std::string&) { hand().autoHand = 0; }},
    {"DISP_LINE=", [](const std::string& v) { readText(v, show().extraStatusLine); }},
    {"SET_DIRCUR=", setCurrentFolder},
    {"STO_DIRCUR", storeFolder},
    {"GET_DIRCUR", restoreFolder},
};

}  // namespace

void Slideshow_Directive(const std::string& directive) {
  const std::string_view text = directive;
  for (const Directive_Key& d : kDirectives) {
    if (text.substr(0, d.key.size()) != d.key) continue;
    d.apply(std::string(text.substr(d.key.size())));
    return;
  }
}
