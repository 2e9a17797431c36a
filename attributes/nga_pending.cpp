#include "attributes/nga.h"
#include "base/pending.h"
#include "database/nga_store.h"

// The attribute journal records are not written yet; the head is.
void Put_NGA_Head(int cls, int n, const int* head) {
  YV_PENDING();
  const int record = Nga_Head_Record(cls, n);
  if (record == 0) return;
  if (head == nullptr) {
    Put_Nga_Record(record, 0, 0, 0);
  } else {
    Put_Nga_Record(record, head[0], head[1], head[2]);
  }
}
