// The y3b reader: records framed as a 4-byte length, the data and the length
// again; integers 32-bit little-endian, reals 64-bit IEEE doubles. The length
// words are skipped, not checked; every count is checked against the bytes
// the file still holds before anything is read for it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"

#include "platform/reading_files.h"
#include "viewer/facet_reader.h"
#include "viewer/message_pool.h"
#include "viewer/model_readers.h"

namespace vz {
namespace {

constexpr std::size_t kTextureNameBytes = 256;

// The file read a block at a time, so a large model is never held whole.
class BlockFile {
 public:
  explicit BlockFile(const std::string& fileName) {
    const auto info = pl::fileInfo(fileName);
    if (!info || !info->isRegular) return;
    file_ = pl::openStreamForReading(fileName);
    size_ = info->size;
  }
  ~BlockFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  BlockFile(const BlockFile&) = delete;
  BlockFile& operator=(const BlockFile&) = delete;

  bool opened() const { return file_ != nullptr; }
  std::size_t size() const { return size_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return pos_ < size_ ? size_ - pos_ : 0; }
  void skip(std::size_t n) { pos_ += n; }
  // False when fewer than n bytes are left.
  bool take(void* out, std::size_t n) {
    if (remaining() < n) return false;
    char* to = static_cast<char*>(out);
    while (n > 0) {
      if (pos_ < blockStart_ || pos_ >= blockStart_ + blockLength_) {
        if (pos_ != blockStart_ + blockLength_ &&
            std::fseek(file_, static_cast<long>(pos_), SEEK_SET) != 0)
          return false;
        blockStart_ = pos_;
        blockLength_ = std::fread(block_.data(), 1, block_.size(), file_);
        if (blockLength_ == 0) return false;
      }
      const std::size_t part = std::min(n, blockStart_ + blockLength_ - pos_);
      std::memcpy(to, block_.data() + (pos_ - blockStart_), part);
      to += part;
      pos_ += part;
      n -= part;
    }
    return true;
  }

 private:
  std::FILE* file_ = nullptr;
  std::size_t size_ = 0;
  std::size_t pos_ = 0;
  std::vector<char> block_ = std::vector<char>(1 << 20);
  std::size_t blockStart_ = 0;
  std::size_t blockLength_ = 0;
};

class Y3bBody : public FacetReader {
 public:
  Y3bBody(const std::string& fileName, ModelAssembly& assembly)
      : FacetReader(assembly, "Y3B"), file_(fileName) {
    hasTextureMark_ = true;
    mixColourError_ = "Read texture mixed color value error!";
    texturedVertexError_ = "read vertices data error!";
    // A facet takes 92 bytes at the least (colour, transparency, options and
    // two vertices), a vertex 32.
    assembly.reserve(file_.size() / 92, file_.size() / 32);
  }
  bool opened() const { return file_.opened(); }
  bool read();

 private:
  std::size_t remaining() const { return file_.remaining(); }
  // The lengths before the record's data: 4 before the first, then the
  // previous record's trailing length and this one's leading length.
  void skipFraming() { file_.skip(file_.position() == 0 ? 4 : 8); }
  template <typename T>
  int values(T* out, int count, const char* reason) {
    skipFraming();
    // The file and the machine are both little-endian: the values are copied as they are.
    const std::size_t whole = sizeof(T) * static_cast<std::size_t>(count);
    if (file_.remaining() >= whole) return file_.take(out, whole) ? count : 0;
    for (int i = 0; i < count; ++i) {
      if (!file_.take(&out[i], sizeof(T))) {
        if (i == 0) throw RecordFailure(reason);
        return i;
      }
    }
    return count;
  }
  int numbers(int32_t* out, int count, const char* reason) override {
    return values(out, count, reason);
  }
  int numbers(double* out, int count, const char* reason) override {
    return values(out, count, reason);
  }
  bool fits(int64_t count, int numbers, int valueBytes) const override {
    return count <= static_cast<int64_t>(remaining()) / (8 + numbers * valueBytes);
  }
  int position() const override { return static_cast<int>(file_.position()); }
  void readTextureTable() override;

  BlockFile file_;
};

void Y3bBody::readTextureTable() {
  int32_t count = 0;
  record(&count, 1, "Read number of texture error!");
  if (count < 1) throw RecordFailure("number of texture in texture table < 1!");
  if (!fits(count, 1, kTextureNameBytes))
    throw RecordFailure("number of texture in texture table is more than the file holds!");
  for (int32_t i = 1; i <= count; ++i) {
    skipFraming();
    char name[kTextureNameBytes + 1] = {};  // byte 256 ends a name without NUL
    if (!file_.take(name, kTextureNameBytes)) throw RecordFailure("Read texture file name error!");
    assembly_.setTexture(i, name);
  }
}

bool Y3bBody::read() {
  const std::size_t endMark = file_.size() >= 4 ? file_.size() - 4 : 0;
  try {
    readColourTable();
  } catch (const RecordFailure& failure) {
    report(false, "color table", 0, failure.what());
    return false;
  }
  while (file_.position() < endMark) {
    ModelFace face;
    int before = position();
    try {
      ColourRecord kind;
      do {
        before = position();
        kind = readColourRecord(face);
        if (kind == ColourRecord::group && file_.position() >= endMark) return true;
      } while (kind == ColourRecord::group);
    } catch (const RecordFailure& failure) {
      report(false, "color", before, failure.what());
      return false;
    }
    if (file_.position() >= endMark) return true;  // the texture table, last in the file
    if (!readFacetBody(face)) return false;
    assembly_.addFace(std::move(face));
  }
  return true;
}

}  // namespace

bool CMY3BLoader::load(ModelData& model, const std::string& fileName) {
  return loadWithBody<Y3bBody>(*this, assembly_, model, fileName);
}

}  // namespace vz
