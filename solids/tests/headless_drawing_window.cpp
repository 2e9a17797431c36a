// The headless drawing window of the solids tests.
#include "graphics/tests/headless_drawing_window.h"
