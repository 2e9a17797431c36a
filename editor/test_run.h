// A scripted run for tests of the editor together with its main program:
// after start-up the editor types a given text into its document and
// chooses a list of its own menu commands one after the other, as a user
// would, and writes down what it chose and the Group Information answers it
// received. Taken from the environment, and only when YV_HEADLESS=1:
//
//   YVE_TEST_TEXT      a file whose text is typed into the text window
//                      first (its one final line end is not typed)
//   YVE_TEST_COMMANDS  the steps, separated by ";" or line ends: a menu
//                      command id ("1401"), a menu item's name as the menu
//                      shows it without "&" and shortcut ("Insert into
//                      Yorvane"), "keys:" and keys to type into the window
//                      that has the keyboard, or "answer:" and the keys that
//                      answer the next dialog; in keys, {TAB}, {ENTER},
//                      {ESC}, {UP}, {DOWN}, {LEFT}, {RIGHT} and {BACKSPACE}
//                      name those keys
//   YVE_TEST_RECORD    the file the run writes down its steps and answers in
//
// A command that asks the main program for something waits, boundedly, for
// its answer before the next step runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yve {

struct TestStep {
  enum Kind { command, keys, answer } kind = command;
  int command_id = 0;  // command: the menu command; 0 when the name is no item
  std::string text;    // the step as written; keys and answer: the keys
};

// The steps of a command list, names looked up in the main window's menu.
std::vector<TestStep> parse_test_steps(const std::string& list);
// The menu command of the main window's menu whose item shows the name
// ("&" and the shortcut after a tab left out, letter case ignored); 0 when
// none does.
int menu_command_named(const std::string& name);
// Types keys into the window that has the keyboard, as the display's key
// presses would.
void type_test_keys(const std::string& keys);

// Starts the scripted run when YV_HEADLESS=1 and YVE_TEST_COMMANDS or
// YVE_TEST_TEXT is set; the settings are ignored otherwise, so that a user's
// editor on a display never plays a script. Whether a run was started.
bool start_test_run();
// Forgets the run (at close-down).
void stop_test_run();
// A completed Group Information answer: its ten slot values and the layer
// flag of the last one, written down while a run is recording.
void note_group_information(const std::vector<std::uint32_t>& slots, std::uint32_t layer_present);

}  // namespace yve
