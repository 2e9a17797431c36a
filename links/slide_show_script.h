#pragma once
// Slide-show scripts: the transition list a "TRANSITION=" value gives and
// the reset of the settings before a show (with the settings dialog when
// the ask flag is set).
#include <string>

// Reads "n" or "a TO b": the step effect becomes n (or b) and the numbers a
// to b not yet listed are added to Slideshow_State.transitions (at most
// 102); n below 1 empties the list. status is not 0 when a value does not
// read (nothing then changes).
void Parse_Transition_List(const std::string& value, int& effect, int& status);
// Puts the settings back to their reset values, or, with the ask flag set,
// to the dialog's last answers and shows the dialog; cancelled = 1 when the
// user cancelled it.
void Reset_Slideshow_Settings(int& cancelled);
