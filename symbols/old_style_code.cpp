/*
 * Repacks a style word's decimal low half into bit fields, in place.
 */
#include "symbols/old_style_code.h"

#include "database/style_words.h"
#include "database/utilities.h"

void Convert_Old_Style_Code(int& style) {
  using namespace yv::old_style;
  int low = 0, high = 0;
  Split_Halves(style, low, high);
  if (low < 0) return;
  int fields = 0;
  // A low half of 1234 gives 34, 4 and 2.
  Pack_Style_Fields(fields, low % kFieldB, (low % kFieldC) / kFieldB, low / kFieldC);
  Join_Halves(style, fields, high);
}
