#pragma once
// Stand-ins for the desktop's programs (the help viewer, the text editor):
// small shell scripts in a folder of their own that the test puts on PATH in
// place of the system's folders. Each run of one appends its arguments to
// "<program>.args" beside it: every argument ends with a NUL byte and the run
// with a line feed, so a test reads back exactly what the program was given.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace helptest {

class Recording_Programs {
 public:
  // The program's text: it writes each argument ended by a NUL and the run
  // ended by a newline into "<program>.args". Each run's record is made
  // apart and added in one write, so runs started together do not mix (the
  // tools by their paths: PATH may hold only the stand-ins' folder).
  static constexpr const char* kRecordingScript =
      "#!/bin/sh\nt=$(/bin/mktemp)\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$t\"\n"
      "printf '\\n' >> \"$t\"\n/bin/cat \"$t\" >> \"$0.args\"\n/bin/rm -f \"$t\"\n";

  explicit Recording_Programs(std::string folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    if (const char* path = std::getenv("PATH")) savedPath_ = path;
    ::setenv("PATH", folder_.c_str(), 1);
  }
  ~Recording_Programs() { ::setenv("PATH", savedPath_.c_str(), 1); }
  Recording_Programs(const Recording_Programs&) = delete;
  Recording_Programs& operator=(const Recording_Programs&) = delete;

  // A program of that name that records its arguments and ends.
  void add(const std::string& name) const {
    const std::string file = folder_ + "/" + name;
    std::ofstream(file) << kRecordingScript;
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  }
  // The runs of the program so far, each its arguments, oldest first.
  std::vector<std::vector<std::string>> runs(const std::string& name) const {
    std::ifstream in(folder_ + "/" + name + ".args", std::ios::binary);
    const std::string all(std::istreambuf_iterator<char>(in), {});
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> args;
    std::string word;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i] == '\0') {
        args.push_back(word);
        word.clear();
      } else if (all[i] == '\n' && word.empty()) {
        out.push_back(args);
        args.clear();
      } else {
        word += all[i];
      }
    }
    return out;
  }
  // Waits until the program has run that many times (it is started without
  // being waited for), at most a few seconds; the runs seen.
  std::vector<std::vector<std::string>> waitForRuns(const std::string& name,
                                                    std::size_t count = 1) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    auto seen = runs(name);
    while (seen.size() < count && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      seen = runs(name);
    }
    return seen;
  }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string savedPath_;
};

}  // namespace helptest
