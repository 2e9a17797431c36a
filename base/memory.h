#pragma once
// Counted heap blocks of the system layers and the two error boxes every
// layer uses. The caller passes the size of a block again when it frees it.
#include <cstdint>

// A block of exactly size bytes (uninitialised); counted in the allocation
// total. Never gives null: exhausted memory ends the program (exit code 1)
// after a log line, the allocation report and the box "Memory Allocation
// Failed".
void* scMalloc(long size);
// Resizes a block (a null block gives a new counted block as scMalloc does;
// growing an existing block is not counted). Never gives null.
void* scRealloc(void* block, long size);
// Gives a block back and counts size bytes as freed (a null block is only
// counted). A size below 1 ends the program (exit code 1) without freeing.
void scFree(void* block, long size);
// Writes "_NAlloc(%ld) - _NFree(%ld) = %ld (bytes)\n" to the trace.
void scAllocReport();
// Running totals of the bytes handed out and given back.
std::int32_t scAllocTotal();
std::int32_t scFreeTotal();

// A task-modal box with OK and Cancel; whichever is pressed the program ends
// with exit code 1. Never returns.
[[noreturn]] void scFatal(const char* text, const char* caption);
// The box "An error has occurred.\r\nCancel will exit from Yorvane" (caption
// "Exitting Yorvane", Retry and Cancel): Retry returns, Cancel ends the
// program with exit code 1.
void scErrorBox();

namespace yv {
// The exit code of every fatal end of the system layers.
constexpr int kFatalExitCode = 1;
// Ends the process with the code after closing the trace channels.
[[noreturn]] void fatalExit(int code);
}  // namespace yv
