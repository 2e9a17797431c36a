// The block-cached reader: a drawing file read in blocks of 8192 bytes kept
// in 8 slots with least-recently-used replacement, so that the kit's seeks
// back and forth inside a file cost no system calls while a block is held.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwgio.h"

YV_ENGINE_RECORD(Block_Use_Record, Block_Use);

namespace {

constexpr int kReadFailed = 1;
constexpr int kNoBuffers = 2;

void stamp(Block_File& f) { dwgio_bstamp(&f); }

void freeSlots(Block_File& f) {
  for (Block_Slot& slot : f.slots) {
    std::free(slot.buffer);
    slot.buffer = nullptr;
  }
}

// The slot to fill: the first free one, else the least recently used, where
// negative stamps (a wrapped counter) count as 0 and the lower slot wins a tie.
int slotToFill(Block_File& f) {
  for (int i = 0; i < kBlockPoolSize; ++i)
    if (f.slots[i].position == -1) return i;
  for (Block_Slot& slot : f.slots)
    if (slot.stamp < 0) slot.stamp = 0;
  int chosen = 0;
  for (int i = 1; i < kBlockPoolSize; ++i)
    if (f.slots[i].stamp < f.slots[chosen].stamp) chosen = i;
  return chosen;
}

// Reads up to one block at the block start into buffer: the bytes read, or
// -1 when the descriptor fails.
long readBlock(Block_File& f, unsigned char* buffer) {
  if (f.physicalPosition != f.blockStart && ::lseek(f.fd, f.blockStart, SEEK_SET) < 0) return -1;
  long got = 0;
  while (got < kBlockSize) {
    const ssize_t n = ::read(f.fd, buffer + got, static_cast<std::size_t>(kBlockSize - got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    got += n;
  }
  return got;
}

// The end of the file as the current block: an empty block of no slot, on
// a buffer of a block's size that is never written (a seek into it stays
// inside it).
void endedBlock(Block_File& f) {
  static unsigned char nothing[kBlockSize];
  f.currentBuffer = -1;
  f.blockLength = 0;
  f.remaining = 0;
  f.endFlag = 1;
  f.bufferStart = f.readPointer = nothing;
}

// Makes the block at the block start current, from its slot or read anew.
void fillBlock(Block_File& f) {
  f.currentBuffer = -1;
  if (f.gaveUp) {
    endedBlock(f);
    return;
  }
  for (int i = 0; i < kBlockPoolSize; ++i) {
    Block_Slot& slot = f.slots[i];
    if (slot.position != f.blockStart) continue;
    f.currentBuffer = static_cast<std::int16_t>(i);
    f.blockLength = slot.length;
    f.remaining = slot.length;
    f.endFlag = slot.length == 0 ? 1 : 0;
    f.bufferStart = f.readPointer = slot.buffer;
    stamp(f);
    return;
  }
  const int i = slotToFill(f);
  Block_Slot& slot = f.slots[i];
  long got = readBlock(f, slot.buffer);
  // A failed read asks the user: yes repeats it; otherwise the import in
  // hand ends and the block counts as the end of the file.
  while (got < 0 && dwg_kit_io_error(kReadFailed) == 0) got = readBlock(f, slot.buffer);
  if (got < 0) {
    // The import in hand ended: the file reads as ended from here on, and
    // the user is not asked again.
    f.gaveUp = 1;
    f.physicalPosition = -1;  // where the descriptor stands is unknown
    endedBlock(f);
    return;
  }
  f.physicalPosition = static_cast<std::int32_t>(f.blockStart + got);
  slot.position = f.blockStart;
  slot.length = static_cast<std::uint16_t>(got);
  f.currentBuffer = static_cast<std::int16_t>(i);
  stamp(f);
  f.remaining = static_cast<std::int32_t>(got);
  f.blockLength = slot.length;
  f.endFlag = got == 0 ? 1 : 0;
  f.bufferStart = f.readPointer = slot.buffer;
}

// Moves on to the block after the current one.
void nextBlock(Block_File& f) {
  // Past the 32-bit range a file counts as ended.
  if (f.blockStart > std::numeric_limits<std::int32_t>::max() - f.blockLength) {
    f.remaining = 0;
    f.endFlag = 1;
    return;
  }
  f.blockStart += f.blockLength;
  fillBlock(f);
}

}  // namespace

void dwgio_bstamp(Block_File* file) {
  if (file->currentBuffer >= 0) file->slots[file->currentBuffer].stamp = Block_Use.counter;
  // The counter wraps from its largest value to its smallest: counted in
  // unsigned, so that no signed overflow happens.
  Block_Use.counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(Block_Use.counter) + 1u);
}

Block_File* dwgio_bopen(const char* name) {
  if (!name) return nullptr;
  Block_File* f = new (std::nothrow) Block_File();
  if (!f) return nullptr;
  f->fd = yv::openFileForReading(name);
  if (f->fd < 0) {
    delete f;
    return nullptr;
  }
  for (Block_Slot& slot : f->slots) {
    slot.buffer = static_cast<unsigned char*>(std::malloc(kBlockSize));
    if (slot.buffer) continue;
    freeSlots(*f);
    ::close(f->fd);
    delete f;
    dwg_kit_io_error(kNoBuffers);
    return nullptr;
  }
  dwgio_bseek(f, 0, 0);
  if (f->endFlag) {
    dwgio_bclose(f);
    return nullptr;
  }
  return f;
}

int dwgio_bclose(Block_File* file) {
  if (!file) return -1;
  const int result = ::close(file->fd);
  freeSlots(*file);
  delete file;
  return result;
}

int dwgio_bgetc(Block_File* file) {
  Block_File& f = *file;
  stamp(f);
  if (f.remaining <= 0) {
    nextBlock(f);
    if (f.endFlag || f.remaining <= 0) {
      f.endFlag = 1;
      return 0;
    }
  }
  --f.remaining;
  return *f.readPointer++;
}

int dwgio_bungetc(int byte, Block_File* file) {
  Block_File& f = *file;
  if (f.currentBuffer >= 0 && f.readPointer != f.bufferStart) {
    --f.readPointer;
    ++f.remaining;
  } else {
    // At the start of a block the byte before it lies in the block before:
    // the seek back counts it in remaining already.
    if (dwgio_btell(file) <= 0 || dwgio_bseek(file, -1, 1) != 0 || f.remaining <= 0) return 0;
  }
  *f.readPointer = static_cast<unsigned char>(byte);
  f.endFlag = 0;
  return 1;
}

std::size_t dwgio_bread(void* buffer, std::size_t size, std::size_t count, Block_File* file) {
  Block_File& f = *file;
  stamp(f);
  std::size_t bytes = size != 0 && count > std::numeric_limits<std::size_t>::max() / size
                          ? std::numeric_limits<std::size_t>::max()
                          : size * count;
  auto* out = static_cast<unsigned char*>(buffer);
  while (bytes > 0 && !f.endFlag) {
    if (f.remaining <= 0) {
      nextBlock(f);
      if (f.remaining <= 0) break;
    }
    const std::size_t n = bytes < static_cast<std::size_t>(f.remaining)
                              ? bytes
                              : static_cast<std::size_t>(f.remaining);
    std::memcpy(out, f.readPointer, n);
    out += n;
    f.readPointer += n;
    f.remaining -= static_cast<std::int32_t>(n);
    bytes -= n;
  }
  return count;
}

int dwgio_bseek(Block_File* file, long offset, int origin) {
  Block_File& f = *file;
  long long position = offset;
  if (origin == 1) position += dwgio_btell(file);
  // A position the 32-bit record cannot hold (or before the file) is refused:
  // the block start must stay a valid offset.
  if (position < 0 || position > std::numeric_limits<std::int32_t>::max() - kBlockSize) return -1;
  f.endFlag = 0;
  const auto at = static_cast<std::int32_t>(position);
  if (f.currentBuffer < 0 || at < f.blockStart || at >= f.blockStart + f.blockLength) {
    f.blockStart = at & kBlockMask;
    fillBlock(f);
  }
  const std::int32_t into = at - f.blockStart;
  f.readPointer = f.bufferStart + into;
  f.remaining = f.blockLength - into;
  return 0;
}

long dwgio_btell(const Block_File* file) {
  return static_cast<long>(file->blockStart) + (file->readPointer - file->bufferStart);
}

int dwgio_beof(const Block_File* file) { return file->endFlag; }
