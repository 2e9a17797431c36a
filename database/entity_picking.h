#pragma once
// Entities pointed at by the user.
#include <vector>

namespace yv::pick_loop {
// Key statuses of the pick loops: 1 the left button, 2 the middle button,
// 3 or more ended; 4 also a cancelled choice among candidates.
inline constexpr int kLeftButton = 1, kMiddleButton = 2, kCancelled = 4;
inline constexpr int kNoLineMessage = 136, kNoCircleMessage = 77, kCirclePrompt = 407;
// Shows the pending hint text in place of a prompt (the picks' negative
// modes); true when the user answered it, which ends the pick.
bool hintTextAnswered();
}  // namespace yv::pick_loop

// Lets the user point at a line until one is found: only the left button
// searches, any other key ends (found 0); the position becomes the current
// position.
void Pick_Line(int& found, int& status);
// The same where the left and middle buttons search and a key above 2 ends.
void Pick_Line_Keyed(int& found, int& status);
// Pick_Line_Keyed that hands back the position read (two identical entries).
void Pick_Line_Or_Key(int& line, double& x, double& y, double& z, int& key);
void Pick_Line_Or_Key_At(int& line, double& x, double& y, double& z, int& key);
// The left button searches a line until one is found (message 136 on a
// miss); any other key comes back at once with line 0: the middle button
// (key 2) as the caller's own key, above 2 the end.
void Pick_Line_At(int& line, double& x, double& y, double& z, int& key);
// Lets the user point at a circle or arc: circle in = one to leave out, out =
// the circle hit (0 when ended); key in = the mode (0 the standard prompt, a
// positive message number shown as the prompt and passed to the search),
// out = the key status (above 2 ended).
void Pick_Circle(int& circle, int& key, double x, double y, double z);
// The same with the standard prompt 784, the picker's message word set
// around the search.
void Pick_Circle_Snap(int& circle, int& key, double x, double y, double z);
// The same with the prompt 784 (key 0) or message key, handing back the
// position pointed at.
void Pick_Circle_Option(int& circle, int& key, double& x, double& y, double& z);
// The circle or arc nearest the pick: found in = a circle to leave out, out =
// the circle (minus the count in the counting modes -9 and -998, -2 for mode
// 1368 with exactly two circles, 0 none); mode in = the search mode, out = 1
// or the user's answer; x, y, z become the circle's point nearest the pick.
void Find_Nearest_Circle(int& found, int& mode, double& x, double& y, double& z);
// Lets the user point at a plane: found in = a plane to leave out, out = the
// plane hit; mode in = the search mode (0 the standard prompt), out = the
// status (1 found or nothing, above 2 ended by the user).
void Pick_Plane(int& found, double& x, double& y, double& z, int& mode);
// The same for a dimension (status 8 a cancelled choice).
void Pick_Dimension(int& found, double& x, double& y, double& z, int& mode);
// Lets the user point at a curve: found in = a curve to leave out, out = the
// curve (0 none); mode in = the search mode (0 the standard prompt, negative
// the hint text, 990 and above the given position only), out = the status.
void Pick_Curve(int& found, double& x, double& y, double& z, int& mode);
// Pick_Curve in mode 0 with its own position, which becomes the current one.
void Pick_Curve_Echo(int& found, int& status);
// Lets the user point at a symbol or text of the sub-kind (the symbol filter
// codes: 4 bitmaps, 5 ordinary, 7 all, 64 link symbols, 88 editor texts);
// confirmed 1 when the user accepted a blinking candidate; status 9 when no
// symbol of the category was found. status in -19 searches without asking
// for a single candidate; confirmed in non-zero shows no prompt. Out: the
// key (2 the middle button, also off every symbol), 8 a cancelled choice.
void Pick_Symbol(int& found, double& x, double& y, double& z, int& status, int& confirmed,
                 int subKind);
// Lets the user point at a point: a typed point number or the nearest point,
// else the meeting point of two lines; the rubber band starts from it.
void Pick_Point(int& found, double& x, double& y, double& z, int& status);
// The nearest point within factor times the pick size, else the meeting point
// of two lines at the position (found 0 when neither).
void Snap_Point_Or_Entity(double& x, double& y, double& z, int& found, double factor);
// The number of entities under the position the pick-kind code admits,
// stopping as soon as it exceeds 1.
void Count_Pick_Candidates(int countAll, int code, double x, double y, double z, int& count);
// Lets the user point at an entity of the kinds the code admits: kind 2
// line, 3 curve, 4 circle, 5 symbol, 6 plane, 7 dimension, and its number.
void Pick_Entity_Of_Kind(int& status, int code, int& kind, int& number, double& x, double& y,
                         double& z);
// The same for lines and circles alone.
void Pick_Line_Or_Circle(int& status, int code, int& kind, int& number, double& x, double& y,
                         double& z, int linesAllowed, int circlesAllowed);
// found 1 when the entity word is in the active pick list; mode 0 takes it
// out and draws it in its normal colours again.
void Find_In_Pick_List(int mode, int word, int& found);

namespace yv::nearest_line {
// Search modes: -9 the nearest line at once, -8 the number of candidates,
// 999 asks even for a single candidate, others ask among several.
inline constexpr int kNearestAtOnce = -9, kCountOnly = -8, kAlwaysAsk = 999;
inline constexpr int kCountMessage = 707;
}  // namespace yv::nearest_line

// The line nearest the pick position within twice the pick size: found is
// the line, the candidate count (mode -8), -1 when the user cancelled, 0
// when none.
void Find_Nearest_Line(double& x, double& y, double& z, int& found, int mode);

// Lets the user pick entities one at a time into the store: a second pick
// of a listed entity takes it out again. At the end the store holds the
// picked entity words ascending, then the points they use (entries of
// database/selection_entries.h); count is the number of entries, lastCount
// that of the entity words. Status 1 with a list, 4 when nothing was picked
// or a negative code (the caller's position) found nothing; a negative code
// returns after one find, which is flashed and marked; a code above 90
// returns the find alone. clearAtEnd 1 ends every mark.
void Pick_Entity_List(int& status, int code, int& kind, int& number, double& x, double& y,
                      double& z, int clearAtEnd, int& count, int& lastCount,
                      std::vector<int>& store);
