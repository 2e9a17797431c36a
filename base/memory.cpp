/*
 * Wraps malloc, realloc and free with two running byte totals, and ends the program rather than
 * returning a failure. The totals rest on the sizes callers pass, so their difference is only as
 * good as the size given to scFree. Exhausted memory runs through outOfMemory and scFatal to
 * yv::fatalExit, which closes the trace channels before exiting.
 */
#include "base/memory.h"

#include <cstdio>
#include <cstdlib>

#include "base/system_hooks.h"
#include "base/tracing.h"

namespace {
std::int32_t allocated = 0;  // _NAlloc
std::int32_t freed = 0;      // _NFree

[[noreturn]] void outOfMemory(const char* text, const char* caption) {
  // The report is written first because scFatal does not return.
  scAllocReport();
  std::fflush(stdout);
  std::fflush(stderr);
  scFatal(text, caption);
}
}  // namespace

namespace yv {
void fatalExit(int code) {
  ctraceClose();
  trcClose();
  std::fflush(nullptr);
  std::exit(code);
}
}  // namespace yv

void* scMalloc(long size) {
  // A size of 0 or less asks for 1 byte, since malloc(0) may give null and would look like
  // exhausted memory.
  void* block = std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1u);
  if (block == nullptr) {
    errPrintf1("scMalloc> null from malloc on size %ld", size);
    outOfMemory("Memory Allocation Failed", "Exitting Application");
  }
  allocated += static_cast<std::int32_t>(size);
  return block;
}

void* scRealloc(void* block, long size) {
  void* result = std::realloc(block, size > 0 ? static_cast<std::size_t>(size) : 1u);
  if (result == nullptr) {
    errPrintf1("scRealloc> null from malloc/realloc on size %d", static_cast<int>(size));
    outOfMemory(block != nullptr ? "Memory Allocation Failed (realloc)"
                                 : "Memory Allocation Failed (malloc)",
                "Exitting Yorvane");
  }
  // Only a new block is counted: one made with 100 bytes and grown to 300 still stands at 100 in
  // the total.
  if (block == nullptr) allocated += static_cast<std::int32_t>(size);
  return result;
}

void scFree(void* block, long size) {
  if (size <= 0) {
    ctracePrintf("size==%ld\n", size);
    errMsg("scFree> size 0");
    scFatal("Ending session from scFree", "size <= 0");
  }
  freed += static_cast<std::int32_t>(size);
  std::free(block);
}

void scAllocReport() {
  trcPrintf("_NAlloc(%ld) - _NFree(%ld) = %ld (bytes)\n", static_cast<long>(allocated),
            static_cast<long>(freed), static_cast<long>(allocated) - static_cast<long>(freed));
}

std::int32_t scAllocTotal() { return allocated; }
std::int32_t scFreeTotal() { return freed; }

void scFatal(const char* text, const char* caption) {
  yv::above::showBox(text != nullptr ? text : "", caption != nullptr ? caption : "",
                     yv::box::OkCancel | yv::box::TaskModal);
  yv::fatalExit(yv::kFatalExitCode);
}

void scErrorBox() {
  const int chosen =
      yv::above::showBox("An error has occurred.\r\nCancel will exit from Yorvane",
                         "Exitting Yorvane", yv::box::RetryCancel | yv::box::IconExclamation);
  // Any answer other than Cancel returns to the caller, which carries on.
  if (chosen == yv::answer::Cancel) yv::fatalExit(yv::kFatalExitCode);
}
