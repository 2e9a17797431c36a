#include "solids/picture_sequence.h"

#include <algorithm>

#include "solids/picture_names.h"

namespace {

enum class Step { Show, Next, Look, End };

// The number after n: the next one, or the number to go on with until it
// has been reached.
int nextNumber(const Picture_Sequence_Options& o, int n) {
  return (o.goOnWith == 2 || n >= o.goOnWith) ? n + 1 : o.goOnWith;
}

}  // namespace

void Run_Picture_Sequence(const Picture_Sequence_Options& o, const Picture_Sequence_Steps& s) {
  int n = 1, passed = 0, missing = 0;
  bool first = true;
  Step step = Step::Show;
  while (step != Step::End) {
    switch (step) {
      case Step::Show: {
        if (s.interrupted() || !s.show(n, first)) {
          step = Step::End;
          break;
        }
        first = false;
        step = Step::Next;
        if (o.waitKey == 0) break;
        const int answer = s.waitStep();
        if (answer > 0) step = Step::End;
        if (answer < 0) n = std::max(1, n - 1), step = Step::Look;
        break;
      }
      case Step::Next:
        n = nextNumber(o, n);
        step = Step::Look;
        if (o.pauseTenths > 0 && (s.interrupted() || s.pause(o.pauseTenths))) step = Step::End;
        if (step == Step::Look && s.interrupted()) step = Step::End;
        break;
      case Step::Look:
        if (s.exists(n)) {
          missing = 0;
          if (++passed > o.passOver) {
            passed = 0;
            step = Step::Show;
            break;
          }
        }
        ++missing;
        if (missing <= o.missingEnd && n < yv::pictures::kMostPictures) {
          step = Step::Next;
        } else if (o.repeat != 0) {
          n = 1, first = true, passed = 0, missing = 0;
          step = Step::Show;
        } else {
          step = Step::End;
        }
        break;
      case Step::End: break;
    }
  }
}
