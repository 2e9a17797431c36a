#pragma once
// The view command log (yv::viewCommandLog, display/view_commands.h): the
// view command a gesture, key or menu asked for notes one line; the calls it
// makes on its way are not noted again.
#include <initializer_list>
#include <string>

namespace yv {
class View_Command_Note {
 public:
  View_Command_Note(const std::string& what, std::initializer_list<int> values);
  ~View_Command_Note();
  View_Command_Note(const View_Command_Note&) = delete;
  View_Command_Note& operator=(const View_Command_Note&) = delete;
};
}  // namespace yv
