#include "attributes/session_flags.h"

Session_Flags_Record Session_Flags{0, 0, 0, 0, 5, 0, {}, 0.0, {}, 0, 0, 0, 0};
