#pragma once
// In-place sort of a table of fixed-length records by one or two key fields.
//
// The table holds n records of L values, record after record; records and
// fields are numbered from 1. key1 is a field number, key2 a second field
// number or 0 for none; direction +1 sorts ascending, -1 descending. Ranges of
// up to 11 records are sorted by selection; larger ones by quicksort with a
// bounded stack of 15 pending ranges. A full stack shows message 184 and the
// range is finished by selection, so the table always comes out sorted.
// Key numbers outside 1..L (or key2 outside 0..L) leave the table as it is.

namespace yv {
inline constexpr int kSortStackRanges = 15;
inline constexpr int kSelectionSortSpan = 11;
}  // namespace yv

// Doubles. With key2 given, key-1 values within 1e-12 of their magnitude
// (at least 1) count as equal and key2 decides.
void Sort_Real_Rows(double* table, int n, int length, int key1, int key2, int direction);
// 32-bit integers. Equal key-1 values are ordered by key2 when it is given.
void Quick_Sort_Int_Rows(int* table, int n, int length, int key1, int key2, int direction);

// The rows of an integer matrix sorted by a key column and, on equal keys, a
// second key column (0 none): the name the KIRN built-ins call it by.
inline void Sort_Int_Rows_By_Keys(int* matrix, int rows, int columns, int key, int secondKey,
                                  int direction) {
  Quick_Sort_Int_Rows(matrix, rows, columns, key, secondKey, direction);
}
