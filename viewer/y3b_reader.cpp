// The y3b reader: records framed as a 4-byte length, the data and the length
// again; integers 32-bit little-endian, reals 64-bit IEEE doubles. The length
// words are skipped, not checked; every count is checked against the bytes
// the file still holds before anything is read for it.
#include <cstring>
#include <stdexcept>

#include "viewer/message_pool.h"
#include "viewer/model_readers.h"

namespace vz {
namespace {

constexpr int32_t kGroupMark = -999;
constexpr int32_t kTextureTableMark = -9999;
constexpr std::size_t kTextureNameBytes = 256;

// A failed record: the reason quoted in the chunk message.
struct RecordFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Y3bBody {
 public:
  Y3bBody(const std::string& bytes, ModelAssembly& assembly) : bytes_(bytes), assembly_(assembly) {}
  bool read();

 private:
  std::size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }
  // True when count records of the given bytes each (framing included) fit.
  bool fits(int64_t count, int64_t recordBytes) const {
    return count <= static_cast<int64_t>(remaining()) / recordBytes;
  }
  void skip(std::size_t n) { pos_ += n; }
  void take(void* out, std::size_t n, const char* reason) {
    if (remaining() < n) throw RecordFailure(reason);
    std::memcpy(out, bytes_.data() + pos_, n);
    pos_ += n;
  }
  int32_t integer(const char* reason) {
    unsigned char b[4];
    take(b, 4, reason);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 |
                                static_cast<uint32_t>(b[3]) << 24);
  }
  double real(const char* reason) {
    double value;
    take(&value, 8, reason);
    return value;
  }

  void readColourTable();
  // Bytes counted; negative for a group record.
  int64_t readColourRecord(ModelFace& face);
  void readGroupRecord();
  void readTextureTable();
  void readOptions();
  void readLoops(std::vector<IndexLoop>& loops);
  void readFaceNormal(ModelFace& face);
  void readVertices(IndexLoop& loop, bool textured);
  void readVertexNormals();

  // Formats and logs the chunk message.
  void report(bool warning, const char* chunk, std::size_t at, const char* reason) const;

  const std::string& bytes_;
  ModelAssembly& assembly_;
  std::size_t pos_ = 0;
};

void Y3bBody::report(bool warning, const char* chunk, std::size_t at, const char* reason) const {
  const char* format =
      "\nCMY3BLoader load 'y3b' file fail when loading %s chunk!\nError byte %d:\n  %s\n";
  if (warning)
    logWarning(format, chunk, static_cast<int>(at), reason);
  else
    logError(format, chunk, static_cast<int>(at), reason);
}

void Y3bBody::readColourTable() {
  skip(4);
  const int32_t count = integer("Read number of color error!");
  if (count < 1) throw RecordFailure("number of color in color table < 1!");
  if (!fits(count, 20))
    throw RecordFailure("number of color in color table is more than the file holds!");
  assembly_.startColourTable();
  for (int32_t i = 1; i <= count; ++i) {
    skip(8);
    int32_t rgb[3];
    for (int32_t& c : rgb) c = integer("Read color value error!");
    assembly_.setColour(i, rgb);
  }
}

int64_t Y3bBody::readColourRecord(ModelFace& face) {
  const std::size_t start = pos_;
  const char* reason = "read color index or matrix head mark error!";
  skip(8);
  FacetColour record;
  record.colour = integer(reason);
  if (record.colour == kGroupMark) {
    readGroupRecord();
    return -static_cast<int64_t>(pos_ - start);
  }
  if (record.colour == kTextureTableMark) {
    readTextureTable();
    return static_cast<int64_t>(pos_ - start);
  }
  if (record.colour < 0) {
    skip(8);
    record.mix = integer(reason);
    if (record.mix < 0) {
      skip(8);
      for (int32_t& c : record.mixRgb) c = integer("Read texture mixed color value error!");
    }
  }
  skip(8);
  record.transparency = integer("read color transparency rate error!");
  record.displayGroup = integer("Display group number reading error.");
  assembly_.applyColour(face, record);
  return static_cast<int64_t>(pos_ - start);
}

void Y3bBody::readGroupRecord() {
  skip(8);
  integer("read translate parameter error!");  // s: not used
  const int32_t mark = integer("read translate parameter error!");
  if (mark == 1) {
    static const char* const kLineErrors[3] = {
        "read matrix line1 error!", "read matrix line2 error!", "read matrix line3 error!"};
    double lines[3][3];
    for (int line = 0; line < 3; ++line) {
      skip(8);
      for (double& value : lines[line]) value = real(kLineErrors[line]);
    }
    assembly_.beginGroup(lines[0], lines[1], lines[2]);
  } else if (mark == 2) {
    if (!assembly_.endGroup()) throw RecordFailure("Matrix start and finish mark is not math!!!\n");
  } else {
    throw RecordFailure("translate parameter B is neither 1 nor 2!");
  }
}

