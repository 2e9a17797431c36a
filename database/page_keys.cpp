// The pause of a long listing after each screenful: the collected lines are
// shown and the user's key or button says how the listing goes on.
#include "console/macro_state.h"
#include "console/prompt_line.h"
#include "database/text_file_display.h"
#include "graphics/input_state.h"
#include "graphics/listing_page.h"
#include "graphics/locator_waits.h"
#include "gui/command_path.h"

namespace {

constexpr int kEnd = 99, kNext = 1, kBack = -1, kTop = -99, kOther = 0;
constexpr int kMacroPauseMode = 5;

// The navigation keys as the key ring holds them (after the special-key
// marker): the window system's key code moved up by the ring's offset.
constexpr int kPageUpKey = 0x21 + yv::kNavigationKeyOffset;
constexpr int kPageDownKey = 0x22 + yv::kNavigationKeyOffset;
constexpr int kEndKey = 0x23 + yv::kNavigationKeyOffset;
constexpr int kHomeKey = 0x24 + yv::kNavigationKeyOffset;
constexpr int kUpKey = 0x26 + yv::kNavigationKeyOffset;

// A key of the ring: a plain character, or a special key (its second byte
// and `special` set).
struct Ring_Key {
  int code = 0;
  bool special = false;
  bool operator==(const Ring_Key&) const = default;
};

Ring_Key takeKey() {
  Ring_Key k;
  k.code = next_key();
  // The ring gives its bytes as signed characters.
  if ((k.code & 0xFF) == yv::kSpecialKeyMarker) {
    k.special = true;
    k.code = next_key();
  }
  return k;
}

// The answer of a typed key.
int keyAnswer(const Ring_Key& k) {
  struct Row {
    int code;
    bool special;
    int answer;
  };
  constexpr Row kRows[] = {
      {kEndKey, true, kEnd},     {kPageDownKey, true, kNext}, {kUpKey, true, kBack},
      {kPageUpKey, true, kBack}, {kHomeKey, true, kTop},      {'!', false, kEnd},
      {'+', false, kNext},       {' ', false, kNext},         {'-', false, kBack},
      {'0', false, kTop},
  };
  for (const Row& r : kRows)
    if (r.code == k.code && r.special == k.special) return r.answer;
  return kOther;
}

// The answer of a button: 1 a blank, 2 the character "1", 3 and above "!".
int buttonAnswer(int button) {
  if (button == 1) return kNext;
  if (button == 2) return kOther;
  return kEnd;
}

}  // namespace

void Count_Listing_Line(int& counter, int& answer) {
  answer = kOther;
  ++counter;
  if (counter <= yv::listingPageLength()) return;
  Ask_Page_Key(answer);
  if (answer != kOther) counter = 0;
}

void Ask_Page_Key(int& answer) {
  Show_Message_Window();
  // A key typed before the page was full is not the answer to it, and the
  // same key coming again (a key held down) is not either.
  const Ring_Key stale = peek_key() != 0 ? takeKey() : Ring_Key{};
  const bool nobody = no_user_can_answer();
  for (;;) {
    // A menu command chosen meanwhile, or the program asked to end: the
    // listing stops.
    if (Input_State.quitSeen != 0 || gxIsCommandQueued() != 0) {
      answer = kEnd;
      break;
    }
    const int button = next_locator_event();
    if (button > 0 && button < yv::kDragPressBase) {
      answer = buttonAnswer(button);
      break;
    }
    if (button != yv::kRingEmpty) continue;  // a release, a move or a drag
    if (peek_key() != 0) {
      const Ring_Key k = takeKey();
      if (stale.code != 0 && k == stale) continue;
      answer = keyAnswer(k);
      break;
    }
    if (nobody && press_or_key_waiting() == 0) {
      // Nobody can press anything: the listing goes on, as after a blank.
      answer = kNext;
      break;
    }
    // Without a display only what is queued is handled; else the wait
    // blocks in the message queue until something comes.
    int wait = nobody ? 1 : 0;
    pump_message(wait);
  }
  if (answer != kOther && yv::macroWord(yv::kMacroPlaying) != 0 &&
      yv::macroWord(yv::kMacroPause) != 0) {
    int mode = kMacroPauseMode;
    Pause_For_Key(mode);
  }
}
