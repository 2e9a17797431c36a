#pragma once
// The message window and message line as the geometry kernel uses them.

// Starts collecting message-window lines.
void Open_Message_Window();
// Blanks the prompt line.
void Clear_Prompt_Line();
// Adds message n to the message window while it collects, else shows it.
void Show_Message(int n);
// Shows message n as one line of the message window.
void Window_Message(int n);
// Shows the collected lines and waits for the user.
void Show_Messages_And_Wait_2();
// Message n followed by the value, formatted by magnitude, on the message line.
void Show_Message_Real(int n, double x);

namespace yv {
// Messages given to the pending message window, most recent last.
const int* pendingMessageWindowLines(int& count);
void clearPendingMessageWindow();
}  // namespace yv
