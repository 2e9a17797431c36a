#pragma once
// Integer work arrays indexed by entity number (0 for entries never
// written): 1 points, 2 lines, 3 circles, 4 curves, 5 planes, 6 symbols,
// 7 dimensions, the symbol source map and the display-list array.

namespace yv::work {
inline constexpr int kSymbolSourceMap = 7;  // index in Entity_Stores::workArrays
inline constexpr int kDisplayList = 8;
inline constexpr int kIntBytes = 4, kPerPage = 1024;
}  // namespace yv::work

int Get_Work_Int_1(int n);
int Get_Work_Int_2(int n);
int Get_Work_Int_3(int n);
int Get_Work_Int_4(int n);
int Get_Work_Int_5(int n);
int Get_Work_Int_6(int n);
int Get_Work_Int_7(int n);
void Set_Work_Int_1(int n, int value);
void Set_Work_Int_2(int n, int value);
void Set_Work_Int_3(int n, int value);
void Set_Work_Int_4(int n, int value);
void Set_Work_Int_5(int n, int value);
void Set_Work_Int_6(int n, int value);
void Set_Work_Int_7(int n, int value);
int Get_Old_Symbol_Number(int n);
void Set_Old_Symbol_Number(int n, int value);
int Get_List_Int(int n);
void Set_List_Int(int n, int value);
