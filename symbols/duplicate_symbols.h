#pragma once
// The search for a symbol that repeats a recent one.

// The number of a symbol among the last 500 that has the same layer word,
// words 2 to 7, doubles in words 8 to 39 and text as symbol n; 0 none.
int Find_Duplicate_Symbol(int n);
