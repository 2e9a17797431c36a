#include "base/pending.h"
#include "exchange/xref_list.h"

// The active view comes with the header's views: none is found.
void rdwg_view_values(double (&values)[12], int& found) {
  YV_PENDING();
  for (double& v : values) v = 0;
  found = 0;
}
