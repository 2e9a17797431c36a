#include "attributes/session_flags.h"
#include "base/engine_reset.h"

// The drag echo starts on, at the step factor a capture takes when none is
// set: at 0 no echo of the point input would follow the pointer.
YV_ENGINE_RECORD(Session_Flags_Record, Session_Flags, 0, 0, 0, 0, 5, 0, {}, 2.0, {}, 0, 0, 0, 0, 0,
                 1, 1, 0);
