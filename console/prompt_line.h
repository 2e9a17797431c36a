#pragma once
// The prompt line: messages shown by catalogue number.

// Shows message n of the catalogue on the prompt line, "*** " in front.
void Prompt_Message(int n);
