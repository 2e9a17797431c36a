#include "base/pending.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/rotated_box.h"
#include "links/bitmap_symbols.h"

// No bitmap pictures are cached until bitmap symbols are built.
void Reload_Bitmap_Symbols(int /*flag*/, int /*mode*/) { YV_PENDING(); }
void Refresh_Bitmap_Symbols(int /*first*/, int /*last*/) { YV_PENDING(); }

// Pictures are not read yet: the picture's frame stands for it (the
// height real is its width, the width-ratio real its height).
void Draw_Bitmap_Symbol(int /*n*/) {
  YV_PENDING();
  namespace sym = yv::symbol;
  const Symbol_Record& r = Current.symbol.rec;
  Draw_Rotated_Box(r.dbl(sym::kPosition), r.dbl(sym::kPosition + 2), r.dbl(sym::kHeight),
                   r.dbl(sym::kWidthRatio), 0.0, 1.0, 0.0);
}
