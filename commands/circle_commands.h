#pragma once
// The circle command group: the Circle menu's commands by item and mode.

namespace yv::circle_group {
inline constexpr int kOptions = 1;
inline constexpr int kAddCircles = 2;
inline constexpr int kDelete = 3;
inline constexpr int kTransform = 4;
inline constexpr int kLineType = 5;
inline constexpr int kChangeAttributes = 6;
inline constexpr int kPen = 7;
inline constexpr int kSides = 8;
inline constexpr int kFilletRadius = 9;
inline constexpr int kBreak = 10;
inline constexpr int kAddArcs = 11;
inline constexpr int kEllipse = 12;
inline constexpr int kCentreLines = 13;
inline constexpr int kSwapDirection = 14;
// The circle method that opens the list of the tangent methods, and the
// list itself (methods 11 to 18).
inline constexpr int kTangentListMethod = 10;
inline constexpr int kTangentListStatus = 2;
inline constexpr int kTangentListTitle = 1490, kTangentListFirst = 1491, kTangentListCount = 8;
inline constexpr int kSidesMessage = 974, kFewestSides = 3, kMostSides = 128;
}  // namespace yv::circle_group

void Circle_Command_Group(int& item, int& mode);
// Whether the group's command of an item is built.
bool Circle_Command_Group_Built(int item);

// The method of the next add command from the menu preset; status 3 or
// more ends the method loop.
void Take_Circle_Method(int& status);
// Circle (0) or arc (1) mode with the remembered sides and attributes.
void Start_Circle_Mode(int arcFlag);
// The current method becomes the remembered one of the mode.
void Select_Circle_Mode(int arcFlag);
// Set Number of Sides: the sides later circles record.
void Set_Circle_Sides();
// Change Circle Attributes: variant 1 every attribute but the layer on
// picked circles; otherwise those chosen, on picked circles or on a range,
// or the kind bit turned over.
void Change_Circle_Attributes(int variant);
// Swap Direction: picked circles turn their drawing direction over, each as
// one undo step.
void Swap_Circle_Direction(int& status);
