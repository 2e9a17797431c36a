#include "database/store_errors.h"

#include <cstdio>

#include "database/unit_files.h"

void Fatal_Store_Error(int& code) {
  // The condition goes to the error output for the trace, then message 201
  // on the prompt line, message 877 and the key wait of the stop routine.
  std::fprintf(stderr, "Fatal_Store_Error %d\n", code);
  std::fflush(stderr);
  constexpr int kWithStopLine = 2;
  Stop_Program(kWithStopLine);
}
