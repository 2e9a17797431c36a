// The environment a test starts the program with: this process's, with the
// display, the headless switch and the user's data folder left out, and the
// settings given added.
#pragma once

#include <string>
#include <vector>

extern char** environ;

namespace progenv {

struct Environment {
  std::vector<std::string> words;
  std::vector<char*> pointers;  // for posix_spawn, ending in nullptr
};

inline void environmentWith(const std::vector<std::string>& settings, Environment& out) {
  out.words.clear();
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string v = *e;
    if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("YV_HEADLESS=", 0) != 0 &&
        v.rfind("XDG_DATA_HOME=", 0) != 0)
      out.words.push_back(v);
  }
  out.words.insert(out.words.end(), settings.begin(), settings.end());
  out.pointers.clear();
  for (auto& v : out.words) out.pointers.push_back(v.data());
  out.pointers.push_back(nullptr);
}

}  // namespace progenv
