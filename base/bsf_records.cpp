#include "base/bsf_records.h"

#include <cstring>
#include <vector>

#include "base/text_functions.h"
#include "base/tracing.h"

namespace {

std::int16_t fromBig16(const unsigned char* b) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((b[0] << 8) | b[1]));
}

std::uint64_t fromBig(const unsigned char* b, int n) {
  std::uint64_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[i];
  return v;
}

void toBig(std::uint64_t v, unsigned char* b, int n) {
  for (int i = n - 1; i >= 0; --i) {
    b[i] = static_cast<unsigned char>(v & 0xFFu);
    v >>= 8;
  }
}

// Reads and drops n value bytes so the stream stands at the next record.
void skipValue(int stream, int n) {
  unsigned char scratch[256];
  while (n > 0) {
    const int chunk = n < 256 ? n : 256;
    const int got = scReadBytes(stream, scratch, chunk);
    if (got <= 0) return;
    n -= got;
  }
}

// Head of a record of the expected kind and size, then the value bytes.
int readTyped(int stream, std::int16_t kind, int size, unsigned char* value) {
  std::int16_t code = 0, length = 0;
  if (bsfRdCode(stream, code, length) < 0) return kBsfHeadFailed;
  if (code != kind || length != size) {
    skipValue(stream, length);
    return kBsfWrongKind;
  }
  return scReadBytes(stream, value, size);
}

int writeTyped(int stream, std::int16_t kind, const unsigned char* value, int size) {
  bsfWrHead(stream, kind, static_cast<std::int16_t>(size));
  return scWriteBytes(stream, value, size);
}

}  // namespace

int bsfRdCode(int stream, std::int16_t& code, std::int16_t& length) {
  unsigned char b[2];
  if (scReadBytes(stream, b, 2) != 2) return -1;
  code = fromBig16(b);
  if (scReadBytes(stream, b, 2) != 2) {
    trcPrintf("bsfRdCode> EOF after obj.");
    return -1;
  }
  length = fromBig16(b);
  return (code != 0 && length != 0) ? 1 : 0;
}

int bsfRdShort(int stream, std::int16_t& value) {
  unsigned char b[2];
  const int n = readTyped(stream, BSF_SHORT, 2, b);
  if (n == 2) value = fromBig16(b);
  return n;
}

int bsfRdLong(int stream, std::int32_t& value) {
  unsigned char b[4];
  const int n = readTyped(stream, BSF_LONG, 4, b);
  if (n == 4) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(fromBig(b, 4)));
  return n;
}

int bsfRdDouble(int stream, double& value) {
  unsigned char b[8];
  const int n = readTyped(stream, BSF_DOUBLE, 8, b);
  if (n == 8) {
    const std::uint64_t bits = fromBig(b, 8);
    std::memcpy(&value, &bits, 8);
  }
  return n;
}

int bsfRdBytes(int stream, void* buffer, int capacity) {
  std::int16_t code = 0, length = 0;
  if (bsfRdCode(stream, code, length) < 0) return kBsfHeadFailed;
  if (length <= 0) return 0;
  if (buffer == nullptr || length > capacity) {
    skipValue(stream, length);
    return kBsfTooLong;
  }
  return scReadBytes(stream, buffer, length);
}

int bsfWrHead(int stream, std::int16_t code, std::int16_t length) {
  unsigned char b[4];
  toBig(static_cast<std::uint16_t>(code), b, 2);
  toBig(static_cast<std::uint16_t>(length), b + 2, 2);
  return scWriteBytes(stream, b, 4);
}

int bsfWrShort(int stream, std::int16_t value) {
  unsigned char b[2];
  toBig(static_cast<std::uint16_t>(value), b, 2);
  return writeTyped(stream, BSF_SHORT, b, 2);
}

int bsfWrLong(int stream, std::int32_t value) {
  unsigned char b[4];
  toBig(static_cast<std::uint32_t>(value), b, 4);
  return writeTyped(stream, BSF_LONG, b, 4);
}

int bsfWrDouble(int stream, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, 8);
  unsigned char b[8];
  toBig(bits, b, 8);
  return writeTyped(stream, BSF_DOUBLE, b, 8);
}

int bsfWrChar(int stream, unsigned char value) { return writeTyped(stream, BSF_CHAR, &value, 1); }

void bsfSwap2(void* bytes) { bsfSwapN(bytes, 2); }
void bsfSwap4(void* bytes) { bsfSwapN(bytes, 4); }
void bsfSwap8(void* bytes) { bsfSwapN(bytes, 8); }

void bsfSwapN(void* bytes, int n) {
  if (bytes == nullptr || n < 2) return;
  auto* b = static_cast<unsigned char*>(bytes);
  for (int i = 0, j = n - 1; i < j; ++i, --j) {
    const unsigned char t = b[i];
    b[i] = b[j];
    b[j] = t;
  }
}
