#pragma once
// Options > Environment: the start-up message, login prompt, mouse buttons,
// drawing-store lock, auto-backup, dialog font and button actions, kept in
// the main INI file.

// The Environment dialog.
void Environment_Command();
// Writes every environment and system colour setting to the main INI file.
void Save_Environment();
// Writes "BoldFontInDialog" and sets the dialogs' font at once.
void Save_Bold_Dialog_Font(int& flag);
// The drawing-store access lock word (1: the store commands ask for it).
int Password_On();
