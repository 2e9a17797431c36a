#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include "exchange/import_text_styles.h"

// The full name of a TrueType file from its name table. Every offset and
// length the file gives is checked against the file's size, so that a
// damaged or cut file gives no name rather than a read past its end.
namespace {

constexpr std::uint32_t kNameTag = 0x6e616d65;  // "name"
constexpr int kMostTables = 40;
constexpr std::uint16_t kMacintosh = 1, kFullName = 4;
constexpr std::size_t kDirectoryStart = 12, kTableEntry = 16, kNameHeader = 6, kNameRecord = 12;

class Font_File {
 public:
  explicit Font_File(const std::string& path) : in_(path, std::ios::binary) {
    if (!in_) return;
    in_.seekg(0, std::ios::end);
    const std::streamoff end = in_.tellg();
    size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
  }
  std::uint64_t size() const { return size_; }
  // count bytes at offset, none when they lie past the end.
  std::optional<std::vector<unsigned char>> bytes(std::uint64_t offset, std::uint64_t count) {
    if (!in_ || offset > size_ || count > size_ - offset) return std::nullopt;
    std::vector<unsigned char> out(static_cast<std::size_t>(count));
    in_.seekg(static_cast<std::streamoff>(offset));
    if (count > 0 &&
        !in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count)))
      return std::nullopt;
    return out;
  }

 private:
  std::ifstream in_;
  std::uint64_t size_ = 0;
};

std::uint32_t big16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at] << 8 | b[at + 1]);
}
std::uint32_t big32(const std::vector<unsigned char>& b, std::size_t at) {
  return big16(b, at) << 16 | big16(b, at + 2);
}

// The name table's offset and length, none when the directory lacks it or
// is damaged.
std::optional<std::pair<std::uint64_t, std::uint64_t>> nameTable(Font_File& file) {
  const auto head = file.bytes(0, kDirectoryStart);
  if (!head) return std::nullopt;
  const std::uint32_t tables = std::min<std::uint32_t>(big16(*head, 4), kMostTables);
  const auto directory = file.bytes(kDirectoryStart, tables * kTableEntry);
  if (!directory) return std::nullopt;
  for (std::uint32_t i = 0; i < tables; ++i) {
    const std::size_t at = i * kTableEntry;
    if (big32(*directory, at) != kNameTag) continue;
    const std::uint64_t offset = big32(*directory, at + 8), length = big32(*directory, at + 12);
    if (offset > file.size() || length > file.size() - offset) return std::nullopt;
    return std::make_pair(offset, length);
  }
  return std::nullopt;
}

}  // namespace

std::string yv::truetypeFullName(const std::string& path) {
  Font_File file(path);
  const auto where = nameTable(file);
  if (!where) return "";
  const auto table = file.bytes(where->first, where->second);
  if (!table || table->size() < kNameHeader) return "";
  const std::uint64_t count = big16(*table, 2), strings = big16(*table, 4);
  if (kNameHeader + count * kNameRecord > table->size() || strings > table->size()) return "";
  std::string name;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(kNameHeader + i * kNameRecord);
    if (big16(*table, at) != kMacintosh || big16(*table, at + 6) != kFullName) continue;
    const std::uint64_t length = big16(*table, at + 8), offset = strings + big16(*table, at + 10);
    if (offset > table->size() || length > table->size() - offset) return "";
    name.assign(table->begin() + static_cast<std::ptrdiff_t>(offset),
                table->begin() + static_cast<std::ptrdiff_t>(offset + length));
  }
  return name;
}
