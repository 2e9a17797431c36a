#include "attributes/composition_check.h"

#include "base/pending.h"

// Nothing of the attribute state objects yet.
void Check_Composition_Open(int& result) {
  YV_PENDING();
  result = 0;
}
