#pragma once
// Rows of 32-bit words put in order by their first word.
#include <cstdint>
#include <span>

// Sorts m rows of n words (row after row in the table) by the first word of
// each row, moving whole rows; order 1 or above descending, below 1
// ascending. Equal first words keep their order.
void Sort_Rows(std::span<std::int32_t> table, int n, int m, int order);
