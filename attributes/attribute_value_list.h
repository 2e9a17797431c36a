#pragma once
// The distinct values of one attribute over the sub-drawings of the current
// composed drawing, sorted into a text file.
#include <string>

// kindMask: bit 0 points, 1 lines, 2 circles, 3 curves, 4 planes, 5 symbols
// and texts, 6 dimensions. result 1 when a list was written, else 0. The
// database is empty afterwards; the composition stays.
void Collect_Attribute_Values(int& kindMask, int& attribute, std::string& outputName, int& unused1,
                              int& unused2, int& result);
