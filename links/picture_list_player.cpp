// Showing the entries of Picture_List one after the other: each picture,
// drawing or recorded macro with its title, status lines, hand marker and
// sound, then the wait for its delay, under the user's keys and buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/random_numbers.h"
#include "console/auto_hand.h"
#include "console/macro_state.h"
#include "graphics/interrupt_polling.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "database/int_stacks.h"
#include "display/display_state.h"
#include "display/regeneration.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/locator_command.h"
#include "links/cursor_marker.h"
#include "links/drawing_name_slots.h"
#include "links/link_drawing_open.h"
#include "links/link_targets.h"
#include "links/picture_list.h"
#include "links/presentation_settings.h"
#include "links/screen_transitions.h"
#include "links/slide_pictures.h"
#include "links/slide_status_lines.h"
#include "links/slideshow_keys.h"
#include "links/slideshow_player.h"
#include "links/slideshow_state.h"
#include "links/slideshow_waits.h"

namespace {

using namespace yv::slideshow;

constexpr int kEntryMessage = 623;
constexpr int kRestoreSlotFive = 42;
constexpr int kOffscreenArea = 10, kDrawingArea = 1;

enum class Going_On { next, back, restart, stop };

Slideshow_State_Record& st() { return Slideshow_State; }
int& stopFlag() { return yv::macroWord(yv::kMacroInterruptLatch); }
int& pauseWord() { return yv::macroWord(yv::kMacroPause); }

bool endsWith(const std::string& s, const char* tail) {
  const std::string t(tail);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// A picture is drawn off-screen with its text and title and brought to the
// screen through the step's transition.
void showPicture(const std::string& entry) {
  Display_State.offscreenDrawing = 0;
  Select_Output_Area(kOffscreenArea);
  Clear_Output_Area(kOffscreenArea);
  Display_State.offscreenDrawing = 1;
  Push_Int(Regeneration_State.overlayKind);
  Regeneration_State.overlayKind = 0;
  std::string textName(kTextChars, ' ');
  int hasText = 0;
  Picture_Has_Text(entry, textName, st().textAssociation, hasText);
  Show_Slide_Picture(entry, hasText);
  if (hasText != 0) Show_Picture_Text(textName);
  Draw_Slide_Title(entry);
  Display_State.offscreenDrawing = 0;
  Show_With_Transition(0);
  Pop_Int(Regeneration_State.overlayKind);
}

// Shows one entry; soundName is what the sound search looks for, empty
// when the entry showed nothing.
std::string showEntry(const std::string& entry) {
  if (entry.find('|') != std::string::npos) {
    int status = 0;
    Open_Link_Drawing(entry, status);
    if (st().soundAssociation == 0) return entry;
    std::string forSound = entry;
    std::replace(forSound.begin(), forSound.end(), '|', '_');
    return forSound;
  }
  if (endsWith(entry, ".JPG")) {
    showPicture(entry);
    return entry;
  }
  if (endsWith(entry, ".MEX")) {
    Display_State.offscreenDrawing = 0;
    Select_Output_Area(kDrawingArea);
    Run_Link_Macro(entry);
    Rubber_Band_Off();
    Keep_Drawing_Name(kRestoreSlotFive);
  }
  return {};
}

bool blank(const std::string& text) { return yv::usedText(text).empty(); }

// The hand moves in to "HANDPOS=" from "HANDPOS_0=", or from a point that
// "HAND_AUTOPOS=" places at random, or appears on it.
void showHand() {
  if (blank(st().handPosition)) return;
  double x = 0, y = 0, z = 0;
  int error = 0;
  Parse_XYZ_Text(yv::usedText(st().handPosition), x, y, z, error);
  if (error == 0) {
    double sx = 0, sy = 0, sz = 0;
    int startError = 1;
    if (!blank(st().handStart)) {
      Parse_XYZ_Text(yv::usedText(st().handStart), sx, sy, sz, startError);
    } else if (!blank(Slideshow_Presentation.autoPosition)) {
      double r1 = 0, r2 = 0;
      Random_Real(r1);
      Random_Real(r2);
      Auto_Hand_Start(x, y, z, r1, r2, sx, sy, sz);
      startError = 0;
    }
    Select_Output_Area(kDrawingArea);
    if (startError != 0)
      Show_Cursor_Marker(x, y, z, yv::cursor_marker::kPresentationKind, yv::cursor_marker::kHand);
    else
      Animate_Hand_Marker(x, y, z, sx, sy, sz);
  }
  yv::assignPadded(st().handPosition, "");
  yv::assignPadded(st().handStart, "");
}

// What a new key or button asks for.
enum class Key_Answer { none, stop, back, restart, pause };

Key_Answer answerToKey() {
  readTypedKey();
  Slideshow_Speed_Keys();
  if (!newKeyWaits()) return Key_Answer::none;
  const int key = st().currentKey;
  keyHandled();
  struct Row {
    int key;
    Key_Answer answer;
  };
  static constexpr Row kRows[] = {{kEscapeKey, Key_Answer::stop},
                                  {kUpKey, Key_Answer::back},
                                  {kLeftKey, Key_Answer::back},
                                  {kHomeKey, Key_Answer::restart}};
  for (const Row& r : kRows)
    if (r.key == key) return r.answer;
  // Other extended keys and every other character pause or resume.
  return Key_Answer::pause;
}

Key_Answer answerToButton() {
  int code = 0;
  Poll_Locator_Command(code);
  switch (code) {
    case yv::locator_command::kStop: return Key_Answer::stop;
    case yv::locator_command::kBack: return Key_Answer::back;
    case yv::locator_command::kPause: return Key_Answer::pause;
    default: return Key_Answer::none;
  }
}

// The wait of a shown entry: its delay from the step mark, or without end
// while paused.
Going_On waitForEntry() {
  bool paused = false;
  std::int64_t pausedAt = 0;
  for (;;) {
    Key_Answer a = answerToButton();
    if (a == Key_Answer::none) a = answerToKey();
    switch (a) {
      case Key_Answer::stop: stopFlag() = 1; return Going_On::stop;
      case Key_Answer::back: return Going_On::back;
      case Key_Answer::restart: return Going_On::restart;
      case Key_Answer::pause:
        paused = !paused;
        pauseWord() = paused ? 1 : 0;
        if (paused) {
          pausedAt = nowHundredths();
          drawPausedLines();
        } else if (st().keyHelpLine != 0) {
          drawKeyHelpLine();
          return Going_On::next;
        } else {
          // The time paused does not count: the rest of the delay follows.
          st().stepMark += nowHundredths() - pausedAt;
        }
        break;
      case Key_Answer::none: break;
    }
    if (Input_State.quitSeen != 0) return Going_On::stop;
    std::int64_t now = 0;
    int pending = 0;
    if (!paused) {
      Slide_Time_Pending(1, now, pending);
      if (pending == 0) return Going_On::next;
    }
    waitForInputOrTime(paused ? kNoTimeLimit : st().stepMark + scaledDelay(st().stepDelay), true);
  }
}

// The next random pick: an entry not shown yet, or 0 when every one was.
int randomPick(const std::vector<char>& shown, int n, int picks) {
  if (std::find(shown.begin() + 1, shown.end(), 0) == shown.end()) return 0;
  const auto draw = [n] {
    double r = 0;
    Random_Real(r);
    return std::min(static_cast<int>(n * r) + 1, n);
  };
  int index = draw();
  if (picks == 1 && n > 1 && index == st().lastEntry) index = draw();
  for (int step = std::max(n / 2, 1); shown[static_cast<std::size_t>(index)] != 0; step = 1)
    index = (index - 1 + step) % n + 1;
  return index;
}

}  // namespace

void Play_Picture_List() {
  const int n = Picture_List.count;
  if (n <= 0) return;
  dropPendingInput();
  const int first = std::clamp(st().firstEntry, 1, n);
  int current = first;
  stopFlag() = 0;
  pauseWord() = 0;
  st().randomCount = std::min(st().randomCount, n);
  std::vector<char> shown(static_cast<std::size_t>(n) + 1, 0);
  int picks = 0;
  for (;;) {
    const int keptStep = st().stepDelay, keptSound = st().soundDelay;
    int index = current;
    if (st().randomCount > 0) {
      if (picks >= st().randomCount) break;
      index = randomPick(shown, n, picks + 1);
      if (index == 0) break;
      ++picks;
    }
    shown[static_cast<std::size_t>(index)] = 1;
    st().lastEntry = index;
    const Picture_List_Entry& e = Picture_List.entries[static_cast<std::size_t>(index - 1)];
    st().stepDelay = e.stepDelay;
    st().soundDelay = e.soundDelay;
    const std::string entry = yv::usedText(e.name);
    Show_Message_Text(kEntryMessage, entry, static_cast<int>(entry.size()));
    const std::string forSound = showEntry(entry);
    flushg();
    drawSlideStatusLines(index, n, picks);
    showHand();
    std::int64_t now = 0;
    int pending = 0;
    Slide_Time_Pending(0, now, pending);
    if (!forSound.empty()) Start_Slide_Sound(forSound);
    const Going_On going = stopFlag() != 0 ? Going_On::stop : waitForEntry();
    st().stepDelay = keptStep;
    st().soundDelay = keptSound;
    if (going == Going_On::stop) break;
    // With a random count, back and restart make a new pick.
    if (st().randomCount > 0) continue;
    if (going == Going_On::back) {
      current = std::max(current - 1, first);
    } else if (going == Going_On::restart) {
      current = first;
    } else {
      current += st().increment;
      if (current > n || current < 1 || st().increment < 1) break;
    }
  }
  pauseWord() = 0;
}
