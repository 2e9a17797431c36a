/*
 * Plays a script inside the running editor, driven by a timer on the main window. start_test_run
 * reads the environment and fills the single Run, and on_step_timer then types the text, runs the
 * steps one per tick and finishes with "done". A Yorvane command holds back the following steps
 * until the matching counter in protocol_state().applied rises or a deadline passes. The outcome
 * of each step goes to the record file, as do the Group Information answers that the protocol code
 * reports through note_group_information.
 */
#include "editor/test_run.h"

#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "editor/main_window.h"
#include "editor/protocol.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/reading_files.h"
#include "platform/window/messages.h"
#include "platform/window/test.h"

namespace yve {
namespace {

constexpr std::uintptr_t kStepTimer = 0x5954;  // "TY"
constexpr unsigned kStepMillis = 50;
// How long a command waits for the main program's answer.
constexpr std::uint32_t kAnswerWaitMillis = 20000;

// A character of 0 marks a key that produces none, such as the arrows; the code and the character
// are passed to keyDown together.
struct NamedKey {
  const char* name;
  int code;
  std::uint32_t character;
};
constexpr NamedKey kNamedKeys[] = {
    {"TAB", pl::key::tab, '\t'},    {"ENTER", pl::key::enter, '\r'},
    {"ESC", pl::key::escape, 0x1B}, {"UP", pl::key::up, 0},
    {"DOWN", pl::key::down, 0},     {"LEFT", pl::key::left, 0},
    {"RIGHT", pl::key::right, 0},   {"BACKSPACE", pl::key::backspace, 0x08}};

// The answer each Yorvane command waits for.
struct AwaitedAnswer {
  int command;
  ProtocolMessage answer;
};
// The answer need not be the message that was posted: 1401 posts MSG_SEND but is finished when a
// Group Information has been applied. A new command that expects a reply needs an entry here, or
// the script goes on without waiting.
constexpr AwaitedAnswer kAwaited[] = {{1400, MSG_READ_OUTPUT},       {1401, MSG_GROUP_INFORMATION},
                                      {1402, MSG_GROUP_INFORMATION}, {1403, MSG_DEFINE_BOX},
                                      {1404, MSG_CHANGE_GROUP},      {1405, MSG_READ_OUTPUT}};

// The wait is held in four fields that choose sets together: the awaited message, its counter at
// that moment, the command for the record, and the time to give up. An empty record name means
// that nothing is written down.
struct Run {
  bool active = false;
  std::string text, record;
  bool typed = false;
  std::vector<TestStep> steps;
  std::size_t next = 0;
  int waiting_for = -1;  // the awaited message, -1 none
  int answers_before = 0;
  int waiting_command = 0;
  std::uint32_t deadline = 0;
};
Run g;

std::string trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A menu item's text as the user reads it: no "&", no shortcut.
std::string shown_name(const std::string& item) {
  std::string out;
  // Without a tab, find gives npos and the whole text is kept. "&Open\tCtrl+O" becomes "Open".
  for (char c : item.substr(0, item.find('\t')))
    if (c != '&') out += c;
  return out;
}

bool all_digits(const std::string& s) {
  // Nine digits at most keep the number within an int for atoi; a longer run of digits is looked
  // up as a menu name instead.
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The file is opened for appending and closed again for each line, so what was written is there
// for a reader while the run goes on. A file that does not open loses the line but does not stop
// the run.
void write_down(const std::string& line) {
  if (g.record.empty()) return;
  std::FILE* f = std::fopen(g.record.c_str(), "a");
  if (f == nullptr) return;
  std::fprintf(f, "%s\n", line.c_str());
  std::fclose(f);
}

std::string read_text_file(const std::string& path) {
  std::string out;
  std::FILE* f = pl::openStreamForReading(path);
  if (f == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  std::fclose(f);
  // One line end is removed, be it "\n" or "\r\n": "a\n\n" keeps its first "\n". A file that does
  // not open gives the same empty text as an empty one, and start_test_run notes both as "no text
  // in".
  if (!out.empty() && out.back() == '\n') out.pop_back();
  if (!out.empty() && out.back() == '\r') out.pop_back();
  return out;
}

int answers_of(int message) { return protocol_state().applied[message]; }

void choose(const TestStep& step) {
  if (step.command_id == 0) {
    write_down("no item " + step.text);
    return;
  }
  const std::string id = std::to_string(step.command_id);
  if (!pl::test::chooseMenuItem(main_state().window, step.command_id)) {
    write_down("greyed " + id);
    return;
  }
  write_down("chose " + id);
  for (const AwaitedAnswer& a : kAwaited) {
    // With no main program known nobody could answer, so the script goes straight on. The command
    // ids in the table differ, so at most one entry sets the wait.
    if (a.command != step.command_id || !main_program_known()) continue;
    g.waiting_for = a.answer;
    g.answers_before = answers_of(a.answer);
    g.waiting_command = step.command_id;
    g.deadline = pl::tickCount() + kAnswerWaitMillis;
  }
}

void run_step(const TestStep& step) {
  switch (step.kind) {
    case TestStep::command: choose(step); break;
    case TestStep::keys:
      type_test_keys(step.text);
      write_down("typed keys");
      break;
    case TestStep::answer: {
      // The callback is called later, when a dialog appears, so it holds its own copy of the keys.
      // An answer step therefore has to stand before the command that opens the dialog.
      const std::string keys = step.text;
      pl::test::answerDialog([keys](pl::Window) { type_test_keys(keys); });
      write_down("answer armed");
      break;
    }
  }
}

// One step each time the queue has nothing else: a timer is taken only
// when no posted message, input or paint waits, so what the last step typed
// or posted has been handled.
void on_step_timer(pl::Window w, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  // The first tick does nothing but type, and returns so that the typed text is handled before the
  // first step runs.
  if (!g.typed) {
    g.typed = true;
    if (!g.text.empty()) {
      pl::test::typeText(g.text);
      write_down("typed text");
    }
    return;
  }
  if (g.waiting_for >= 0) {
    const bool answered = answers_of(g.waiting_for) > g.answers_before;
    // The signed difference keeps working when the tick count wraps: with a deadline of 0x10 and a
    // count of 0xFFFFFFF0 it is -32, so the wait goes on. After an answer or a timeout the next
    // step runs in this same tick.
    if (!answered && static_cast<std::int32_t>(pl::tickCount() - g.deadline) < 0) return;
    if (!answered) write_down("no answer to " + std::to_string(g.waiting_command));
    g.waiting_for = -1;
  }
  if (g.next < g.steps.size()) {
    // The step may run a dialog's loop, which takes this timer again.
    const TestStep step = g.steps[g.next++];
    run_step(step);
    return;
  }
  // Reached only with no step left and no wait open, so "done" comes after the last command was
  // answered or given up. Once active is false, further Group Information answers are not
  // recorded.
  pl::killTimer(w, id);
  write_down("done");
  g.active = false;
}

}  // namespace

int menu_command_named(const std::string& name) {
  const std::string wanted = lower(trimmed(name));
  const pl::Menu bar = main_state().menu;
  // Looks one level below the menu bar and returns the first match, going from left to right and
  // top to bottom. Entries without a positive id are passed over.
  for (int i = 0; i < pl::menuItemCount(bar); ++i) {
    const pl::Menu sub = pl::subMenu(bar, i);
    for (int j = 0; j < pl::menuItemCount(sub); ++j) {
      const int id = pl::menuItemId(sub, j);
      if (id <= 0) continue;
      const std::string text = pl::menuString(sub, static_cast<unsigned>(j), pl::mf::byPosition);
      if (lower(shown_name(text)) == wanted) return id;
    }
  }
  return 0;
}

std::vector<TestStep> parse_test_steps(const std::string& list) {
  std::vector<TestStep> steps;
  std::size_t from = 0;
  // When no separator is left, end is the list's size and from becomes one more, which ends the
  // loop. An empty list makes one round with an empty item and gives no steps.
  while (from <= list.size()) {
    std::size_t end = list.find_first_of(";\n", from);
    if (end == std::string::npos) end = list.size();
    // Trimming comes before the prefix is taken off: "keys: a " types a blank and an "a", but not
    // the last blank. A ";" always separates, so keys cannot contain one.
    const std::string item = trimmed(list.substr(from, end - from));
    from = end + 1;
    if (item.empty()) continue;
    TestStep s;
    s.text = item;
    if (item.rfind("keys:", 0) == 0) {
      s.kind = TestStep::keys;
      s.text = item.substr(5);
    } else if (item.rfind("answer:", 0) == 0) {
      s.kind = TestStep::answer;
      s.text = item.substr(7);
    } else if (all_digits(item)) {
      s.command_id = std::atoi(item.c_str());
    } else {
      // Names are looked up while parsing, so the menu must exist by then. An unknown name gives 0
      // and is kept as a step, which choose later writes down as "no item".
      s.command_id = menu_command_named(item);
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

void type_test_keys(const std::string& keys) {
  std::size_t i = 0;
  while (i < keys.size()) {
    if (keys[i] == '{') {
      const std::size_t close = keys.find('}', i);
      // An unclosed brace gives an empty name, which matches no key, so close is never used as
      // npos below. Text that names no key is typed as it stands: "{x}" types three characters.
      // Key names must be in capitals.
      const std::string name = close == std::string::npos ? "" : keys.substr(i + 1, close - i - 1);
      const NamedKey* named = nullptr;
      for (const NamedKey& k : kNamedKeys)
        if (name == k.name) named = &k;
      if (named != nullptr) {
        pl::test::keyDown(named->code, 1, named->character);
        pl::test::keyUp(named->code);
        i = close + 1;
        continue;
      }
    }
    pl::test::typeText(std::string_view(keys).substr(i, 1));
    ++i;
  }
}

bool start_test_run() {
  // Only a headless editor plays a script: on a display the settings are
  // ignored, and a user's editor does what the user does.
  const char* headless = std::getenv("YV_HEADLESS");
  if (headless == nullptr || std::strcmp(headless, "1") != 0) return false;
  const char* commands = std::getenv("YVE_TEST_COMMANDS");
  const char* text = std::getenv("YVE_TEST_TEXT");
  const char* record = std::getenv("YVE_TEST_RECORD");
  if ((commands == nullptr || !*commands) && (text == nullptr || !*text)) return false;
  g = Run{};
  g.active = true;
  // The record name has to be set before the text is read, or the "no text in" line would be lost.
  g.record = record != nullptr ? record : "";
  if (text != nullptr && *text) {
    g.text = read_text_file(text);
    if (g.text.empty()) write_down(std::string("no text in ") + text);
  }
  if (commands != nullptr) g.steps = parse_test_steps(commands);
  return pl::setTimer(main_state().window, kStepTimer, kStepMillis, on_step_timer) != 0;
}

// A timer that still ticks after this finds an empty script: one tick marks it as typed, the next
// removes the timer, and nothing is written.
void stop_test_run() { g = Run{}; }

void note_group_information(const std::vector<std::uint32_t>& slots, std::uint32_t layer_present) {
  if (!g.active || slots.size() < 10) return;
  std::string line = "group_information slots";
  for (std::uint32_t v : slots) line += ' ' + std::to_string(v);
  line += " layer_present " + std::to_string(layer_present);
  write_down(line);
  // Joins two slots into a double, low half first, as double_of does in the protocol code: slots 7
  // and 8 holding 0 and 1072693248 (0x3FF00000) give a scale of 1.
  auto as_double = [&](int low) {
    const std::uint64_t bits = static_cast<std::uint64_t>(slots[low + 1]) << 32 | slots[low];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  };
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                "group_information group %" PRId32 " x %.6f y %.6f z %.6f scale %.6f layer ",
                static_cast<std::int32_t>(slots[0]), as_double(1), as_double(3), as_double(5),
                as_double(7));
  std::string decoded = buffer;
  // The layer is appended after the formatting, so it is written even if very large numbers fill
  // the buffer and snprintf cuts the line. Slot 9 counts as a layer only when the flag is not 0.
  decoded += layer_present ? std::to_string(static_cast<std::int32_t>(slots[9])) : "none";
  write_down(decoded);
}

}  // namespace yve
