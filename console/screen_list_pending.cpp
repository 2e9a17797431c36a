#include "base/pending.h"
#include "console/option_lists.h"

// Pending: the paged screen list with its samples is not built yet; the
// items are offered as an option list of the same texts.
void Screen_List_Pick_Paged(int& item, int message, int first, int count, int /*columns*/,
                            int /*sampleKind*/, int& status) {
  YV_PENDING();
  Choose_Option(item, first, count, status, message);
}
