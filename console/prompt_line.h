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
