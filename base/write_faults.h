#pragma once
// The write points of the platform's file layer (platform/write_faults.h),
// under the names the engine uses.
#include "platform/write_faults.h"

namespace yv {
using pl::armWriteFault;
using pl::writePointFault;
using pl::writePointsPassed;
}  // namespace yv
