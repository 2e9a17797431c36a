#pragma once
// The processes running on the machine, found by their argument vectors as
// /proc has them: the programs that the program under test started.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace desktop {

inline std::vector<std::string> argumentsOf(const std::filesystem::path& process) {
  std::ifstream in(process / "cmdline", std::ios::binary);
  std::vector<std::string> words;
  for (std::string word; std::getline(in, word, '\0');) words.push_back(word);
  return words;
}

// The process ids whose argument vector matches.
inline std::vector<int> processesWhere(
    const std::function<bool(const std::vector<std::string>&)>& matches) {
  std::vector<int> found;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    if (matches(argumentsOf(entry.path()))) found.push_back(std::stoi(name));
  }
  return found;
}

}  // namespace desktop
