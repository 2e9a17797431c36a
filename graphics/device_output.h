#pragma once
// Display-device services the console uses around prompts.

// Flushes pending drawing output to the device.
void flushg();
// The standard beep, unless output goes to the printer.
void beep();
// 1 hides the toolboxes for the duration of a command, 0 restores them;
// nested calls keep the outer mode.
void toolbox_hiding_mode(int mode);

#include <string>
// Flushes input, shows the keyboard dialog with the collected message lines
// and returns the typed line (512 characters): done 0 when the dialog was left
// without typing; code 2 escape, above 2 cancel.
void Prompt_Keyboard_Value(int& done, int& code, std::string& text);
