#pragma once
// Line types of the drawing primitives.

// Goes through the user line types after a layer purge (same mode).
void List_Line_Types(int mode);

// 1 or 2 for a line type whose pattern holds no texts, 3 and above with texts.
int Line_Type_Class(int lineType);
// Forgets the loaded figure of the symbol line types, so it is loaded again.
void Forget_Symbol_Line_Figure();
// The style-override word, the dash position and the rows of the 18
// built-in line types back to 0 for a new drawing.
void Reset_Line_Type_Rows();
