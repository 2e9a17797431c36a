#include "base/word_records.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/memory.h"
#include "base/safe_replace.h"
#include "base/units.h"
#include "base/write_faults.h"
#include "platform/reading_files.h"

namespace {

constexpr char kMagic[4] = {'Y', 'V', 'S', 'Q'};
constexpr int kMaxFields = 4;

struct HandleSlot {
  std::FILE* file = nullptr;
  std::string name;
  // A file opened for writing is written as a private copy beside its target
  // and takes the target's place only when it is closed complete.
  std::string temp, target;
  int writeError = 0;  // the first failed write's errno
};

struct HandleTable {
  std::array<HandleSlot, kWordRecordHandles + 1> slots;  // slot 0 unused
  std::vector<int> freeStack;                            // top is back()
  HandleTable() {
    for (int h = kWordRecordHandles; h >= 1; --h) freeStack.push_back(h);
  }
};

HandleTable& table() {
  static HandleTable t;
  return t;
}

HandleSlot* openSlot(int handle) {
  if (handle < 1 || handle > kWordRecordHandles) return nullptr;
  HandleSlot& s = table().slots[handle];
  return s.file ? &s : nullptr;
}

void reverseWords(unsigned char* bytes, int count) {
  for (int i = 0; i + 4 <= count; i += 4) {
    std::swap(bytes[i], bytes[i + 3]);
    std::swap(bytes[i + 1], bytes[i + 2]);
  }
}

}  // namespace

void swapBytes4(void* buffer, int byteCount) {
  if (buffer && byteCount > 0) reverseWords(static_cast<unsigned char*>(buffer), byteCount);
}

int swapBytes2(void* buffer, int byteCount) {
  if (!buffer || byteCount < 2) return 0;
  auto* b = static_cast<unsigned char*>(buffer);
  const int units = byteCount / 2;
  for (int i = 0; i < units; ++i) std::swap(b[2 * i], b[2 * i + 1]);
  return units;
}

void sqOpen(std::string_view name, int length, int mode, int& handle, int& status) {
  HandleTable& t = table();
  status = 1;
  if (t.freeStack.empty()) {
    handle = 0;
    return;
  }
  handle = t.freeStack.back();
  HandleSlot& slot = t.slots[handle];
  const std::size_t n = length < 0 ? 0 : std::min<std::size_t>(length, name.size());
  slot.name = std::string(yv::usedFileName(name.substr(0, n)));
  const std::string path = yv::hostFileName(slot.name);

  if (mode == kWordRecordRead) {
    std::FILE* f = path.empty() ? nullptr : pl::openStreamForReading(path);
    if (!f) return;
    char magic[4];
    const std::size_t got = std::fread(magic, 1, 4, f);
    if (got < 4) {
      if (std::feof(f)) {
        // Shorter than the magic: the handle is taken and reads report the end.
        slot.file = f;
        t.freeStack.pop_back();
        status = -1;
      } else {
        std::fclose(f);
      }
      return;
    }
    if (std::memcmp(magic, kMagic, 4) != 0) {
      std::fclose(f);
      status = 2;
      return;
    }
    slot.file = f;
    t.freeStack.pop_back();
    status = 0;
    return;
  }
  if (mode == kWordRecordWrite) {
    if (path.empty()) return;
    const std::string target = yv::replaceTargetOf(path);
    const std::string temp = yv::makeSiblingTemp(target);
    std::FILE* f = temp.empty() ? nullptr : std::fopen(temp.c_str(), "wb");
    if (!f || yv::writePointFault() != 0 || std::fwrite(kMagic, 1, 4, f) != 4) {
      if (f) std::fclose(f);
      yv::discardTemp(temp);
      return;
    }
    slot.file = f;
    slot.temp = temp;
    slot.target = target;
    slot.writeError = 0;
    t.freeStack.pop_back();
    status = 0;
  }
}

