#pragma once
// Signed entity references (+n point, -n line, -(base + n) the others) and
// the entity flag, bit 19 of an entity's layer word.

// Sets the flag of the decoded class (line, circle, curve, plane, symbol,
// dimension) and returns the class 1..7; 0 for a reference of 0.
int Entity_Word_Class(int reference, int& line, int& circle, int& curve, int& plane, int& symbol,
                      int& dimension);
int Flag_Bit_Of(int layerWord);
void Put_Flag_Bit(int& layerWord, int value);
int Get_Entity_Flag(int reference);
int Get_Entity_Flag_Of(int cls, int n);
void Set_Entity_Flag(int reference, int value);
void Set_Entity_Flags_By_Kind(int classMask, int value);
void Set_Flag_Filter(int value);
void Set_Flag_Line(int n, int value);
void Set_Flag_Circle(int n, int value);
void Set_Flag_Curve(int n, int value);
void Set_Flag_Plane(int n, int value);
void Set_Flag_Symbol(int n, int value);
void Set_Flag_Dimension(int n, int value);
void Set_Flag_All_Lines(int value);
void Set_Flag_All_Circles(int value);
void Set_Flag_All_Curves(int value);
void Set_Flag_All_Planes(int value);
void Set_Flag_All_Symbols(int value);
void Set_Flag_All_Dimensions(int value);

namespace yv {
// Decodes a signed reference into class and entity number (0, 0 for 0).
void decodeSignedReference(int reference, int& cls, int& n);
}  // namespace yv
