// The headless drawing window of the command tests that are no InputTest.
#include "graphics/tests/headless_drawing_window.h"
