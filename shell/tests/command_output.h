#pragma once
// Shell commands that tests use to look at what the program made (a PDF's
// pages, an X server's windows): their standard output, and whether a
// program is installed.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace xserver {

// Runs a command line through the shell and gives its standard output,
// without the line ends after its last line.
inline std::string output(const std::string& command) {
  std::string text;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), p) != nullptr) text += buffer.data();
    ::pclose(p);
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Whether the program is on PATH.
inline bool have(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace xserver
