#pragma once
// The drawing-independent dimension defaults: the terminator size factors by
// shape, the extension value, text height, measurement scale and the two
// factors of new dimensions; with the terminator size factor and the
// dimension-generation flag that the line terminators read while a
// dimension is drawn.

struct Dimension_Defaults_Record {
  // Entry = shape 1..15; entry 0 unused.
  double terminatorSizes[16] = {0.0, 2.0, 0.5, 3.0, 2.0, 2.0, 3.0, 2.0,
                                1.0, 2.0, 3.0, 3.0, 3.0, 3.0, 2.0, 2.0};
  double terminatorFactor = 1.0;  // set by the dimension generator and symbol instances
  int generating = 0;             // a dimension is being generated
  // Extension value v: v >= 0 reaches v x 100 percent of the way to the
  // measured point, v < 0 gives lines of fixed length (or a gap) |v| units.
  double extensionValue = -1.5;
  double textHeight = 2.5;
  double measurementScale = 1.0;
  double textHeightFactor = 1.0;
  double terminatorSizeFactor = 1.0;
  // The start-up terminator kind and decimal code of new drawings.
  int terminatorKind = 3;
  int decimalCode = 0;
};
extern Dimension_Defaults_Record Dimension_Defaults;
