#pragma once
// The grid chooser of names that KIRN programs and the program picker show.
#include <span>
#include <string>

// Lets the user choose one of count entries of layout 8-character words
// each: choice the entry (from 1), key above 2 when cancelled.
void Kirn_Choose_Name(int& choice, std::span<const std::string> table, int count, int layout,
                      int& key);
