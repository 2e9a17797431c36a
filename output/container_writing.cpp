// Writing a picture into a slot of a picture container: the slot's old
// chain of blocks is used again as far as it goes, further blocks are added
// at the end of the file.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/file_reading.h"
#include "base/host_path.h"
#include "output/container_chains.h"
#include "output/image_writing.h"

namespace {

namespace ct = yv::containers;

// The picture being written: its slot and first block, and the blocks it
// has taken, so that an old chain that comes back on itself is noticed
// before a block is written twice.
struct Chain_Writing {
  int slot = -1;
  std::int32_t first = 0;
  std::vector<bool> taken;
};
Chain_Writing Writing;
void resetWriting() { Writing = Chain_Writing{}; }
YV_ENGINE_RESET_HOOK(resetWriting);

bool putWord(std::FILE* file, std::int64_t at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16),
                                  static_cast<unsigned char>(v >> 24)};
  return std::fseek(file, at, SEEK_SET) == 0 && std::fwrite(bytes, 1, 4, file) == 4;
}

// A word beyond the end of the file reads as 0 (a file of no blocks yet).
std::int32_t getWord(std::FILE* file, std::int64_t at) {
  unsigned char bytes[4] = {};
  if (std::fseek(file, at, SEEK_SET) != 0 || std::fread(bytes, 1, 4, file) != 4) return 0;
  return static_cast<std::int32_t>(std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 |
                                   std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24);
}

void fail() { Picture_Container.failed = 1; }

// Quiet writers (animation frames) count the message instead.
void showDamage(void (*show)(int)) {
  if (Image_Writer.quietErrors >= 1) {
    ++Image_Writer.quietErrors;
    return;
  }
  show(Writing.slot);
}

// A block of an old chain that may be written again: one the file holds
// that this picture has not taken yet. Anything else ends the reuse (with
// a message: the file is damaged) and the picture grows at the end.
std::int32_t reusable(std::int64_t block) {
  if (block == 0) return 0;
  if (block < 1 || block > Picture_Container.highest) {
    showDamage(ct::showChainLeavesFile);
    return 0;
  }
  if (Writing.taken[static_cast<std::size_t>(block)]) {
    showDamage(ct::showChainLoops);
    return 0;
  }
  return static_cast<std::int32_t>(block);
}

// The last block the file holds, a partial one included. The highest
// block word is checked against it: a word beyond the end would leave a
// hole up to its block, one short of the end would hand out blocks that
// may still hold a picture.
std::int32_t lastBlockOf(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return 0;
  const long bytes = std::ftell(file);
  if (bytes <= 0) return 0;
  return static_cast<std::int32_t>(
      std::min<long>((bytes - 1) / kContainerBlockBytes, INT32_MAX / kContainerBlockBytes));
}

}  // namespace

std::FILE* imgContainerOpenWrite(const char* name, int slot) {
  if (name == nullptr || !ct::slotInRange(slot)) return nullptr;
  // A folder, a FIFO or a device is never opened (one would block).
  if (yv::specialFileCheck(name) != 0) return nullptr;
  const std::string path = yv::hostFileName(name);
  std::FILE* file = std::fopen(path.c_str(), "rb+");
  if (file == nullptr && errno == ENOENT) {
    file = std::fopen(path.c_str(), "wb+x");
    const char zeros[kContainerBlockBytes] = {};
    if (file != nullptr && std::fwrite(zeros, 1, sizeof zeros, file) != sizeof zeros) {
      std::fclose(file);
      std::remove(path.c_str());
      file = nullptr;
    }
  }
  if (file == nullptr) return nullptr;
  imgContainerStartSlot(file, slot);
  Picture_Container.writing = 1;
  return file;
}

