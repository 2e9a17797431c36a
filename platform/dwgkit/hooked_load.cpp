#include "platform/dwgkit/hooked_load.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/dwgkit/errors.h"

namespace pl::dwgkit {
namespace {

// The first bytes of a binary DXF file.
constexpr std::string_view kBinarySentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};

bool fail(int number, const char* path) {
  setError(number, std::string(path) + ": " + adErrorText(number));
  return false;
}

// The binary file through the block-cached reader: it is read in whole
// blocks, as the reader caches them.
bool readBlocks(const adFileHooks& hooks, const char* path, HookedBuffer& out) {
  adBlockFile* file = hooks.bopen(path);
  if (!file) return fail(AD_ERR_OPEN, path);
  hooks.bread(out.data(), 1, out.size(), file);
  // The reader gives the count asked for in every case: what it really
  // delivered is where it now stands (less when the file shrank or a read
  // failed and the user gave up).
  const long got = hooks.btell(file);
  hooks.bclose(file);
  out.shrink(got > 0 ? static_cast<std::size_t>(got) : 0);
  return true;
}

}  // namespace

HookedBuffer::~HookedBuffer() {
  if (data_) hooks_.free(data_);
}

bool HookedBuffer::take(std::size_t size) {
  data_ = static_cast<char*>(hooks_.malloc(size));
  size_ = data_ ? size : 0;
  return data_ != nullptr;
}

bool hooksCanLoad(const adFileHooks& h) {
  return h.fopen && h.fclose && h.fread && h.fseek && h.filelength && h.bopen && h.bclose &&
         h.bread && h.btell && h.malloc && h.free;
}

bool readThroughHooks(const adFileHooks& hooks, const char* path, std::size_t largest,
                      HookedBuffer& out) {
  std::FILE* stream = hooks.fopen(path, "rb");
  if (!stream) return fail(AD_ERR_OPEN, path);
  const long length = hooks.filelength(stream);
  if (length < 0) {
    hooks.fclose(stream);
    return fail(AD_ERR_OPEN, path);
  }
  if (static_cast<std::size_t>(length) > largest) {
    hooks.fclose(stream);
    return fail(AD_ERR_TOO_LARGE, path);
  }
  if (length == 0) {
    hooks.fclose(stream);
    return true;  // the parser reports the empty file
  }
  if (!out.take(static_cast<std::size_t>(length))) {
    hooks.fclose(stream);
    return fail(AD_ERR_TOO_LARGE, path);
  }
  char start[kBinarySentinel.size()] = {};
  const std::size_t head = hooks.fread(start, 1, sizeof start, stream);
  if (std::string_view(start, head) == kBinarySentinel) {
    hooks.fclose(stream);
    return readBlocks(hooks, path, out);
  }
  const bool rewound = hooks.fseek(stream, 0, SEEK_SET) == 0;
  const std::size_t got = rewound ? hooks.fread(out.data(), 1, out.size(), stream) : 0;
  const bool failed = !rewound || std::ferror(stream) != 0;
  hooks.fclose(stream);
  if (failed) return fail(AD_ERR_OPEN, path);
  out.shrink(got);
  return true;
}

}  // namespace pl::dwgkit
