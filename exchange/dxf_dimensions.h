#pragma once
// The engine side of imported dimensions: the words of the dimension
// record that the DIMENSION item makes.
#include <string>

// The direction word (word 3): aligned 3001200, else 3010000 plus the
// rotation in hundredths of a degree within a half turn.
int Dxf_Direction_Word(int aligned, double rotation);
// Word 13: 3001200 but for rotated dimensions, which add their oblique
// angle to the direction.
int Dxf_Second_Direction_Word(int type, double rotation, double oblique);
// code x 500 + |gap| x 4 + b x 2 + c, negated when the gap is negative.
void Pack_Dimension_Code(int& out, int code, int b, int c, int gap);
// The terminator size a kind draws at: half of it for kinds 4, 7, 8, 9.
double Dxf_Terminator_Scale(int kind, double size);
// The style word of the absolute pen and line style 0, and the colour in
// the attribute word.
void Dxf_Dimension_Attributes(int& style_word, int& attribute_word);
// The override text of the dimension in hand split around its "<>".
void Get_Dwg_Dim_Text(std::string& prefix, int& prefix_length, std::string& suffix,
                      int& suffix_length, int& replace);
