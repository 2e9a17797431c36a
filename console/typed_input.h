#pragma once
// Typed answers.

// Asks yes/no question n: 1 yes, 0 no, negative when cancelled.
int Ask_Yes_No(int n, int defaultAnswer);
