#pragma once
// A temporary folder of the test's own, removed with everything in it when
// the test ends.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace yv::test {

class Scratch_Folder {
 public:
  explicit Scratch_Folder(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    root_ = ::mkdtemp(pattern.data());
  }
  ~Scratch_Folder() { std::filesystem::remove_all(root_); }
  Scratch_Folder(const Scratch_Folder&) = delete;
  Scratch_Folder& operator=(const Scratch_Folder&) = delete;

  std::string path(const std::string& file) const { return root_ + "/" + file; }
  // Writes the bytes as the file and gives its path.
  std::string write(const std::string& file, const std::string& bytes) const {
    std::ofstream(path(file), std::ios::binary) << bytes;
    return path(file);
  }

 private:
  std::string root_;
};

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace yv::test
