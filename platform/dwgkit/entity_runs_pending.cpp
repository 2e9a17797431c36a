// Stand-ins until the runs are read: every run is empty.
#include "platform/dwgkit/entity_runs.h"

namespace pl {

bool adSplineGet(const adenhd&, const adEntityRecord&, adSplineRun* run) {
  if (run) *run = {};
  return false;
}

}  // namespace pl
