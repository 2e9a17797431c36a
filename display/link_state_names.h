#pragma once
// The state names of the hot-link state symbols: a reference symbol whose
// text is "LINK_SYM|TRANSITION_ON" or "..._OFF" ("LINK_SYM|SOUND_ON" or
// "..._OFF") names the drawing that shows the switch's present state.

// Rewrites the text of symbol n (length, page and offset of its text, the
// text itself in the text work buffer) to the present state of its switch.
// A text that already names it stays as it is.
void Update_Link_State_Name(int n, int& length, int& page, int& offset);
