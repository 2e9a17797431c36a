#pragma once
// Sorting a table of integer rows in place.

// Sorts rows rows of width integers each (row after row in table)
// lexicographically: ascending for descending below 1, else descending. A
// bubble sort of rows - 1 passes over neighbours: equal rows keep their order.
void Sort_Int_Rows(int* table, int width, int rows, int descending);
