#include <string>

#include "base/pending.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/text_drawing.h"
#include "symbols/text_extents.h"
#include "symbols/text_settings.h"

// The placed extent of texts is not built yet: the extent is that of the
// symbol's text in the current settings, the point its position.
void Symbol_Text_Extent(int n, double& width, double& height, double* point) {
  YV_PENDING();
  width = height = 0.0;
  point[0] = point[1] = point[2] = 0.0;
  std::string text;
  int notFound = 0;
  Symbol_Name(n, text, notFound);
  if (notFound != 0) return;
  for (int k = 0; k < 3; ++k) point[k] = Current.symbol.rec.dbl(yv::symbol::kPosition + 2 * k);
  Text_Extent(text, static_cast<int>(text.size()), width, height);
}
