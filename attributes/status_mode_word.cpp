#include "attributes/status_mode_word.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Status_Mode_Record, Status_Mode);
