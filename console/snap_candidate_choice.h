#pragma once
// The user's choice among the snap candidates a symbol drawer collected
// (display/snap_candidates.h).
namespace yv {
// One candidate is taken at once; of several each is shown with its
// coordinates and offered in turn (yes takes it). The index taken (from 0),
// or -1 when there is none, none was taken or the user cancelled.
int chooseSnapCandidate();
}  // namespace yv
