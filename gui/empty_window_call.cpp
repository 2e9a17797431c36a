/*
 * Does nothing: the call returns at once and changes no state.
 */
#include "gui/empty_window_call.h"

void yvEmptyWindowCall() {}
