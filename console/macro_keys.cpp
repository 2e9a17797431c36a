#include "console/macro_keys.h"

#include <cctype>
#include <string>

#include "attributes/session_flags.h"
#include "attributes/truetype_mapping.h"
#include "commands/point_commands.h"
#include "commands/point_display.h"
#include "console/digitiser_input.h"
#include "console/drawing_mode_switch.h"
#include "console/drawing_settings.h"
#include "console/macro_recorder.h"
#include "console/macro_state.h"
#include "console/function_key_table.h"
#include "console/option_lists.h"
#include "console/output_areas.h"
#include "console/point_input.h"
#include "database/journal.h"
#include "display/entity_drawing.h"
#include "display/menu_view_commands.h"
#include "geometry/view_navigation.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "links/link_history.h"
#include "shell/function_keys.h"

using namespace yv::macro_keys;

namespace {

constexpr int kFirstPointerCode = 1, kLastPointerCode = 20;
constexpr int kFunctionKeyPrefix = yv::kSpecialKeyMarker;
constexpr int kLastFunctionKeyCode = 64;  // codes above belong to the 3D view keys
constexpr int kEscape = 27;
constexpr int kTypedArea = 2;   // output area where three characters are typed
constexpr int kCancelArea = 3;  // output area where "$" and Escape cancel
constexpr int kMaxTyped = 3;
constexpr int kLinkBackKeepingWord = 9;
constexpr int kZoomFromMenu = -1;
constexpr int kAskScale = 1;

// Key records written while recording: code, value, tag.
struct Key_Record {
  int code, value;
  const char* tag;
};
constexpr Key_Record kFunctionKeyRecord{98, 0, "F_KEY "};
constexpr Key_Record kBreakRecord{99, 0, "BREAK "};
constexpr Key_Record kRedoRecord{99, 1, "DO   "};
constexpr Key_Record kUndoRecord{99, 2, "UNDO "};
constexpr Key_Record kDefaultMacroRecord{99, 4, "MEX   "};
constexpr Key_Record kScaleRecord{96, 1, "S_SCLA"};
constexpr Key_Record kDrawingModeRecord{yv::drawing_mode::kKeyRecordCode, 0,
                                        yv::drawing_mode::kKeyRecordTag};

void record(const Key_Record& r, int value, int kind) {
  if (!yv::macroRecordingOn()) return;
  const std::string tag = r.tag;
  Write_Mex_Key(r.code, value, kind, 0, tag, static_cast<int>(tag.size()));
}

// The keys of a call: what was typed so far; the multiple flag ("*") is the
// option panel's, which the window layer clears when it starts or stops the
// recorder.
struct Typing {
  std::string chars;
  int count = 0;
  bool multiple() const { return Option_Panel_State.multipleKeys != 0; }
  void setMultiple(bool on) { Option_Panel_State.multipleKeys = on ? 1 : 0; }
};

bool keyPending() { return Input_State.keyRead != Input_State.keyWrite; }

// Waits in the message queue until a key is typed (or the quit request came).
void waitForKey() {
  while (!keyPending() && Input_State.quitSeen == 0) {
    int wait = 0;
    pump_message(wait);
  }
}

// The item count of the option panel, which tells when a number is complete.
int panelItems() { return Option_Panel_State.rows * Option_Panel_State.columns; }

void runMacro(int area, const std::string& name) {
  constexpr int kNoRequest = -1;
  Run_Macro_File(0, name, kNoRequest);
  Select_Output_Area(area);
}

// "@" and "^": the picture again after the TrueType display switch, with
// point markers after "*"; "^" first sets the point-marker and all-points
// flags to the point display condition. Both flags are put back.
void redrawKey(bool allPoints, bool multiple, int area) {
  const int savedMarkers = Pen_State.pointMarkers, savedAll = Point_Display.markers;
  if (allPoints) {
    const int shown = Point_Display_Suppressed() == 0 ? 1 : 0;
    Pen_State.pointMarkers = shown;
    Point_Display.markers = shown;
  }
  if (multiple) Pen_State.pointMarkers = 1;
  TrueType_Display_Switch(0);
  Redraw_Picture();
  Pen_State.pointMarkers = savedMarkers;
  Point_Display.markers = savedAll;
  Select_Output_Area(area);
}

// Carries out a command key. False when the key is none (it is then an
// ordinary character). Sets finish when the call ends (with done as given).
bool commandKey(char c, Typing& t, int area, int& done, bool& finish) {
  const int kind = t.multiple() ? 2 : 1;
  const int steps = t.multiple() ? 2 : 1;  // 2 asks for the number of steps
  switch (c) {
    case '|':
      Journal_Step(0);
      record(kBreakRecord, kBreakRecord.value, kind);
      break;
    case '?':
      if (area != kTypedArea && yv::macroWord(yv::kMacroFileFlag) != 0) {
        yv::macroWord(yv::kMacroQuestionPending) = 1;
        Rubber_Band_Off();
        Write_Mex_Question(1);
        Select_Output_Area(area);
        Resume_Cursor_Echo();
      }
      break;
    case '{':
      Start_Mex_Recording();
      done = 1;
      finish = true;
      break;
    case '}':
      Stop_Mex_Recording();
      done = 1;
      finish = true;
      break;
    case '&':
      record(kScaleRecord, kScaleRecord.value, 0);
      Set_Drawing_Scale(kAskScale, 0.0);
      Redraw_Picture();
      Select_Output_Area(area);
      Resume_Cursor_Echo();
      break;
    case ':':
    case ';': {
      const int mode = Drawing_Mode_Of_Key(c);
      record(kDrawingModeRecord, mode, 0);
      // The mode already set: the key is an ordinary character.
      if (!Switch_Drawing_Mode(mode, t.multiple() ? 1 : Pen_State.pointMarkers)) return false;
      Select_Output_Area(area);
      Resume_Cursor_Echo();
      break;
    }
    case '~': Digitiser_On(); break;
    case '@':
    case '^': redrawKey(c == '^', t.multiple(), area); break;
    case ']':
      Link_History_Step(kLinkBackKeepingWord);
      finish = true;
      break;
    case '%': {
      int code = kZoomFromMenu, flag = 0;
      Zoom_Command(code, flag);
      Select_Output_Area(area);
      Resume_Cursor_Echo();
      break;
    }
    case '>':
      record(kRedoRecord, kRedoRecord.value, kind);
      Redo_Steps(steps);
      Select_Output_Area(area);
      break;
    case '<':
      record(kUndoRecord, kUndoRecord.value, kind);
      Undo_Steps(steps);
      Select_Output_Area(area);
      break;
    case '+':
    case '-':
      // Closer and farther while the 3D view set-up steers the view.
      if (yv::viewNavigationFlag() == 0) return false;
      View_Navigation_Key(c == '+' ? yv::navigation::kCloser : yv::navigation::kFarther);
      done = 1;
      finish = true;
      break;
    default: return false;
  }
  t.setMultiple(false);
  return true;
}

// A function key: its macro runs (result -19); a key without one does nothing.
bool functionKey(int area, int& result, int& done) {
  const int n = static_cast<unsigned char>(next_key());
  if (n > kLastFunctionKeyCode) {
    // The 3D view keys steer the view while the 3D view set-up runs.
    if (yv::viewNavigationFlag() != 0) {
      View_Navigation_Key(n);
      return false;
    }
    done = 1;
    return true;
  }
  std::string name(256, ' ');
  Function_Key_Macro(yv::function_keys::keyOfRingCode(n), name);
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  record(kFunctionKeyRecord, n, 0);
  runMacro(area, name);
  result = kMacroStarted;
  done = 1;
  return true;
}

}  // namespace