void sqWriteRecord(int handle, int& status, int n, const void* field1, int bytes1,
                   const void* field2, int bytes2, const void* field3, int bytes3,
                   const void* field4, int bytes4) {
  status = 1;
  HandleSlot* s = openSlot(handle);
  if (!s || n < 1 || n > kMaxFields) return;
  const void* fields[kMaxFields] = {field1, field2, field3, field4};
  const int sizes[kMaxFields] = {bytes1, bytes2, bytes3, bytes4};
  std::vector<unsigned char> scratch;
  for (int i = 0; i < n; ++i) {
    if (sizes[i] < 0 || (sizes[i] > 0 && !fields[i])) return;
    // A length that is not whole words is the caller's slip: the error box;
    // on Retry the whole words are reversed, the trailing bytes written as
    // they are.
    if (sizes[i] % 4 != 0) scErrorBox();
    scratch.assign(static_cast<const unsigned char*>(fields[i]),
                   static_cast<const unsigned char*>(fields[i]) + sizes[i]);
    reverseWords(scratch.data(), sizes[i]);
    if (s->writeError == 0) s->writeError = yv::writePointFault();
    if (s->writeError != 0) return;
    if (std::fwrite(scratch.data(), 1, scratch.size(), s->file) != scratch.size()) {
      s->writeError = errno != 0 ? errno : EIO;
      return;
    }
  }
  status = 0;
}

void sqReadRecord(int handle, int& status, int n, void* field1, int bytes1, void* field2,
                  int bytes2, void* field3, int bytes3, void* field4, int bytes4) {
  status = 1;
  HandleSlot* s = openSlot(handle);
  if (!s || n < 1 || n > kMaxFields) return;
  void* fields[kMaxFields] = {field1, field2, field3, field4};
  const int sizes[kMaxFields] = {bytes1, bytes2, bytes3, bytes4};
  for (int i = 0; i < n; ++i) {
    if (sizes[i] < 0 || (sizes[i] > 0 && !fields[i])) return;
    const std::size_t want = static_cast<std::size_t>(sizes[i]);
    if (std::fread(fields[i], 1, want, s->file) != want) {
      status = std::feof(s->file) ? -1 : 1;
      return;
    }
    if (sizes[i] % 4 != 0) scErrorBox();
    reverseWords(static_cast<unsigned char*>(fields[i]), sizes[i]);
  }
  status = 0;
}

void sqClose(int handle, int deleteFlag) {
  HandleSlot* s = openSlot(handle);
  if (!s) return;
  int error = s->writeError;
  if (!s->temp.empty() && deleteFlag == 0 && error == 0) {
    error = yv::writePointFault();
    if (error == 0 && std::fflush(s->file) != 0) error = errno != 0 ? errno : EIO;
  }
  if (std::fclose(s->file) != 0 && error == 0 && !s->temp.empty()) error = errno;
  s->file = nullptr;
  if (!s->temp.empty()) {
    // A failed file never replaces the old one; the failure's status is
    // left for the caller of the close.
    if (deleteFlag != 0 || error != 0)
      yv::discardTemp(s->temp);
    else
      error = yv::commitReplace(s->temp, s->target);
    if (error != 0) Unit_Io_Status = error;
    s->temp.clear();
    s->target.clear();
  }
  if (deleteFlag != 0) std::remove(yv::hostFileName(s->name).c_str());
  table().freeStack.push_back(handle);
}

// Every word-record file closed and kept as a close by its caller keeps it,
// the handles free in their first order again.
YV_ENGINE_RELEASE_HOOK([] {
  for (int h = 1; h <= kWordRecordHandles; ++h) sqClose(h, 0);
  table() = HandleTable{};
});

void sqRewind(int handle) {
  HandleSlot* s = openSlot(handle);
  if (!s) return;
  std::fflush(s->file);
  std::clearerr(s->file);
  std::fseek(s->file, sizeof kMagic, SEEK_SET);
}

namespace yv {

std::string wordRecordFileName(int handle) {
  if (handle < 1 || handle > kWordRecordHandles) return {};
  return table().slots[handle].name;
}

bool wordRecordHandleOpen(int handle) { return openSlot(handle) != nullptr; }

}  // namespace yv
