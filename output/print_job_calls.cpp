// How often the print job's steps ran, for the tests that follow a print.
#include "base/engine_reset.h"
#include "output/print_job.h"
#include "output/print_view.h"

namespace {
YV_ENGINE_RECORD(yv::test::Print_Job_Calls, calls);
}

yv::test::Print_Job_Calls& yv::test::printJobCalls() { return calls; }
