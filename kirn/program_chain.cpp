#include "kirn/program_chain.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Kirn_Chain_Record, Kirn_Chain);
