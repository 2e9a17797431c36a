#pragma once
// The message window and message line as the geometry kernel uses them
// (Open_Message_Window is in prompt_line.h, Window_Message in
// database/edit_permission.h).

// Blanks the prompt line.
void Clear_Prompt_Line();
// Adds message n to the message window while it collects, else shows it.
void Show_Message(int n);
// Shows the collected lines and waits for the user.
void Show_Messages_And_Wait_2();
// Message n followed by the value, formatted by magnitude, on the message line.
void Show_Message_Real(int n, double x);

namespace yv {
// Messages given to the pending message window, most recent last.
const int* pendingMessageWindowLines(int& count);
void clearPendingMessageWindow();
}  // namespace yv