void Y3bBody::readTextureTable() {
  skip(8);
  const int32_t count = integer("Read number of texture error!");
  if (count < 1) throw RecordFailure("number of texture in texture table < 1!");
  if (!fits(count, kTextureNameBytes + 8))
    throw RecordFailure("number of texture in texture table is more than the file holds!");
  for (int32_t i = 1; i <= count; ++i) {
    skip(8);
    char name[kTextureNameBytes + 1] = {};
    take(name, kTextureNameBytes, "Read texture file name error!");
    assembly_.setTexture(i, name);  // up to the first NUL; byte 256 ends it
  }
}

void Y3bBody::readOptions() {
  skip(8);
  const char* reason =
      "read operation num_loops, sum_verts, lvisi, norde, norma_p, iplan_n_in error!";
  FacetOptions& o = assembly_.options;
  o.num_loops = integer(reason);
  o.sum_verts = integer(reason);
  o.lvisi = integer(reason);
  o.norde = integer(reason);
  o.norma_p = integer(reason);
  o.iplan_n_in = integer(reason);
  if (o.sum_verts < 2)
    throw RecordFailure("options.sum_verts should be equal to or greater than 2!");
  if (!fits(o.sum_verts, 32)) throw RecordFailure("options.sum_verts is more than the file holds!");
}

void Y3bBody::readLoops(std::vector<IndexLoop>& loops) {
  const FacetOptions& o = assembly_.options;
  if (o.num_loops < 2) {
    loops.resize(1);
    loops[0].set(o.sum_verts, nullptr);
    return;
  }
  if (!fits(o.num_loops, 12)) throw RecordFailure("options.num_loops is more than the file holds!");
  loops.resize(static_cast<std::size_t>(o.num_loops));
  int64_t total = 0;
  for (IndexLoop& loop : loops) {
    skip(8);
    const int32_t n = integer("read vertices number error!");
    if (n < 2) throw RecordFailure("vertices number < 2! it should be equal to or greater than 2!");
    loop.set(n, nullptr);
    total += n;
  }
  if (total != o.sum_verts)
    throw RecordFailure("sum of the loops' vertices numbers is not options.sum_verts!");
}

void Y3bBody::readFaceNormal(ModelFace& face) {
  if (assembly_.options.sum_verts < 3) return;
  skip(8);
  double n[3];
  for (double& value : n) value = real("read face normal error!");
  face.normal = assembly_.transformedNormal(n[0], n[1], n[2]);
}

void Y3bBody::readVertices(IndexLoop& loop, bool textured) {
  const char* reason = "read vertices data error!";
  loop.indices.reserve(static_cast<std::size_t>(loop.count));
  for (int32_t i = 0; i < loop.count; ++i) {
    skip(8);
    double v[5] = {0, 0, 0, 0, 0};
    for (int k = 0; k < (textured ? 5 : 3); ++k) v[k] = real(reason);
    loop.indices.push_back(assembly_.addVertex(v[0], v[1], v[2], v[3], v[4]));
  }
}

void Y3bBody::readVertexNormals() {
  for (int32_t i = 0; i < assembly_.options.sum_verts; ++i) {
    skip(8);
    double n[3];
    for (double& value : n) value = real("read vertices normal error!");
    assembly_.addVertexNormal(n[0], n[1], n[2]);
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
    std::size_t before = pos_;
    try {
      for (;;) {
        before = pos_;
        if (readColourRecord(face) >= 0) break;
        if (pos_ >= endMark) return true;  // a group record ends the body
      }
    } catch (const RecordFailure& failure) {
      report(false, "color", before, failure.what());
      return false;
    }
    if (pos_ >= endMark) return true;  // the texture table, last in the file
    before = pos_;
    try {
      readOptions();
    } catch (const RecordFailure& failure) {
      report(false, "operation", before, failure.what());
      return false;
    }
    if (assembly_.options.norma_p == 1) assembly_.alignVertexNormals();
    if (assembly_.options.num_loops < 1) {
      logError("num_loops < 1!\n");
      return false;
    }
    const char* chunk = "vertices number";
    try {
      std::vector<IndexLoop> loops;
      before = pos_;
      readLoops(loops);
      chunk = "face normal";
      before = pos_;
      readFaceNormal(face);
      chunk = "vertices";
      for (IndexLoop& loop : loops) {
        before = pos_;
        readVertices(loop, face.hasTexture);
      }
      face.numLoops = static_cast<int32_t>(loops.size());
      face.vertIndexLoops = std::move(loops);
      if (assembly_.options.norma_p == 1) {
        chunk = "vertices normal";
        before = pos_;
        readVertexNormals();
      }
    } catch (const RecordFailure& failure) {
      report(true, chunk, before, failure.what());
      return false;
    }
    assembly_.addFace(std::move(face));
  }
  return true;
}

}  // namespace

bool CMY3BLoader::load(ModelData& model, const std::string& fileName) {
  std::string bytes;
  if (fileName.empty() || !readWholeFile(fileName, bytes)) {
    loadDefaultModel(model);
    logError("Open '%s' fail!\nUsing default model!\n", fileName.c_str());
    return false;
  }
  const bool ok = Y3bBody(bytes, assembly_).read();
  assembly_.clearTransforms();
  if (ok) assembly_.assemble(model);
  return ok;
}

}  // namespace vz
