#pragma once
// Texts of the toolbox buttons and entries.

// The text of a toolbox button of the kind's table (1-3), at most 79
// characters; its length (0 when none).
void tbButtonText(int kind, int number, char* buffer, int& length);
// A toolbox entry's name and command text with their lengths (0 when none).
void tbEntryTexts(int index, char* name, int& nameLength, char* command, int& commandLength);
