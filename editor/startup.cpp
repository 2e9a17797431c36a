/*
 * Takes the editor from its command line to a running window and back down. init_instance first
 * puts fresh values in the shared state, because later steps fill those same objects. The settings
 * start as the built-in defaults, are overlaid by the start-up file, and then supply the palette,
 * the message names and finally the document's format and box. A start-up file that could be read
 * also decides whether the parent process is joined as the main program. run_message_loop follows,
 * and exit_instance releases windows, classes and the bus endpoint in that order.
 */
#include "editor/startup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "editor_exchange/exchange_record.h"

#include "editor/document.h"
#include "editor/exchange_file.h"
#include "editor/main_window.h"
#include "editor/metrics.h"
#include "editor/protocol.h"
#include "editor/test_run.h"
#include "editor/text_window.h"
#include "editor/view.h"
#include "platform/controls/controls.h"
#include "platform/controls/toolbar.h"
#include "platform/fonts/font.h"
#include "platform/gdi/types.h"
#include "platform/ipc/bus.h"
#include "platform/reading_files.h"
#include "platform/window/menu.h"
#include "platform/window/resources.h"

namespace yve {

// A pen number is an index into this list, so the order of the entries must stay as it is. Colours
// repeat (entries 0 and 10 are both 255, 180, 0), so a colour cannot be turned back into one pen.
// Entry 0 also serves for pens outside the palette, see palette_colour.
const std::vector<Colour>& builtin_palette() {
  static const std::vector<Colour> palette = [] {
    constexpr int rgb[64][3] = {
        {255, 180, 0},   {255, 0, 0},     {0, 255, 0},     {255, 255, 0},   {255, 0, 255},
        {0, 255, 255},   {0, 0, 255},     {129, 129, 116}, {129, 0, 129},   {180, 103, 103},
        {255, 180, 0},   {144, 103, 57},  {255, 129, 0},   {0, 157, 0},     {134, 124, 193},
        {255, 124, 191}, {255, 201, 191}, {255, 247, 191}, {255, 201, 247}, {255, 201, 124},
        {255, 206, 0},   {227, 227, 232}, {229, 222, 167}, {52, 82, 67},    {72, 80, 98},
        {183, 178, 173}, {152, 85, 64},   {191, 67, 54},   {36, 36, 39},    {121, 167, 121},
        {206, 193, 170}, {209, 185, 137}, {227, 227, 224}, {100, 121, 108}, {93, 93, 88},
        {129, 111, 93},  {191, 191, 188}, {147, 152, 152}, {139, 139, 126}, {88, 100, 98},
        {98, 113, 165},  {72, 80, 126},   {88, 90, 98},    {206, 191, 180}, {116, 116, 108},
        {77, 124, 80},   {100, 131, 147}, {255, 201, 255}, {232, 224, 193}, {255, 255, 80},
        {152, 85, 64},   {0, 124, 100},   {206, 193, 170}, {90, 255, 222},  {90, 255, 131},
        {173, 131, 131}, {36, 36, 39},    {157, 201, 90},  {183, 178, 173}, {0, 124, 142},
        {255, 255, 255}, {0, 0, 0},       {100, 121, 108}, {72, 80, 98}};
    std::vector<Colour> out;
    for (const auto& c : rgb) out.push_back(pl::rgb(c[0], c[1], c[2]));
    return out;
  }();
  return palette;
}

StartupSettings default_startup_settings() {
  StartupSettings s;
  // The position of a name is its meaning: register_protocol_messages gives name i to the
  // ProtocolMessage of value i. The sixth name, for example, becomes the id of MSG_DEFINE_BOX,
  // which is 5.
  s.message_names = {"Yorvane Editor Windows Message Pickup Default",
                     "Yorvane Editor Windows Message Send Default",
                     "Yorvane Editor Windows Message Read Default",
                     "Yorvane Editor Windows Message Exit Default",
                     "Yorvane Editor Windows Message Get Text Default",
                     "Yorvane Editor Windows Message Define Box Default",
                     "Yorvane Editor Windows Message Change Group Default",
                     ""};
  s.palette = builtin_palette();
  return s;
}

std::string startup_file_name(const std::string& command_line) {
  constexpr std::size_t kLongestCommandLine = 261;
  if (command_line.empty() || command_line.size() > kLongestCommandLine) return {};
  std::string name;
  // The closing quote is looked for from position 1, so "a b" c in quotes gives a b, and a missing
  // closing quote takes the rest of the line. Without an opening quote, a leading blank gives an
  // empty name and so no file.
  if (command_line.front() == '"') {
    const std::size_t end = command_line.find('"', 1);
    name = command_line.substr(1, end == std::string::npos ? std::string::npos : end - 1);
  } else {
    name = command_line.substr(0, command_line.find(' '));
  }
  // Opening is only a test here; read_startup_file opens the file again by name.
  std::FILE* f = name.empty() ? nullptr : pl::openStreamForReading(name);
  if (f == nullptr) return {};
  std::fclose(f);
  return name;
}

bool read_startup_file(const std::string& path) {
  std::FILE* f = pl::openStreamForReading(path);
  if (f == nullptr) return false;
  // The record is read straight into the live settings, which is why init_exchange_settings puts
  // the defaults there first: nothing from earlier settings is left underneath.
  StartupSettings& s = startup_settings();
  FieldReader in(f);
  read_startup_record(in, s);
  std::fclose(f);
  // A piece longer than a reader keeps could not come back, and a limit
  // below one could cut no piece at all.
  s.segment_limit = std::clamp(s.segment_limit, 1, kLineTextSize - 1);
  return true;
}

bool init_exchange_settings(const std::string& command_line) {
  startup_settings() = default_startup_settings();
  const std::string name = startup_file_name(command_line);
  return !name.empty() && read_startup_file(name);
}

Colour palette_colour(const std::vector<Colour>& palette, int pen) {
  if (palette.empty()) return 0;
  return pen >= 0 && pen < static_cast<int>(palette.size()) ? palette[pen] : palette[0];
}

// Built on first use and already holding the defaults, so a caller that comes before
// init_exchange_settings still gets usable settings.
StartupSettings& startup_settings() {
  static StartupSettings s = default_startup_settings();
  return s;
}

namespace {

// The settings of the start-up file, applied with undo recording off.
void apply_startup_settings() {
  const StartupSettings& s = startup_settings();
  MainWindowState& m = main_state();
  Document& d = doc();
  // Recording stays off for the whole block, so the user's first undo cannot take back the
  // start-up format, box or background.
  d.undo.recording = false;
  Format f;
  set_face_name(f, s.font.face);
  f.size = s.font.size;
  f.bold = s.font.bold ? 1 : 0;
  f.italic = s.font.italic ? 1 : 0;
  f.underline = s.font.underline ? 1 : 0;
  f.strikeout = s.font.strikeout ? 1 : 0;
  // The pen is looked up in the main window's palette, which init_instance must have filled before
  // this runs.
  f.colour = palette_colour(m.palette, s.font.pen);
  set_default_format(f);
  d.show_box = s.show_box != 0;
  d.word_wrap = s.word_wrap != 0;
  // Rounds to the nearest whole number, halves upwards: 10.5 becomes 11 and 10.4 becomes 10, where
  // a plain cast would cut 10.9 to 10.
  set_box_size(static_cast<int>(std::floor(s.box_width + 0.5)),
               static_cast<int>(std::floor(s.box_height + 0.5)));
  set_background(s.background);
  d.undo.recording = true;
  refresh_states();
}

}  // namespace

bool init_instance(const std::string& command_line, int show) {
  text_state() = TextWindowState{};
  text_state().discard_question = true;
  // Without a start-up file the background is black and the palette the
  // built-in one.
  protocol_state() = ProtocolState{};
  const bool started_by_main_program = init_exchange_settings(command_line);
  exchange_placement() = ExchangePlacement{};
  MainWindowState& m = main_state();
  // This must come before the palette, fonts and accelerators are stored, since it would wipe
  // them.
  m = MainWindowState{};
  m.palette = startup_settings().palette;
  m.faces = build_font_list(pl::scalableFaceNames());
  m.accelerators = pl::createAcceleratorTable(accelerator_entries());
  pl::registerControlClasses();
  if (!register_main_window_class() || !register_text_window_class()) return false;
  const pl::Window main = create_main_window(show);
  // Started with a start-up file, the editor talks with the program that
  // started it, over the user's message bus: it is heard once its main
  // window is there, and its names get the ids the bus shares.
  if (started_by_main_program) join_main_program(static_cast<int>(::getppid()));
  register_protocol_messages();
  if (!pl::isWindow(main)) return false;
  apply_startup_settings();
  return true;
}

int run_message_loop() {
  pl::Message msg;
  while (pl::getMessage(msg)) {
    // Shortcuts are tried first, so a key press taken as a menu command is not also translated and
    // dispatched as typing.
    if (!pl::translateAccelerator(main_state().window, main_state().accelerators, msg)) {
      pl::translateMessage(msg);
      pl::dispatchMessage(msg);
    }
  }
  return 0;
}

void exit_instance() {
  stop_test_run();
  MainWindowState& m = main_state();
  // The window may be gone already, for on_exit_message destroys it itself.
  if (pl::isWindow(m.window)) pl::destroyWindow(m.window);
  pl::destroyAcceleratorTable(m.accelerators);
  // The window and accelerator handles live in this state, so it is cleared only after both have
  // been released.
  m = MainWindowState{};
  reset_document();
  metrics_cache().clear();
  clear_drawing_fonts();
  pl::unregisterClass(kMainWindowClass);
  pl::unregisterClass(kTextWindowClass);
  pl::ipc::closeEndpoint();
  // With the ids back at 0, post_request sends nothing and protocol_message recognises no message.
  protocol_state() = ProtocolState{};
}

}  // namespace yve
