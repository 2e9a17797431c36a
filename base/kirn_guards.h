#pragma once
// Overflow tests of the KIRN interpreter's 32-bit integer arithmetic.

bool addOverflows(int a, int b);
bool subOverflows(int a, int b);
bool mulOverflows(int a, int b);
// True for (-1, -2147483648) and (-2147483648, -1); false when either is 0.
bool divOverflows(int a, int b);
