/*
 * Reports 1 while at least one instance source is open.
 */
#include "symbols/reference_drawings.h"

#include "symbols/instance_sources.h"

int Reference_Drawing_Loading() { return yv::instance::openSources() > 0 ? 1 : 0; }
