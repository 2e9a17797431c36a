#pragma once
// The dimension settings the line terminators read: the default terminator
// sizes by shape, the terminator size factor and the dimension-generation
// flag.

struct Dimension_Defaults_Record {
  // Entry = shape 1..15; entry 0 unused.
  double terminatorSizes[16] = {0.0, 2.0, 0.5, 3.0, 2.0, 2.0, 3.0, 2.0,
                                1.0, 2.0, 3.0, 3.0, 3.0, 3.0, 2.0, 2.0};
  double terminatorFactor = 1.0;  // set by the dimension generator and symbol instances
  int generating = 0;             // a dimension is being generated
};
extern Dimension_Defaults_Record Dimension_Defaults;
