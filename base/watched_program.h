#pragma once
// Programs the engine starts and keeps an eye on: started from an argument
// vector (never through a shell), asked whether they still run, reached over
// the user's message bus by their process id, and let go to run on their own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yv {

// Starts argv[0] (a Linux path) with the other words as its arguments, in the
// current folder. The process id, or 0 with the reason (an errno value) in
// error.
int startWatchedProgram(const std::vector<std::string>& argv, int& error);
// Whether the program started under that id still runs; an ended one is
// reaped and its exit code kept.
bool watchedProgramRunning(int pid);
// Waits at most millis for the program to end: its exit code (128 + signal
// when killed), or nothing while it runs or when the id is not watched.
std::optional<int> watchedProgramExit(int pid, int millis);
// Stops watching it: a running program goes on alone and is reaped when it
// ends.
void releaseWatchedProgram(int pid);

// The user's message bus. Opens this process's endpoint (idempotent); false
// when it cannot be made. Message names registered while it is open get the
// numbers every program of the user shares.
bool openMessageBus();
void closeMessageBus();
// Whether the process has a top-level window of the class on the bus that
// a post would reach (a program may join the bus before it makes its
// windows).
bool programWindowOnBus(int pid, std::string_view windowClass);
// Brings the program's main window to the front with the keyboard, where a
// display shows it; false when none shows.
bool bringProgramToFront(int pid);
// Posts to the top-level windows of the class in that process; false when it
// is not on the bus or the post could not be handed over.
bool postToProgram(int pid, std::string_view windowClass, std::uint32_t message,
                   std::uintptr_t wparam, std::intptr_t lparam);

}  // namespace yv
