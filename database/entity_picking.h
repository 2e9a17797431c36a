#pragma once
// Entities pointed at by the user.
#include <vector>

namespace yv::pick_loop {
// Key statuses of the pick loops: 1 the left button, 2 the middle button,
// 3 or more ended; 4 also a cancelled choice among candidates.
inline constexpr int kLeftButton = 1, kMiddleButton = 2, kCancelled = 4;
inline constexpr int kNoLineMessage = 136, kNoCircleMessage = 77, kCirclePrompt = 407;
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
// Lets the user point at a circle or arc: circle in = one to leave out, out =
// the circle hit (0 when ended); key in = the mode (0 the standard prompt, a
// positive message number shown as the prompt and passed to the search),
// out = the key status (above 2 ended).
void Pick_Circle(int& circle, int& key, double x, double y, double z);
// The circle or arc nearest the position within the pick tolerance; 0 when
// none.
void Find_Nearest_Circle(int& circle, int key, double x, double y, double z);
// Lets the user point at a plane: found in = a plane to leave out, out = the
// plane hit; mode in = the search mode (0 the standard prompt), out = the
// status (1 found or nothing, above 2 ended by the user).
void Pick_Plane(int& found, double& x, double& y, double& z, int& mode);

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

// Lets the user pick entities one at a time into the store (count entries):
// a second pick of a listed entity takes it out again. Status 1 with a
// list, 4 when nothing was picked; clearAtEnd 1 ends every mark.
void Pick_Entity_List(int& status, int code, int& kind, int& number, double& x, double& y,
                      double& z, int clearAtEnd, int& count, int& lastCount,
                      std::vector<int>& store);

namespace yv {
// Entity words the user picks in Pick_Entity_List while the pick loop is
// not built, in order; the queue's end ends the picking.
void queueEntityListPick(int word);
void clearEntityListPicks();
// Planes the user points at while picking is not built: tests and replays
// queue them and Pick_Plane takes them in order (status 1 found, above 2
// ended); with none left the pick is ended.
void queuePlanePick(int plane, int status = 1);
void clearPlanePicks();
int planePicksLeft();
}  // namespace yv
