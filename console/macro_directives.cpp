#include "console/macro_directives.h"

#include "base/pending.h"

// Pending: the directives are passed over.
void Run_Mex_Directive(const std::string&, int& end, int& error) {
  YV_PENDING();
  end = 0;
  error = 0;
}

bool yv::mexSkipping() { return false; }
void yv::clearMexSkip() {}
void yv::endBackgroundDrawing() {}
