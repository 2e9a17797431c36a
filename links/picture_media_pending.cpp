#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/picture_media.h"

// Pending: the media of a shown picture are not kept yet.
void Set_Picture_Media_Names(const std::string& /*text*/, int length) {
  YV_PENDING();
  yv::notePendingCall("Set_Picture_Media_Names", {length});
}

// Pending: the shown-picture media are not built yet; nothing is shown.
void Show_Picture_Media(int n) {
  YV_PENDING();
  yv::notePendingCall("Show_Picture_Media", {n});
}
