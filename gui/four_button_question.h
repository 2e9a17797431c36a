#pragma once
// The question box of four buttons: its title is text slot 1, its text is
// text slot 3 used as a format with text slot 2 filled in, and each button
// carries the text of a message number. The answer is the number 1 to 4 of
// the button pressed (0 when the box is closed without one).
void Ask_Four_Buttons(int button1, int button2, int button3, int button4, int defaultButton,
                      int unused, int& answer);
