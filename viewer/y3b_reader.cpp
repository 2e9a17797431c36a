// The y3b reader: records framed as a 4-byte length, the data and the length
// again; integers 32-bit little-endian, reals 64-bit IEEE doubles. The length
// words are skipped, not checked; every count is checked against the bytes
// the file still holds before anything is read for it.
#include <cstring>

#include "viewer/facet_reader.h"
#include "viewer/message_pool.h"
#include "viewer/model_readers.h"

namespace vz {
namespace {

constexpr std::size_t kTextureNameBytes = 256;

class Y3bBody : public FacetReader {
 public:
  Y3bBody(const std::string& bytes, ModelAssembly& assembly)
      : FacetReader(assembly, "Y3B"), bytes_(bytes) {
    hasTextureMark_ = true;
    mixColourError_ = "Read texture mixed color value error!";
    texturedVertexError_ = "read vertices data error!";
  }
  bool read();

 private:
  std::size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }
  // The lengths before the record's data: 4 before the first, then the
  // previous record's trailing length and this one's leading length.
  void skipFraming() { pos_ += pos_ == 0 ? 4 : 8; }
  bool take(void* out, std::size_t n) {
    if (remaining() < n) return false;
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
    return true;
  }
  template <typename T>
  int values(T* out, int count, const char* reason) {
    skipFraming();
    for (int i = 0; i < count; ++i) {
      unsigned char raw[sizeof(T)];
      if (!take(raw, sizeof raw)) {
        if (i == 0) throw RecordFailure(reason);
        return i;
      }
      std::memcpy(&out[i], raw, sizeof raw);  // the file and the machine are little-endian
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
  int position() const override { return static_cast<int>(pos_); }
  void readTextureTable() override;

  const std::string& bytes_;
  std::size_t pos_ = 0;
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
    if (!take(name, kTextureNameBytes)) throw RecordFailure("Read texture file name error!");
    assembly_.setTexture(i, name);
  }
}

bool Y3bBody::read() {
  const std::size_t endMark = bytes_.size() >= 4 ? bytes_.size() - 4 : 0;
  try {
    readColourTable();
  } catch (const RecordFailure& failure) {
    report(false, "color table", 0, failure.what());
    return false;
  }
  while (pos_ < endMark) {
    ModelFace face;
    int before = position();
    try {
      ColourRecord kind;
      do {
        before = position();
        kind = readColourRecord(face);
        if (kind == ColourRecord::group && pos_ >= endMark) return true;
      } while (kind == ColourRecord::group);
    } catch (const RecordFailure& failure) {
      report(false, "color", before, failure.what());
      return false;
    }
    if (pos_ >= endMark) return true;  // the texture table, last in the file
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
