#pragma once
// The prompt line: messages shown by catalogue number.

// Shows message n of the catalogue on the prompt line, "*** " in front.
void Prompt_Message(int n);

#include <string_view>

// Shows message n followed by a text of the given length.
void Prompt_Message_Text(int n, std::string_view text, int length);
// Shows message n followed by an integer on the prompt line.
void Prompt_Message_Int(int n, int value);
// Writes message n followed by an integer to the message line.
void Show_Message_Int(int n, int i);
// Writes message n followed by a text to the message line.
void Show_Message_Text(int n, std::string_view text, int length);
// Starts collecting lines for the message window.
void Open_Message_Window();
// Rewrites the status line (pen, line style, layer ...).
void Update_Status_Line();
// Shows messages k .. k + n - 1 in the message window and waits for a key.
void Show_Message_Lines(int k, int n, int mode);
// Writes one line of the message window.
void Put_Message_Line(std::string_view text, int length);
