#pragma once
// A new, empty symbol record made ready for whoever fills it next (a picture
// placed as a bitmap symbol, an imported image, a program's symbol).

// Reserves a symbol number and stores an empty record with the current
// layer and attributes; the number stays loaded in the symbol area, where
// the next bitmap symbol created takes it. An argument other than -1
// replaces the current layer, pen, colour code or line-style code (the
// line-style code is then snapped to a line weight), and stays current. A
// full symbol store makes nothing (the area's number is then 0).
void New_Symbol_With_Attrs(int layer, int pen, int colour, int style);
