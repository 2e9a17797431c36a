#pragma once
// The engine's converters of texts: TEXT, ATTDEF, RTEXT and each piece of
// an MTEXT become symbol records, one symbol string per line; a leader's
// arrowhead becomes a reference symbol; one-character symbols for blocks
// mapped to a symbol character; the paper-space layer scan.
#include <string>

// Items 6 SYMBOL, 28 ATTDEF, 49 RTEXT and each MTEXT piece; symbol: the
// number of the last line's symbol (0 none). status 1 when no symbol
// number was left.
void Dxf_Text(int& status, int& symbol);
// Item 48 MTEXT: its pieces.
void Dxf_Mtext(int& status);
// The item's text style made current and its text converted.
void Dxf_Style_Text(int& status);
void Dxf_Symbol_Char(char character, double x, double y, double z, double width, double height,
                     double angle1, double angle2, double angle3);
// Extents of symbol n from its own settings.
void Dxf_Symbol_Extents(int n);
// The engine's text buffer the readers hand each line into (256 characters).
std::string& Dxf_Text_Buffer();
void Dxf_Slot_To_Text_Buffer();
void Dxf_Measure_Text(int length, double& extent, double height, double width, int& result);
void Dxf_Set_Text_Size(double height, double width);
// A leader's arrowhead.
void Dxf_Leader_Arrow(int& status);
void Dxf_Default_Arrow(int& status);
void Dxf_Block_Arrow(int arrow, int& status);
// Sets the paper-space-found flag when a layer's name begins "P_S_".
void Dxf_Find_Paper_Layers();
// The symbol file the conversion side names enters the drawing's symbol
// font list; its font number (mode -1 also loads the file).
int Dxf_Symbol_File(int mode, int& fontNumber);
