#include "base/string_objects.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "base/bsf_records.h"
#include "base/memory.h"
#include "base/text_functions.h"
#include "base/tracing.h"

namespace {
yv::StringCounts counts;
}

namespace yv {
StringCounts stringCounts() { return counts; }
}  // namespace yv

char* strAlloc(int n) {
  if (n < 1) {
    ctracePrintf("strAlloc> wrong size value.");
    return nullptr;
  }
  char* block = static_cast<char*>(scMalloc(static_cast<long>(n) + 1));
  ++counts.made;
  counts.bytesMade += n + 1;
  return block;
}

char* strDup(const char* text) {
  if (text == nullptr) return nullptr;
  const int n = static_cast<int>(std::strlen(text));
  char* copy = strAlloc(n);
  if (copy != nullptr) std::memcpy(copy, text, static_cast<std::size_t>(n) + 1);
  return copy;
}

void strFree(char* text) {
  if (text == nullptr) {
    ctracePrintf("strFree> null str on entry.");
    return;
  }
  const long size = static_cast<long>(std::strlen(text)) + 1;
  ++counts.freed;
  counts.bytesFreed += static_cast<std::int32_t>(size);
  scFree(text, size);
}

char* strBlkIn(int stream, int n) {
  if (n < 1) {
    ctracePrintf(n == -2 ? "strBlkIn> obj missing for BSF_TEXT." : "strBlkIn> unknown key.");
    return nullptr;
  }
  char* text = strAlloc(n);
  const int got = scReadBytes(stream, text, n);
  text[got > 0 ? got : 0] = '\0';
  // A text cut short by the end of the stream keeps its block of n + 1 bytes;
  // freeing measures the shorter text, so the counts stay what was read.
  return text;
}

int strBlkOut(int stream, int n, const char* text) {
  if (n > 0) {
    scWriteBytes(stream, text, n);
    return 0;
  }
  if (n == -2) {
    ctracePrintf("strBlkOut> obj missing for BSF_TEXT.");
    return 1;
  }
  ctracePrintf("strBlkOut> unknown key.");
  return 2;
}

char* strObjIn(int stream) {
  std::int16_t code = 0, length = 0;
  if (bsfRdCode(stream, code, length) != 1) return nullptr;
  if (code != BSF_TEXT) {
    ctracePrintf("strObjIn> unknown obj.");
    char scratch[256];
    for (int left = length; left > 0;) {
      const int got = scReadBytes(stream, scratch, left < 256 ? left : 256);
      if (got <= 0) break;
      left -= got;
    }
    return nullptr;
  }
  return strBlkIn(stream, length);
}

int strObjOut(int stream, const char* text) {
  const int n = scStrLen(text);
  bsfWrHead(stream, BSF_TEXT, static_cast<std::int16_t>(n));
  if (n != 0) scWriteBytes(stream, text, n);
  return 0;
}

void strReport(std::FILE* stream) {
  if (stream == nullptr) return;
  std::fprintf(stream, "str> _NMalloc(%d)-_NFree(%d)=(%d)\n", counts.made, counts.freed,
               counts.made - counts.freed);
  std::fprintf(stream, "str> _MallocSize(%d)-_FreeSize(%d)=(%d)\n", counts.bytesMade,
               counts.bytesFreed, counts.bytesMade - counts.bytesFreed);
}

bool strHasAlnum(const char* text) {
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    if (std::isalnum(static_cast<unsigned char>(*p))) return true;
  }
  return false;
}

bool strIsNumeric(const char* text) {
  for (const char* p = text; p != nullptr && *p != '\0'; ++p) {
    const char c = *p;
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ' && c != '\t' && c != '.' &&
        c != '-') {
      return false;
    }
  }
  return true;
}

void strReplaceChar(char* text, char a, char b) {
  for (char* p = text; p != nullptr && *p != '\0'; ++p) {
    if (*p == a) *p = b;
  }
}

void strRemoveBlanks(char* text) {
  if (text == nullptr) return;
  char* out = text;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p != ' ' && *p != '\t' && *p != '\n') *out++ = *p;
  }
  *out = '\0';
}

int strCmpI(const char* a, const char* b) {
  if (a == b) return 0;
  if (a == nullptr) return -1;
  if (b == nullptr) return 1;
  return ::strcasecmp(a, b);
}
