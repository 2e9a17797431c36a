#pragma once
// The entities of a table from a table file: its grid lines and the texts
// of its cells, in the current attributes and text settings.
#include <string_view>

#include "commands/table_file_geometry.h"
#include "commands/table_file_reader.h"

// The frame's first edge across the rows, one line across after each column
// (unit: the width of one character) and the first edge along the rows,
// over the length L; status non-zero when a line could not be added (the
// lines added so far stay).
void Add_Table_Grid(const Table_Axes& axes, const Table_File_Layout& layout, double unit, double L,
                    int& status);
// The line along the table at b, over the length L.
void Add_Table_Row_Line(const Table_Axes& axes, double b, double L, int& status);
// A text of each cell of the row's line that is not blank nor "//", at the
// across position bt, placed and justified by its column's code.
void Add_Table_Row_Texts(const Table_Axes& axes, const Table_File_Layout& layout,
                         std::string_view line, double bt, double unit);
