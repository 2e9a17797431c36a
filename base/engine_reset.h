#pragma once
// One way back to the engine's start-up state. Every global record registers
// its start-up value where it is defined (YV_ENGINE_RECORD). State that lives
// in a file of its own registers a hook beside it: a release hook for what
// holds the system's resources (open units, open word-record files), a reset
// hook for the rest (caches, tables, queues, stores). Every test starts from
// resetEngineState(); the close-down ends with releaseEngineResources(), so
// no file stays open past the program, while what the run left stays
// readable to the end of the process.
//
// Includes nothing above base/: every layer may register here.

namespace yv {

using Engine_Reset = void (*)();

// Add a reset; each returns true so that a static can hold the registration.
// Each kind runs in the order it registered (the order the linker placed the
// files), so no reset may depend on another of its kind.
bool registerEngineRecord(const char* name, Engine_Reset reset);
bool registerEngineHook(const char* name, Engine_Reset reset);
bool registerEngineRelease(const char* name, Engine_Reset reset);

// The release hooks, then the reset hooks, then every record back to its
// start-up value: afterwards the engine is as a new process finds it.
void resetEngineState();
// The release hooks only.
void releaseEngineResources();

// How many of each kind registered (a program that links nothing of the
// engine has none).
int engineRecordCount();
int engineHookCount();
int engineReleaseCount();

}  // namespace yv

#define YV_RESET_JOIN2(a, b) a##b
#define YV_RESET_JOIN(a, b) YV_RESET_JOIN2(a, b)

// Defines the global record `name` of `Type` with its start-up value (the
// braced initialiser's arguments; none for the struct's own initialisers)
// and registers that same value as what the reset puts back.
#define YV_ENGINE_RECORD(Type, name, ...)                                   \
  Type name{__VA_ARGS__};                                                   \
  [[maybe_unused]] static const bool YV_RESET_JOIN(yvEngineRecord_, name) = \
      ::yv::registerEngineRecord(#name, [] { name = Type{__VA_ARGS__}; })

// Registers `function` (called with no arguments) that puts a file's own
// state back to its start-up value.
#define YV_ENGINE_RESET_HOOK(function)                                        \
  [[maybe_unused]] static const bool YV_RESET_JOIN(yvEngineHook_, __LINE__) = \
      ::yv::registerEngineHook(#function, [] { function(); })

// Registers `function` that gives back the system resources a file holds
// (closes its files) and leaves it as at start-up.
#define YV_ENGINE_RELEASE_HOOK(function)                                         \
  [[maybe_unused]] static const bool YV_RESET_JOIN(yvEngineRelease_, __LINE__) = \
      ::yv::registerEngineRelease(#function, [] { function(); })
