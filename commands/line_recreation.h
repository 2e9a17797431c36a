#pragma once
// A line re-created between its own points: a fresh record with the same
// style, layer and attributes, so that whatever refers to the old number
// lets go of it.

// In one undo step a new line joins the line's two points with its style
// word in its own layer (the current attribute layer restored afterwards),
// the line's attributes are copied to it and the old line is deleted; line
// becomes the new number. Nothing changes for a free line or a full store.
void Recreate_Line(int& line);
