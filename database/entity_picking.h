#pragma once
// Entities pointed at by the user.
#include <vector>

// Lets the user point at a line; the loop ends on a found line or on a key
// above 2, which is returned.
void Pick_Line_Or_Key(int& line, double& x, double& y, double& z, int& key);
// Lets the user point at a circle or arc; a key above 1 ends it.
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