void Run_Macro_Key(int& result, int& done) {
  if (yv::macroWord(yv::kMacroPlaying) != 0) {
    done = 1;
    return;
  }
  if (done != 0) return;
  int mode = result;
  Typing t;
  t.count = mode == kWaitAsTyping ? 1 : 0;
  t.chars.assign(kMaxTyped, ' ');
  Option_Panel_State.typedOption = 0;
  t.setMultiple(false);
  for (;;) {
    if (mode >= 0) {
      int code = 0;
      wait_for_locator_or_key(code);
      if (code >= kFirstPointerCode && code <= kLastPointerCode) {
        result = code;
        done = 1;
        return;
      }
    }
    if (t.count > 0 || t.multiple()) waitForKey();
    if (Input_State.quitSeen != 0 && !keyPending()) return;
    // Only the ring is read: the keys are in it already (the window's
    // character handler puts them there), and pumping messages here would
    // hand a menu command chosen meanwhile to the wrong reader.
    char c = static_cast<char>(next_key());
    // A point input that switched command keys off lets only "?" through.
    if (Pen_State.keyFilter != 0 && c != '?') c = 0;
    if (c == 0) {
      mode = 1;
      if (t.count == 0 && !t.multiple()) return;
      continue;
    }
    const int area = Get_Output_Area();
    if (static_cast<unsigned char>(c) == kFunctionKeyPrefix) {
      if (functionKey(area, result, done)) return;
      continue;
    }
    if (t.count == 0) {
      bool finish = false;
      if (commandKey(c, t, area, done, finish)) {
        if (finish) return;
        continue;
      }
    }
    if (c == '*') {
      t.setMultiple(true);
      continue;
    }
    if (c == '$' || c == kEscape) {
      if (t.count == 0 && area == kCancelArea) {
        result = kCancelled;
        done = 1;
        return;
      }
      t.count = 0;
      t.chars.assign(kMaxTyped, ' ');
      Option_Panel_State.typedOption = 0;
      continue;
    }
    if (c == '\n' || c == '\r') c = ' ';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (t.count < kMaxTyped) t.chars[static_cast<std::size_t>(t.count)] = c;
    ++t.count;
    if (t.count == 1 && c == '0') continue;
    if (t.count == 2 && c == '0' && !std::isdigit(static_cast<unsigned char>(t.chars[0]))) {
      t.chars.assign(kMaxTyped, ' ');
      t.chars[0] = '0';
      t.count = 1;
      continue;
    }
    if (t.count == 2 && t.chars[0] == '0' && t.chars[1] == '0') {
      record(kDefaultMacroRecord, kDefaultMacroRecord.value, 0);
      runMacro(area, std::string(256, ' '));
      result = kMacroStarted;
      done = 1;
      return;
    }
    if (area != kTypedArea && c != ' ') {
      if (!std::isdigit(static_cast<unsigned char>(c))) {
        Beep_If_Enabled();
        --t.count;
        t.chars[static_cast<std::size_t>(t.count)] = ' ';
        continue;
      }
      const int d = c - '0';
      int& typed = Option_Panel_State.typedOption;
      typed = t.multiple() ? typed * 10 - d : typed * 10 + d;
      if (10 * d > panelItems()) {
        result = kOptionTyped;
        done = 1;
        return;
      }
    }
    result = kOptionTyped;
    if (t.count >= (area == kTypedArea ? kMaxTyped : 2)) {
      done = 1;
      return;
    }
  }
}
