#pragma once
// Entity numbering: every entity number is handed out here.

namespace yv::numbering {
inline constexpr int kClassNamesMessage = 1089;  // seven class names, 7 columns each
inline constexpr int kClassNameWidth = 7;
inline constexpr int kNearlyFullMessage = 1123;
inline constexpr int kFullCountMessage = 589;
inline constexpr int kFullClassMessage = 183;
inline constexpr int kStatusOutputArea = 1;
}  // namespace yv::numbering

// Reserves count numbers of class 1..7 and gives the highest of them in
// number; failed = 1 when the class cannot give them. A negative count only
// lowers the in-use count (an entity was freed).
void Reserve_Entity_Numbers(int count, int cls, int& failed, int& number);
void New_Point_Numbers(int count, int& failed, int& number);
void New_Line_Numbers(int count, int& failed, int& number);
void New_Curve_Numbers(int count, int& failed, int& number);
void New_Circle_Numbers(int count, int& failed, int& number);
void New_Symbol_Numbers(int count, int& failed, int& number);
void New_Plane_Numbers(int count, int& failed, int& number);
void New_Dimension_Numbers(int count, int& failed, int& number);

void Show_Class_Usage(int cls, int count);
void Show_All_Class_Usage();
