#include "base/pending.h"
#include "links/bitmap_symbols.h"
#include "links/picture_media.h"

// Pending: only the shown picture is forgotten; its media names and caption
// stay until the shown-picture media are built.
void Clear_Shown_Picture() {
  YV_PENDING();
  Bitmap_Display_Mode_Word.shownPicture = 0;
}
