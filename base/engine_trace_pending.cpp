#include "base/engine_trace.h"
#include "base/pending.h"

// ftrace.txt is not opened yet (the level is read, the file is not made), so
// the engine trace writes nothing.
void Trace_Text(std::string_view /*text*/, int /*length*/) { YV_PENDING(); }

void Trace_Text_Pair(std::string_view /*label*/, int /*labelLength*/, std::string_view /*text*/,
                     int /*textLength*/) {
  YV_PENDING();
}
