#pragma once
// What a step of the walk that is not written yet passes over: its
// entities are counted and named in the message window and the trace, so
// that nothing is left out unseen.
namespace yv {
int exportPassOver(int cls, int message, const char* what);
}