void imgContainerStartSlot(std::FILE* file, int slot) {
  Picture_Container_State& c = Picture_Container;
  c.current = 0;
  c.reuse = 0;
  c.failed = 0;
  Writing = Chain_Writing{};
  Writing.slot = slot;
  if (!ct::slotInRange(slot)) {
    fail();
    return;
  }
  c.highest = lastBlockOf(file);
  Writing.taken.assign(static_cast<std::size_t>(c.highest) + 1, false);
  // 0: never used, a new chain; n or -n: the chain from block n is used again.
  const std::int64_t word = getWord(file, 4LL * slot);
  c.reuse = reusable(word < 0 ? -word : word);
  // Until the picture is written whole its slot says it holds none (a
  // chain from the block that may be reused).
  const std::int64_t first = c.reuse != 0 ? c.reuse : std::int64_t{c.highest} + 1;
  if (!putWord(file, 4LL * slot, static_cast<std::int32_t>(-first))) fail();
  imgContainerNextBlock(file);
  Writing.first = c.current;
}

void imgContainerNextBlock(std::FILE* file) {
  Picture_Container_State& c = Picture_Container;
  if (std::fflush(file) != 0) fail();  // a full disk shows here first
  if (c.reuse == 0 && c.highest >= INT32_MAX / kContainerBlockBytes) {
    fail();  // the file would pass the largest offset a block word can give
    return;
  }
  const std::int32_t block = c.reuse != 0 ? c.reuse : ++c.highest;
  if (static_cast<std::size_t>(block) >= Writing.taken.size())
    Writing.taken.resize(static_cast<std::size_t>(block) + 1, false);
  Writing.taken[static_cast<std::size_t>(block)] = true;
  if (c.current != 0 && !putWord(file, ct::blockStart(c.current) + ct::kLinkAt, block)) fail();
  c.reuse = block < c.highest ? reusable(getWord(file, ct::blockStart(block) + ct::kLinkAt)) : 0;
  c.current = block;
  c.position = ct::blockStart(block);
  if (std::fseek(file, c.position, SEEK_SET) != 0) fail();
}

std::size_t imgContainerWrite(const void* data, std::size_t size, std::size_t count,
                              std::FILE* file) {
  const std::size_t total = size * count;
  if (Picture_Container.writing == 0) return std::fwrite(data, 1, total, file);
  Picture_Container_State& c = Picture_Container;
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t done = 0;
  while (done < total && c.failed == 0) {
    if (c.current == 0 || c.position >= ct::blockStart(c.current) + kContainerDataBytes)
      imgContainerNextBlock(file);
    if (c.failed != 0) break;
    const std::size_t room =
        static_cast<std::size_t>(ct::blockStart(c.current) + kContainerDataBytes - c.position);
    const std::size_t n = std::min(room, total - done);
    const std::size_t put = std::fwrite(bytes + done, 1, n, file);
    c.position += static_cast<std::int64_t>(put);
    done += put;
    if (put != n) fail();
  }
  return done;
}

void imgContainerClose(std::FILE* file) {
  Picture_Container_State& c = Picture_Container;
  if (c.writing == 0) return;
  c.writing = 0;
  const std::int32_t last = c.current;
  c.current = 0;
  c.reuse = 0;
  if (Writing.first == 0) {
    fail();  // no slot was started: block 0 is left as it is
    return;
  }
  if (c.failed == 0) {
    // Zeros to the end of the last block, its link word 0 among them.
    const std::int64_t end = ct::blockStart(std::int64_t{last} + 1);
    const std::vector<char> zeros(static_cast<std::size_t>(end - c.position), 0);
    if (std::fseek(file, c.position, SEEK_SET) != 0 ||
        std::fwrite(zeros.data(), 1, zeros.size(), file) != zeros.size())
      fail();
    c.position = end;
  }
  if (!putWord(file, ct::kLinkAt, c.highest) || std::ferror(file) != 0) fail();
  // The slot names the picture once every byte of it is in the file; after
  // a failure its word keeps saying that it holds none.
  if (c.failed == 0 && std::fflush(file) == 0 && putWord(file, 4LL * Writing.slot, Writing.first) &&
      std::fflush(file) == 0)
    return;
  fail();
}
