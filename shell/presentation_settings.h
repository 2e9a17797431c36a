#pragma once
// File > Options > Hot Link Options: header pages, the home page, the
// canvas, arrow symbols and the sound and transition switches of a
// presentation of linked sub-drawings.

// 1 Set Header Page, 0 Unset Header Page.
void Header_Page_Command(int& mode);
// direction 'N' (78) the next header page, 'O' (79) the previous one.
void Next_Header_Page(int& direction);
// 0 Set Home Page SubDrawing, 1 Reset Home Page SubDrawing Action.
void Home_Page_Command(int& mode);
// The canvas pattern and colour of the drawing.
void Set_Canvas_Command();
// 1 Add Arrow Symbol, 0 Set Arrow Symbol File Name.
void Arrow_Symbol_Command(int& mode);
void Toggle_Transition_Display();
void Toggle_Link_Sound();
