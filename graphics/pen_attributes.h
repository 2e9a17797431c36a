#pragma once
// Setters and getters of Pen_State: the pen state of an entity's attribute
// words, the pen resolution through the pen map and the pen substitution,
// the chosen attributes of new entities and their restoring, and the weight
// list order.
#include "graphics/pen_state.h"

// Display-list codes of pen-state changes.
namespace yv::pen_items {
inline constexpr int kPenIndex = 311, kPenStyleFlagged = 312, kPenStyle = 313, kAuxCode = 314,
                     kLineType = 315, kResetCache = 316, kConstructionPen = 317,
                     kSpecialStyle = 318, kClearSpecial = 319, kStyleOverride = 338;
}  // namespace yv::pen_items

namespace yv {
inline constexpr int kSpecialKeepThin = 25;
// The state of a cleared drawing with its default pen and line-style code.
void resetPenState(int defaultPen, int defaultStyle);
}  // namespace yv

void Set_Pen_Style(int styleWord, int lineType);
void Set_Pen_Style_Flagged(int styleWord, int lineType, int apply);
void Set_Attributes_From_Word(int styleWord, int lineType);
void Set_Pen_By_Index(int n);
void Store_Line_Type_Code(int lineType);
void Set_Line_Type_Code(int lineType);
void Reset_Pen_Cache();
void Use_Construction_Pen();
void Set_Special_Style(int value);
void Clear_Special_Style();
void Set_Pen_Style_Word(int code);
void Set_Background_Skip(int value);
void Use_Dimension_Pen();
void Set_Line_Type_Scale(double scale);
double Get_Pattern_Phase();
void Forget_Prepared_Line_Type();
void Get_Style_And_Line_Type(int& code, int& lineType);
void Get_Pen_And_Line_Type(int& pen, int& lineType);
void Get_Entity_Weight_And_Line_Type(int& code, int& lineType);
void Get_Entity_Pen_And_Line_Type(int& pen, int& lineType);
void Get_Entity_Pen_And_Weight(int& pen, int& code);
void Get_Entity_Line_Type(int& lineType);
void Set_Style_Override(int value);
int Get_Style_Override();
void Set_Current_Attributes(int pen, int code, int lineType, int symbol);
void Take_Style_Word_As_Current(int word);
// end: 0 both line ends, 1 the start, 2 the end.
void Set_KIRN_Attributes(int pen, int code, int lineType, int shape, int symbol, double size,
                         int end);
// Size code of a terminator of a real size (codes 9 and up are half sizes).
int Terminator_Size_Code(int shape, double size);
int Map_Code12_Forward(int code);
int Map_Code12_Back(int position);
