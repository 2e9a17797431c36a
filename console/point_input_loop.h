#pragma once
// The point-input loop under every point input: mouse, keys, digitiser and a
// playing macro merged into one answer, the echo while the pointer moves, and
// the keys that work in the middle of any command.

// 1 does a pending redraw at once; otherwise waits for a quiet second.
void Deferred_Redraw(int mode);
// Digitiser: 0 resets its words; the pending digitiser answer.
void Set_Digitiser_Mode(int n);
void Read_Digitiser_Answer(int& key);
// One point inside the drawing area: Read_Point_With_Mode without the drag
// form and with the inside requirement.
void Read_Point_Inside(int& key, double& x, double& y, double& z, int cursorMode);
// Cursor mode 1 reads nothing; a position outside with key 2 or less is read
// again (message 82) while inside is required.
void Read_Point_With_Mode(int& key, double& x, double& y, double& z, int cursorMode, int drag,
                          int requireInside);
// The loop, or the digitiser while it is on (key 6 switches it on).
void Read_Cursor_Or_Digitiser(double& x, double& y, double& z, int& outside, int& key, int drag,
                              int cursorMode, int noEcho);
// The main loop. Key 0 pointer moved (drag form, or rested with no echo), 1
// and 2 the first two buttons, 4 cancel, 6 digitiser, 7 a snap-menu
// character, 9 typed coordinates, 18 passed through.
void Point_Input_Loop(double& x, double& y, double& z, int& outside, int& key, int drag,
                      int cursorMode, int noEcho);
// The loop of the tool command that follows the pointer: no macro answers,
// a return after every move.
void Point_Input_Loop_Plain(double& x, double& y, double& z, int& outside, int& key, int drag,
                            int cursorMode, int noEcho);
// A pointer move (device pixels and model point) that the drawing window's
// echo took while the loop waits: the overlay of the current element goes
// or comes back as the pointer leaves or enters the view, and the cross
// (highlight drawing) with the echo callbacks and the drag image of a
// captured picture follow it, as they follow the moves the loop reads
// itself.
void Echo_Marks_Follow_Pointer(int dx, int dy, double x, double y, double z);
// Whether the echo mode draws a drag echo of its own (Draw_Drag_Echo), which
// stops the rubber band at every move: such moves go to the loop, which
// draws the echo and starts the band again.
bool Drag_Echo_Drawn();
// Redraws the cross, the drag echo or the drag image when the loop removed
// them.
void Restore_Echo_Marks();
// The cross, the drag echo and the drag image (drawn in exclusive-or) are
// taken off the screen and the echo marked removed, so that no stale mark is left
// behind a wait.
void Take_Echo_Marks_Away();
