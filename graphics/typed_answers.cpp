/*
 * Passes message lines to the text window and reads answers typed in the drawing window. Each line
 * goes through text_line_out, which trims it, keeps it in a short list and hands it on; the echo
 * of typed keys takes the same path. The reader pumps messages and watches the key ring and the
 * locator event ring until Enter, an event or a quit ends the wait. readDeviceText wraps it for
 * callers with a plain character buffer.
 */
#include "graphics/typed_answers.h"

#include <algorithm>
#include <cstring>

#include "graphics/device_internal.h"
#include "graphics/device_primitives.h"
#include "graphics/input_state.h"
#include "graphics/main_window.h"
#include "graphics/rubber_band.h"
#include "gui/text_window.h"

namespace {

constexpr int kEnter = 13, kBackspace = 8, kDelete = 127;
constexpr int kFirstPrintable = 32, kLastPrintable = 126;

int g_textOutput = 1;
std::string g_lastMessageLine;
constexpr std::size_t kKeptLines = 64;
std::vector<std::string> g_lines;

void passLine(const std::string& line) {
  text_line_out(0, line.c_str(), static_cast<int>(line.size()));
}

// The echo: the answer so far, the caret, then blanks.
std::string echoOf(const std::string& typed, int blanks) {
  return typed + "_" + std::string(blanks, ' ');
}

}  // namespace

void text_line_out(int, const char* text, int length) {
  // With the output off, a line is neither shown nor kept in g_lines.
  if (g_textOutput == 0 || text == nullptr) return;
  // Without a known column count, length alone is the limit. With 80 columns, length 120 and a
  // zero byte at position 30, the line has 30 characters.
  const int width = Screen_Setup.columns > 0 ? Screen_Setup.columns : length;
  const int limit = std::max(0, std::min(width, length));
  const char* end =
      static_cast<const char*>(std::memchr(text, '\0', static_cast<std::size_t>(limit)));
  const std::size_t n =
      end != nullptr ? static_cast<std::size_t>(end - text) : static_cast<std::size_t>(limit);
  const std::string line(text, n);
  if (g_lines.size() >= kKeptLines) g_lines.erase(g_lines.begin());
  g_lines.push_back(line);
  guiTextWindowAdd(line.c_str());
}

const std::vector<std::string>& yv::textLinesPassed() { return g_lines; }
void yv::forgetTextLines() { g_lines.clear(); }

void write_message_line_value(const char* text, int length) {
  text_line_out(0, text, length);
  flush_polyline();
}

void write_message_line(const std::string& text, int length) {
  write_message_line_value(text.c_str(), std::min(length, static_cast<int>(text.size())));
}

void set_text_output(int& flag) { g_textOutput = flag; }

void showDeviceMessageLine(const char* text, int length) {
  // This copy takes exactly length bytes, without the trimming of text_line_out, and is made even
  // while the text output is off. A null text or a length of 0 or less stores an empty line.
  g_lastMessageLine.assign(text != nullptr ? text : "",
                           text != nullptr && length > 0 ? static_cast<std::size_t>(length) : 0);
  write_message_line_value(text, length);
}

const std::string& yv::lastDeviceMessageLine() { return g_lastMessageLine; }

void read_answer_or_locator(int& answered, int& code, double& x, double& y, int& outside,
                            std::string& answer, int max) {
  // The outputs are not touched here, so callers must give them starting values.
  if (yv::device::printing()) return;
  max = std::max(0, max);
  set_que_cursor();
  std::string typed;
  answered = 0;
  int noWait = 1, wait = 0;
  pump_message(noWait);
  while (answered == 0) {
    int head = peek_locator_event();
    // Zero entries are taken off the ring and skipped; what remains is a real event or the empty
    // mark.
    while (head == 0) {
      next_locator_event();
      head = peek_locator_event();
    }
    // The event is only peeked at here and stays in the ring until it is taken after the loop.
    if (head != yv::kRingEmpty || Input_State.quitSeen != 0) break;
    // Keys already typed are taken before waiting for more.
    if (Input_State.keyRead == Input_State.keyWrite) pump_message(wait);
    for (int c = next_key(); c != 0; c = next_key()) {
      if (c == kEnter) {
        answered = 1;
        passLine("  ");
        break;
      }
      if (c == kBackspace || c == kDelete) {
        if (!typed.empty()) typed.pop_back();
        // The blanks cover what the longer echo left behind: "abc_" becomes "ab_" and four blanks.
        passLine(echoOf(typed, 4));
      } else if (c >= kFirstPrintable && c <= kLastPrintable &&
                 static_cast<int>(typed.size()) < max) {
        typed.push_back(static_cast<char>(c));
        passLine(echoOf(typed, 0));
      }
    }
  }
  // Pads to exactly max: "12" with max 8 gets six blanks. The loop keeps typed within max, so the
  // difference cannot go below zero.
  answer =
      typed +
      std::string(static_cast<std::size_t>(max) - std::min<std::size_t>(typed.size(), max), ' ');
  code = answered != 0 ? 0 : next_locator_event();
  // After a quit the ring may be empty; code and answered are then both 0, and the answer holds
  // what was typed so far.
  if (code == yv::kRingEmpty) code = 0;
  const Viewport_Entry& v = yv::device::currentViewport();
  x = yv::device::deviceXIn(v, Device_State.pointerX);
  y = yv::device::deviceYIn(v, Device_State.pointerY);
  outside = x < 0 || y < 0 || x > v.width || y > v.height ? 1 : 0;
  if (code != 0) {
    answer.assign(static_cast<std::size_t>(max), ' ');
    answered = 0;
  }
  unset_que_cursor();
  if (code != 0) {
    // Empties the events still queued behind the one taken. The count is bounded by the ring size
    // because pumping can add new ones.
    for (int i = 0; i < yv::kRingSize && Input_State.eventRead != Input_State.eventWrite; ++i) {
      next_locator_event();
      int more = 1;
      pump_message(more);
    }
  }
  flush_polyline();
}

void readDeviceText(int, int, int, int, int& out, char* text, int length) {
  out = 0;
  if (text == nullptr || length < 1) return;
  int code = 0, outside = 0;
  double x = 0.0, y = 0.0;
  std::string answer;
  const int room = length - 1;  // the terminator's place
  read_answer_or_locator(out, code, x, y, outside, answer, room);
  // The answer arrives padded, so a length of 10 gives nine characters, blanks included, and the
  // terminator. While printing it stays empty and the text becomes "".
  const std::size_t n = std::min(answer.size(), static_cast<std::size_t>(room));
  std::memcpy(text, answer.data(), n);
  text[n] = '\0';
}
