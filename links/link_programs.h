#pragma once
// What a link may start: programs, macros and KIRN programs run only from
// the program's own folders unless the user agrees, and always from an
// argument vector.
#include <string>
#include <vector>

namespace yv::link_targets {

// True when the Linux path, its links followed, lies in the installation,
// work or KIRN folder (the folder for writable files, else the work folder).
bool inTrustedFolder(const std::string& hostPath);
// Whether what the link names may run: at once in a trusted folder,
// otherwise only when the user answers yes to the question naming the file
// (No by default; a playing macro or slide show takes No).
bool userAllowsRun(const std::string& hostPath);
// The Linux program a ".EXE" name stands for: the name without ".EXE", in
// its own folder when it names one, else in the installation folder, the
// work folder or PATH (as written, then in lower case). Empty when none.
std::string programForExeName(const std::string& name);
// The words of a link's argument text, by the platform's rule.
std::vector<std::string> argumentWords(const std::string& text);
// Refuses a target that holds a double quote (it would change how the
// command splits): message 4284 with the target; true when refused.
bool refusedForQuote(const std::string& target);

}  // namespace yv::link_targets
