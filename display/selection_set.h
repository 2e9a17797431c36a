#pragma once
// The selection list as the edits see it: every listed entity redrawn
// normally or through its entity operation, points and symbols moved, and
// the named groups whose members the group pick puts into the list.
#include <string>

namespace yv::selection_set {
// Entity word bands: a point is -n, then lines, curves, circles, symbols,
// planes and dimensions.
inline constexpr int kCurveBase = 40000000, kCircleBase = 50000000, kSymbolBase = 60000000,
                     kPlaneBase = 70000000, kDimensionBase = 80000000;
// The redraw mode that leaves all but lines, curves and circles alone.
inline constexpr int kLinesCurvesCircles = 111000;
inline constexpr int kListFullMessage = 51;
// The attribute that holds a member's group.
inline constexpr int kGroupAttribute = 999;
inline constexpr int kGroupNameChars = 8;
}  // namespace yv::selection_set

// Operation 0 draws normally, any other through the entity operations in
// pen 1.
void Redraw_Selection_Set(int mode, int operation);
// Appends the word unless it is listed already; a full list refuses it
// with a message and stays as it is.
void Add_To_Selection_List(int word);
void Move_Selected_Points_And_Symbols(double dx, double dy, double dz);
// The group's 8-character name, blank for n below 1 or above the count.
void Group_Name_Or_Blank(int n, std::string& name);
// The number of the group of that name, added when new; an entity above 0
// of kind 1 (point) or 5 (symbol) widens the group's range by it.
void Find_Or_Add_Group(const std::string& name, int& number, int kind, int entity);
// The group entity n of the class belongs to: the group whose name its
// group attribute holds (an all-digit name is kept as its number), 0 none.
int Group_Of_Entity(int cls, int n);
