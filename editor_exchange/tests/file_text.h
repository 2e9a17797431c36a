// Files with a given text, and the text a writer puts into a file, for the
// tests of the exchanged files.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace yve::test {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A temporary file holding text, positioned at its start.
inline File fileWith(const std::string& text) {
  File f(std::tmpfile());
  std::fwrite(text.data(), 1, text.size(), f.get());
  std::rewind(f.get());
  return f;
}

// What the writer writes into a file.
inline std::string written(const std::function<void(std::FILE*)>& writer) {
  File f(std::tmpfile());
  writer(f.get());
  std::fflush(f.get());
  std::string text(static_cast<std::size_t>(std::ftell(f.get())), '\0');
  std::rewind(f.get());
  text.resize(std::fread(text.data(), 1, text.size(), f.get()));
  return text;
}

}  // namespace yve::test
