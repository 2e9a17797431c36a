#pragma once
// The shape of the next array initialisation of a program (opcodes 341 to
// 343): rows of `columns` cells, `gap` cells skipped after each row. The
// compiler sets it before each initialisation; it lives on across runs.

struct Kirn_Init_Shape_Record {
  int rows = 1;
  int columns = 1;  // back to 1 after every initialisation
  int gap = 0;
};
extern Kirn_Init_Shape_Record Kirn_Init_Shape;
