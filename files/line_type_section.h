#pragma once
// The line-type records of a drawing chain: which user line types a save
// writes and under which numbers, the records as written, and what a read
// does with the records it finds.
#include <vector>

#include "graphics/line_type_record.h"

// Marks in the save's table of symbol files (1 .. count) the files that the
// texts of written line types use.
void Mark_Line_Type_Symbol_Files(int count, std::vector<bool>& inUse);

namespace yv::drawing {

// Numbers the user line types a save writes: every in-use type whose usage
// mark is not 0, first the plain ones, then the composites, from 18 on (the
// table's renumber column). The number of types written.
int numberLineTypes();
// The number line type t is written under: built-in and solid types keep
// theirs; a user type that is not written becomes 0 (solid).
int newLineType(int t);
// A layer word with its line-type field renumbered for the save.
int remapLineTypeWord(int layerWord);
// The record of user type n as a save writes it: its texts' symbol files
// by their new indexes, its components by their new numbers.
Line_Type_Record writtenLineType(int n);
// The user types written, in writing order.
const std::vector<int>& writtenLineTypes();

// What one read did with the line-type records of its chain.
struct Line_Types_Read {
  std::vector<int> map;     // record k (1..) -> the line type it became
  std::vector<bool> added;  // record k was added (not found by name)
};
// Takes one record of a chain of the given version over; the usage mark of
// its type becomes at least `usage`.
void takeReadLineType(Line_Types_Read& read, Line_Type_Record record, int version, int usage);
// After the chain's symbol files: the added records' text fonts and
// components become the table's numbers, and they are stored back.
void fixReadLineTypes(const Line_Types_Read& read, const std::vector<int>& symbolFileMap);
// A layer word read from the chain with its line-type field mapped: a file
// number from 18 to the table's, any other user number (no record) solid.
int mapReadLineType(const Line_Types_Read& read, int layerWord);

}  // namespace yv::drawing
