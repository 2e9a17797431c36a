#pragma once
// Symbol records written whole by other parts of the program: texts and
// symbols of imports, schematics, links and programs. Bitmap symbols are
// made by Create_Bitmap_Symbol (database/bitmap_symbol_record.h).
#include <string>

// Writes a text or symbol record. newFlag 0 rewrites record n and keeps its
// text, layer and attribute word; any other flag makes a new record (n out)
// with `text` (trailing blanks dropped), the current layer and the attribute
// word of `attribute` (a code of 0 or more is first made the auxiliary style
// code); a positive flag journals it as new. The direction is angle a1 in
// degrees; the plane angles are (a1, a2, a3), combined with the local axes
// while they are on. Words 5 and 16-17 become 0. An undo step is opened
// first; a full symbol store writes nothing and leaves n as it was.
void Store_Symbol_Record(int& n, const std::string& text, double x, double y, double z,
                         double widthRatio, double height, double real20, double a1, double a2,
                         double a3, int attribute, int codeWord, int newFlag, int word42);
