// One puck record from the tablet's port: read with the tablet time-out
// while the windows stay served, decoded by DIGIT.DIG's layout and format.
#include <string>

#include "base/serial_port.h"
#include "base/units.h"
#include "console/cursor_digitiser.h"
#include "console/digitiser_input.h"
#include "console/prompt_line.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"

namespace {

constexpr int kReadErrorMessage = 1364, kFormatMessage = 91;
constexpr std::size_t kBufferChars = 40;
constexpr int kEscape = 27;
constexpr int kMessagesPerRound = 20;
// Layouts: where the button sits and whether it is a character.
enum class Button_At { kLast, kFirst };
struct Layout {
  Button_At at;
  bool character;
};
constexpr Layout kLayouts[] = {{Button_At::kLast, false},
                               {Button_At::kFirst, false},
                               {Button_At::kLast, true},
                               {Button_At::kFirst, true}};
// The axis signs: none, x, y, both negated.
constexpr int kSigns[][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

int pointerXAtStart = 0, pointerYAtStart = 0;

// Serves the windows between the rounds of a tablet read; Escape or the
// right button ends digitiser input, a mouse move or click hands the input
// to the mouse.
int userEndsTabletRead() {
  for (int i = 0; i < kMessagesPerRound; ++i) {
    int wait = 1;
    pump_message(wait);
  }
  if (peek_key() == kEscape) {
    next_key();
    return yv::digitiser::kReadCancelled;
  }
  const int code = peek_locator_event();
  if (code >= yv::kFirstInterruptCode && code <= yv::kLastInterruptCode) {
    flush_locator_events();
    return yv::digitiser::kReadCancelled;
  }
  const bool moved = Input_State.rawX != pointerXAtStart || Input_State.rawY != pointerYAtStart;
  if (code == 1 || code == 2 || moved) return yv::digitiser::kMouseTookOver;
  return 0;
}

// The abort test is set for the time of one read only.
class Abort_Test_Scope {
 public:
  Abort_Test_Scope() {
    pointerXAtStart = Input_State.rawX;
    pointerYAtStart = Input_State.rawY;
    Set_Serial_Read_Abort_Test(userEndsTabletRead);
  }
  ~Abort_Test_Scope() { Set_Serial_Read_Abort_Test(nullptr); }
  Abort_Test_Scope(const Abort_Test_Scope&) = delete;
  Abort_Test_Scope& operator=(const Abort_Test_Scope&) = delete;
};

std::string usedFormat() {
  const std::string& f = Digitiser_File.recordFormat;
  const std::size_t end = f.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : f.substr(0, end + 1);
}

}  // namespace

namespace yv::digitiser {

bool decodePuckRecord(std::string_view record, int& x, int& y, int& button) {
  const int protocol = Digitiser_File.protocol;
  const int layout = protocol % 10, signs = protocol / 10;
  if (layout < 1 || layout > 4 || signs < 0 || signs > 3) return false;
  std::string field(record.substr(0, std::min(record.size(), kBufferChars)));
  field.resize(kBufferChars, ' ');
  const std::string format = usedFormat();
  const Layout& l = kLayouts[layout - 1];
  int rx = 0, ry = 0, b = 0, status = 0;
  std::string c(1, ' ');
  if (l.character) {
    if (l.at == Button_At::kLast)
      Text_Read_Formatted(field, format, {rx, ry, c}, status);
    else
      Text_Read_Formatted(field, format, {c, rx, ry}, status);
    b = c[0] == ' ' ? 0 : static_cast<unsigned char>(c[0]) - ('0' - 1);
  } else if (l.at == Button_At::kLast) {
    Text_Read_Formatted(field, format, {rx, ry, b}, status);
  } else {
    Text_Read_Formatted(field, format, {b, rx, ry}, status);
  }
  if (status != 0) return false;
  x = rx * kSigns[signs][0];
  y = ry * kSigns[signs][1];
  button = b;
  return true;
}

int buttonKey(int button) {
  const int* b = Digitiser_File.buttons;
  if (button == 0) return 0;  // no press
  if (button == b[0]) return 2;
  if (button == b[1]) return 1;
  if (button == b[2]) return 4;
  return 0;
}

}  // namespace yv::digitiser

void Read_Puck_Record(int& x, int& y, int& button, int& error) {
  flushg();
  std::string text(kBufferChars + 1, ' ');
  int count = 0;
  {
    const Abort_Test_Scope scope;
    Read_Serial_Line(error, count, text);
  }
  if (error != 0) {
    // A silent tablet and a user's end are no read errors.
    const bool quiet = error == yv::digitiser::kReadTimedOut ||
                       error == yv::digitiser::kReadCancelled ||
                       error == yv::digitiser::kMouseTookOver;
    if (!quiet) Prompt_Message_Int(kReadErrorMessage, error);
    return;
  }
  text.resize(static_cast<std::size_t>(count));
  int rx = 0, ry = 0, b = 0;
  if (!yv::digitiser::decodePuckRecord(text, rx, ry, b)) {
    Prompt_Message(kFormatMessage);
    error = kFormatMessage;
    return;
  }
  x = rx;
  y = ry;
  button = b;
}
