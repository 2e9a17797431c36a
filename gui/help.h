#pragma once
// The help service of the windowing layer.

// Sends (show 1) or only remembers (show 0) a help command: kinds 1, 5, 8 with
// the number; 3, 4, 9 with 0; 6, 7, 10 with the text; 2 quits the help while
// a help file is set.
void hlpCommand(int kind, int number, const char* text, int show);
// Makes an existing file the help file: found 1; else found 0.
void hlpSetFile(const char* fileName, int& found);
// Opens the program's help for the current feature (F1 in the main window).
void gxShowHelp();
