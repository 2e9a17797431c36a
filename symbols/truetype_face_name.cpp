/*
 * Looks up a font's face text, checking the number's range before it indexes the table.
 */
#include "symbols/truetype_face_name.h"

#include "attributes/truetype_mapping.h"
#include "base/fixed_text.h"

std::string TrueType_Face_Name(int n) {
  if (n < 1 || n > yv::names::kMaxSymbolFiles || Map_TrueType_Font(n) != 1) return {};
  return yv::usedText(TrueType_Font_Table.face[static_cast<std::size_t>(n)]);
}
