#pragma once
// The message box that programs show with a title, a text and a choice of
// buttons.
#include <string>

// The box shows text under the title; mode chooses the buttons (0 OK, 2
// OK and Cancel, 1 Yes and No with Yes the default, -1 Yes and No with No
// the default; another value OK) and receives the answer: 1 for OK or Yes,
// 0 for Cancel or No. While the no-cancel flag is set (Set_No_Cancel) the
// box has no Cancel button.
void Message_Box_Dialog(const std::string& title, const std::string& text, int& mode);
