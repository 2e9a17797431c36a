#include "console/macro_directives.h"

#include <cmath>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/macro_state.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "graphics/device_output.h"
#include "links/cursor_marker.h"
#include "links/presentation_settings.h"

YV_ENGINE_RECORD(Mex_Directive_State_Record, Mex_Directive_State);
YV_ENGINE_RECORD(Mex_Hand_Marker_Record, Mex_Hand_Marker);

namespace {

constexpr std::size_t kLineChars = 512;
constexpr std::size_t kCommandColumn = 2, kModeColumn = 3, kTextColumn = 4;
constexpr int kMarkerKind = yv::cursor_marker::kPresentationKind;
constexpr int kBlinkTenths = 5;  // how long a "J" marker shows

// The mode digit of column 4: '0', '2', '4' and '9' stand for themselves,
// any other character for 1.
int modeOf(char digit) {
  switch (digit) {
    case '0': return 0;
    case '2': return 2;
    case '4': return 4;
    case '9': return 9;
    default: return 1;
  }
}

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// The point of a marker directive, format "(4x,f17.0,2f18.0)": x in columns
// 5 to 21, y and z in the 18 columns after it.
bool readPoint(const std::string& line, Point3& p) {
  return yv::readReal(std::string_view(line).substr(4, 17), p.x) &&
         yv::readReal(std::string_view(line).substr(21, 18), p.y) &&
         yv::readReal(std::string_view(line).substr(39, 18), p.z) && std::isfinite(p.x) &&
         std::isfinite(p.y) && std::isfinite(p.z);
}

// Takes the hand marker of a "K" directive away (drawn again where it was).
void eraseHand() {
  Mex_Hand_Marker_Record& h = Mex_Hand_Marker;
  if (h.shown == 0) return;
  Select_Output_Area(1);
  flushg();
  Show_Cursor_Marker(h.x, h.y, h.z, kMarkerKind, h.mode);
  flushg();
  h.shown = 0;
}

void putText() {
  const std::string_view text = Mex_Directive_State.text;
  Put_Message_Line(text, static_cast<int>(yv::trimmedRight(text).size()));
}

void newWindowWithText() {
  Close_Message_Window();
  Open_Message_Window();
  putText();
}

// Shows the message window and waits for a key, with or without its
// Cancel button; a cancelled wait ends the macro.
void showAndWait(bool withCancel, int& end, int& error) {
  int cancelled = 0;
  if (withCancel) {
    Show_Messages_Ask_Cancel(cancelled);
  } else {
    Show_Messages_Ask_Escape(cancelled);
  }
  eraseHand();
  if (cancelled != 0) end = error = 1;
}

// The "T" directive: the step delay, then a pause of that many tenths (a
// number of zero or below waits for a key instead).
void pauseDirective(const std::string& line) {
  int value = 0, status = -1;
  Text_To_Int(yv::trimmedRight(std::string_view(line).substr(kModeColumn)), value, status);
  int delayValue = value;
  Slideshow_Delay(1, delayValue);
  if (status != 0) return;
  int tenths = Presentation_Pause_Tenths(value);
  Pause_For_Key(tenths);
}

// "H", "J", "K": the marker of the directive's mode at the point.
void markPoint(const std::string& line, char command) {
  Point3 p;
  if (!readPoint(line, p)) return;
  const int mode = Mex_Directive_State.mode;
  Rubber_Band_Off();
  flushg();
  Show_Cursor_Marker(p.x, p.y, p.z, kMarkerKind, mode);
  if (command == 'J') {
    flushg();
    int tenths = kBlinkTenths;
    Pause_For_Key(tenths);
    Show_Cursor_Marker(p.x, p.y, p.z, kMarkerKind, mode);
    return;
  }
  Mex_Hand_Marker_Record& h = Mex_Hand_Marker;
  h.x = p.x;
  h.y = p.y;
  h.z = p.z;
  h.mode = mode;
  if (command == 'K') h.shown = 1;
}

// "L", "M", "P": the anchor, a rectangle or a line from the anchor.
void markFromAnchor(const std::string& line, int markerMode) {
  Point3 p;
  if (!readPoint(line, p)) return;
  Rubber_Band_Off();
  Show_Cursor_Marker(p.x, p.y, p.z, kMarkerKind, markerMode);
}

}  // namespace

bool yv::mexSkipping() { return Mex_Directive_State.skip != 0; }
void yv::clearMexSkip() { Mex_Directive_State.skip = 0; }
void yv::endBackgroundDrawing() { Output_Area_State.backgroundDrawing = 0; }

void Run_Mex_Directive(const std::string& given, int& end, int& error) {
  end = 0;
  error = 0;
  const std::string line = yv::fixedField(given, kLineChars);
  const char command = line[kCommandColumn];
  Mex_Directive_State.mode = modeOf(line[kModeColumn]);
  yv::assignPadded(Mex_Directive_State.text, std::string_view(line).substr(kTextColumn));
  using namespace yv::cursor_marker;
  switch (command) {
    case '~':
      newWindowWithText();
      showAndWait(false, end, error);
      break;
    case '7':
      newWindowWithText();
      showAndWait(true, end, error);
      break;
    case '0': newWindowWithText(); break;
    case '1': putText(); break;
    case '8':
      putText();
      showAndWait(true, end, error);
      break;
    case '9':
      putText();
      showAndWait(false, end, error);
      break;
    case 'T': pauseDirective(line); break;
    case 'C': Rubber_Band_Off(); break;
    case 'H':
    case 'J':
    case 'K': markPoint(line, command); break;
    case 'L': markFromAnchor(line, kAnchor); break;
    case 'M': markFromAnchor(line, kRectangle); break;
    case 'P': markFromAnchor(line, kLine); break;
    case '_': Run_Named_Mex_Directive(std::string_view(line).substr(kModeColumn)); break;
    default: break;  // other commands are left for later versions
  }
}
