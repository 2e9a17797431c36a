// The environment a test starts the program with: this process's, with the
// display, the headless switch and the user's data folder left out, and the
// settings given added.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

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

// Starts the installed program with the environment, its output and errors
// appended to the log, in the folder given (this one when empty); the
// process number, or -1 when it could not start.
inline pid_t startProgram(Environment& env, const std::string& log,
                          const std::string& folder = {}) {
  const std::string program = std::string(YV_INSTALL_DIR) + "/yorvane";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned =
      ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

}  // namespace progenv
