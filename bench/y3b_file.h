// Writing y3b models for the viewer's benchmarks: records framed by their
// 4-byte length before and after, and a file in the temporary folder that
// goes away with the run.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace benchy3b {

inline void frame(std::string& out, const void* data, uint32_t size) {
  out.append(reinterpret_cast<const char*>(&size), 4);
  out.append(static_cast<const char*>(data), size);
  out.append(reinterpret_cast<const char*>(&size), 4);
}

inline void ints(std::string& out, std::initializer_list<int32_t> values) {
  frame(out, values.begin(), static_cast<uint32_t>(values.size() * 4));
}

inline void reals(std::string& out, std::initializer_list<double> values) {
  frame(out, values.begin(), static_cast<uint32_t>(values.size() * 8));
}

// The colour table the benchmark models use: pen i is (i, 2i, 3i) modulo 256.
inline void colourTable(std::string& out, int count) {
  ints(out, {count});
  for (int i = 1; i <= count; ++i) ints(out, {i, 2 * i % 256, 3 * i % 256});
}

// Writes the bytes to a file of this process in /tmp and gives its path.
inline std::string saveTemporary(const std::string& bytes, const std::string& stem) {
  const std::string name = "/tmp/" + stem + "-" + std::to_string(::getpid()) + ".y3b";
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return name;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return name;
}

}  // namespace benchy3b
