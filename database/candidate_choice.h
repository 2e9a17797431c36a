#pragma once
// The choice among several entities under the pick: each is shown blinking
// in turn until the user accepts one, passes over all of them or cancels.

namespace yv::nearest {
// Puts the candidates (entity numbers of class cls, the best one first) into
// the candidate list as entity words, shows how many there are with the
// count message when there are more than one, and flashes them one at a
// time. found: the accepted one, 0 when every one was passed over or the
// user cancelled (cancelled then true).
void offerCandidates(int cls, const int* numbers, int count, int countMessage, int& found,
                     bool& cancelled);
}  // namespace yv::nearest
