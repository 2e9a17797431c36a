#include "base/engine_reset.h"
#include "base/pending.h"
#include "links/hot_link_resume.h"

Hot_Link_Resume_Record Hot_Link_Resume;
YV_ENGINE_RESET_HOOK([] { Hot_Link_Resume = Hot_Link_Resume_Record{}; });

// Pending: hot-link mode is not entered again after a command.
void Resume_Hot_Link_Mode() { YV_PENDING(); }
