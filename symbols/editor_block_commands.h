#pragma once
// What the editor's block commands share: the block the user picks and the
// undo step each command ends with.

// Lets the user pick a text of a block: 1 and its group, 0 when the drawing
// has no block (the user is told) or the pick was ended.
int Pick_Text_Block(int* group);
// Opens a new undo step: Undo takes back the command's work as one.
void Editor_Undo_Step();
