#include "attributes/session_flags.h"
#include "base/engine_reset.h"

YV_ENGINE_RECORD(Session_Flags_Record, Session_Flags, 0, 0, 0, 0, 5, 0, {}, 0.0, {}, 0, 0, 0, 0, 0,
                 1, 1, 0);
