// Stand-ins until the runs are read: every run is empty.
#include "platform/dwgkit/entity_runs.h"

namespace pl {

bool adLwplineGet(const adenhd&, const adEntityRecord&, adLwplineRun* run) {
  if (run) *run = {};
  return false;
}
bool adMlineGet(const adenhd&, const adEntityRecord&, adMlineRun* run) {
  if (run) *run = {};
  return false;
}

}  // namespace pl
