#pragma once
// The entries of the symbol change dialog: which attributes are changed,
// the groups of entries that exclude each other, and the mirror and height
// rules applied to each changed symbol.
#include <array>

namespace yv::symbol_change {
inline constexpr int kEntries = 22;
inline constexpr int kFont = 1, kFileOrRename = 2, kPen = 3, kDirection = 4, kHeight = 5,
                     kScaledHeight = 6, kWidthByPoints = 7, kWidthRatio = 8, kSpacing = 9,
                     kSlant = 10, kMirror = 11, kStyle1 = 12, kStyle2 = 13, kUnpack = 17,
                     kModel = 18, kCopies = 19, kMapForward = 20, kMapBackward = 21, kGroup = 22;
// Index 0 is unused: entries count from 1.
using Change_Entries = std::array<bool, kEntries + 1>;
}  // namespace yv::symbol_change

// Presses entry e of the change dialog: it is toggled (entries 20 and 21
// are set), and an entry switched on clears those of its group.
void Press_Change_Entry(yv::symbol_change::Change_Entries& on, int e);
// Whether any entry that changes something is on (the group entry alone
// changes nothing).
bool Any_Change_Entry(const yv::symbol_change::Change_Entries& on);
// The justification of a mirrored text: 0 and 1, 3 and 4, 6 and 7 swap;
// 2, 5 and 8 stay.
int Mirrored_Justification(int j);
// The width ratio that keeps a text's width when its height changes.
double Width_Ratio_Keeping_Width(double ratio, double oldHeight, double newHeight);
// The height a change leaves: a new height below 1e-20 keeps the old one.
double Changed_Height(double oldHeight, double newHeight);
