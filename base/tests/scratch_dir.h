/*
 * Gives tests on top of the shared temporary folder its root path and whole-file reads and writes
 * in binary mode, so that CR LF, zero bytes and the like pass unchanged.
 */
#pragma once
// The folder fixture of the base tests with byte helpers for file layouts.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/tests/base_fixture.h"

namespace yvtest {

class ScratchDir : public basetest::TempFolder {
 protected:
  std::string dir() const { return root(); }

  static std::vector<unsigned char> bytesOf(const std::string& file) {
    // A file that cannot be opened yields no characters, so it reads as an empty vector.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void writeBytes(const std::string& file, const std::vector<unsigned char>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  static void writeText(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
};

}  // namespace yvtest
