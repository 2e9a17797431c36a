#pragma once
// Small steps the length enquiries share: the kept pick position, a
// selection taken for a total, and the plan length of a line.

namespace yv::enquiry {
// The position of the last pick kept for the report's move and copy.
void keepLastPick();
// Lets the user select the entities of a total (filter code and prompt);
// false when no selection was made (the highlight is then ended).
bool selectForTotal(int filterCode, int prompt, int& active);
// The length of line n in plan (x and y only).
double linePlanLength(int n);
// The line-type field (bits 20 to 29 of the layer word) of line n.
int lineTypeField(int n);
}  // namespace yv::enquiry
