// The kit's streams: the standard buffered streams, each with a buffer of
// 8192 bytes, and files to be read opened without blocking.
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "base/file_reading.h"
#include "exchange/dwgio.h"

namespace {

constexpr std::size_t kStreamBuffer = 8192;

bool readingOnly(const char* mode) { return mode[0] == 'r' && std::strchr(mode, '+') == nullptr; }

}  // namespace

std::FILE* dwgio_fopen(const char* name, const char* mode) {
  if (!name || !mode) return nullptr;
  std::FILE* stream =
      readingOnly(mode) ? yv::openFileStreamForReading(name) : std::fopen(name, mode);
  if (!stream) return nullptr;
  if (std::setvbuf(stream, nullptr, _IOFBF, kStreamBuffer) != 0) {
    std::fclose(stream);
    return nullptr;
  }
  return stream;
}

int dwgio_fclose(std::FILE* stream) { return stream ? std::fclose(stream) : EOF; }

int dwgio_fputs(const char* text, std::FILE* stream) { return std::fputs(text, stream); }

std::size_t dwgio_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream) {
  return std::fread(buffer, size, count, stream);
}

std::size_t dwgio_fwrite(const void* buffer, std::size_t size, std::size_t count,
                         std::FILE* stream) {
  return std::fwrite(buffer, size, count, stream);
}

int dwgio_fseek(std::FILE* stream, long offset, int origin) {
  return std::fseek(stream, offset, origin);
}

long dwgio_ftell(std::FILE* stream) { return std::ftell(stream); }

long dwgio_filelength(std::FILE* stream) {
  // The end's position, the stream put back where it stood: what is still
  // in the buffer of a stream being written counts too (the seek writes it).
  const long at = std::ftell(stream);
  if (at < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  const long length = std::ftell(stream);
  if (std::fseek(stream, at, SEEK_SET) != 0) return -1;
  return length;
}

int dwgio_access(const char* name, int mode) { return ::access(name, mode); }

double dwgio_atof(const char* text) { return text ? std::atof(text) : 0.0; }
