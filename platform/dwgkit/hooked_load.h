#pragma once
// Reading a drawing file through the program's file and memory hooks: the
// whole file into one buffer taken from the memory hooks, an ASCII DXF
// through the stream hooks, a binary DXF through the block-cached reader.
#include <cstddef>

#include "platform/dwgkit/dwgkit.h"

namespace pl::dwgkit {

// The file's bytes in a buffer of the memory hooks, given back to them when
// this goes.
class HookedBuffer {
 public:
  explicit HookedBuffer(const adFileHooks& hooks) : hooks_(hooks) {}
  ~HookedBuffer();
  HookedBuffer(const HookedBuffer&) = delete;
  HookedBuffer& operator=(const HookedBuffer&) = delete;

  bool take(std::size_t size);
  char* data() const { return data_; }
  std::size_t size() const { return size_; }
  void shrink(std::size_t size) { size_ = size < size_ ? size : size_; }

 private:
  const adFileHooks& hooks_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
};

// True when every hook the load calls is there.
bool hooksCanLoad(const adFileHooks& hooks);
// Reads the file at path into out; false with the kit's error set (the file
// cannot be opened or read, it is larger than largest, no memory).
bool readThroughHooks(const adFileHooks& hooks, const char* path, std::size_t largest,
                      HookedBuffer& out);

}  // namespace pl::dwgkit
