// yve: the rich-text editor that Yorvane starts to edit its text blocks.
#include <string>

#include "editor/startup.h"
#include "editor/test_run.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
  // The command line as one text: a single argument with blanks in it (a
  // start-up file path) is quoted so that it names the whole path.
  std::string command_line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) command_line += ' ';
    command_line += argv[i];
  }
  if (argc == 2 && command_line.find(' ') != std::string::npos && command_line.front() != '"')
    command_line = '"' + command_line + '"';
  if (!yve::init_instance(command_line, pl::sw::show)) return 1;
  // A scripted run for tests, headless only (see test_run.h).
  yve::start_test_run();
  yve::run_message_loop();
  yve::exit_instance();
  return 0;
}
