/*
 * Deletes the point's record; numbers of zero or below are ignored.
 */
#include "database/park_point.h"

#include "database/chains.h"

void Park_Point(int n) {
  if (n <= 0) return;
  Delete_Point_Record(n);
}
