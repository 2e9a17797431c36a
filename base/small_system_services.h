#pragma once
// Small system services of the engine: a file deletion with its status, the
// time in seconds, a BACKSPACE of a unit for the undo journal's redo step,
// and call points that do nothing.
#include <cstdint>
#include <string>

// Deletes the file named by the field's first length characters (trailing
// blanks cut): status 0 when deleted, else the system's error number (a
// folder is never removed: EISDIR).
void Delete_File_Status(const std::string& name, int length, int& status);
// Seconds since 1 January 1970 (64 bits: no wrap in 2038).
void Time_Seconds(std::int64_t& seconds);
// One record back on the unit (Backspace_Unit).
void Unit_Backspace(int unit);
// Called by the timer service on each tick; nothing to do here.
void Timer_Hook();
// A call point of five words that does nothing.
void Five_Word_Entry(int a, int b, int c, int d, int e);
