// The hook of a refused timer 1 (its owner gives it a body of its own).
#include "bridge/timers.h"

void Timer_Hook() {}
