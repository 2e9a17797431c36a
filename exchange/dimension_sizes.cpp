#include "exchange/export_dimensions.h"

// Markers 4, 7, 8 and 9 are drawn twice as large as their code says.
void Dimension_Size_From_Code(int code, int kind, double& size) {
  size = code > 8 ? code - 8.5 : code;
  if (kind == 4 || kind == 7 || kind == 8 || kind == 9) size *= 2;
}
