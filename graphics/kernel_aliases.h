#pragma once
// The names by which other parts of the program call some kernel routines.
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_moves.h"
#include "graphics/view_window.h"

inline void Set_Pen_Colour(int mode) { Set_Drawing_Mode(mode); }
inline void Set_Line_Style(int n) { Set_Colour_Number(n); }
inline int Get_Pen_Colour() { return Get_Drawing_Mode(); }
inline void Set_Fast_Draw(int value) { Set_Line_Diversion(value); }
inline void Take_Fast_Draw(int& value) { Take_Line_Diversion(value); }
inline void Set_Pattern_Phase(double scale) { Set_Line_Type_Scale(scale); }
inline void Set_Colour_Code(int lineType) { Set_Line_Type_Code(lineType); }
inline void Store_Colour_Code(int lineType) { Store_Line_Type_Code(lineType); }
inline void Get_Style_And_Colour(int& code, int& lineType) {
  Get_Style_And_Line_Type(code, lineType);
}
inline void Get_Pen_And_Colour(int& pen, int& lineType) { Get_Pen_And_Line_Type(pen, lineType); }
inline void Use_Background_Pen() { Use_Construction_Pen(); }
inline int Pen_Style_Code(int word) { return Layer_Of_Word(word); }
inline void Set_Style_Code_Field(int& word, int layer) { Set_Layer_Field(word, layer); }
inline int Attribute_Colour(int word) { return Attribute_Line_Type(word); }
inline void Set_Attribute_Colour(int& word, int lineType) {
  Set_Attribute_Line_Type(word, lineType);
}
