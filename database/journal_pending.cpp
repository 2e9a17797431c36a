#include "base/pending.h"
#include "database/journal.h"

Journal_Pending_Record Journal{0, 0, -999, 1, 5, 0, 0, 0, {}, {}};

int Journal_Suspended() { return (Journal.replaying != 0 || Journal.off != 0) ? 1 : 0; }

// The journal file is not written yet; the record's effect on the state is.
void Journal_Record(int /*code*/, int /*n*/) {
  YV_PENDING();
  Journal.position = 1;
  ++Journal.sequence;
  Journal.journalSwitch = 1;
}
