#pragma once
// The names of non-graphic attributes and the attribute index of style
// words, for code that writes them out of the drawing (the DXF export).
#include <string>

// The name of attribute definition code (as the control file names it,
// NGA<code> when it names none), blanks trimmed.
void Nga_Attribute_Name_Of(int code, std::string& name);
// The attribute index half of a style word of line-type class 9 to 17,
// translated (Remap_Attribute_Index).
void Remap_Style_Attribute_Index(int& styleWord, int cls);
