#pragma once
// Every write, flush, sync and close of a file being saved passes one write
// point. A test can make the n-th point from now fail with an error of its
// choice (standing for a full disk or a failing device), to show that a save
// stopped at any point leaves nothing damaged. Nothing but a test arms one.
namespace pl {

// 0, or the error armed for this point (the point is counted either way).
int writePointFault();
// Arms one failure at the n-th write point from now (1 is the next) with the
// errno value error, and starts the count afresh; n 0 only restarts it.
void armWriteFault(int n, int error);
// The write points passed since the last arm.
int writePointsPassed();

}  // namespace pl
