// The y3d reader: the records of the y3b file, one record a line, after a
// "[COLOUR TABLE]" header; the texture table, when present, is last under
// "[TEXTURE TABLE]" and is read in a first pass. A record line must hold all
// the numbers of its record; every count is checked against what the rest of
// the file can hold before anything is read for it.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

#include "viewer/file_path.h"
#include "viewer/message_pool.h"
#include "viewer/model_readers.h"

namespace vz {
namespace {

constexpr int32_t kGroupMark = -999;
constexpr std::size_t kLineLimit = 4095;
constexpr std::size_t kTextureNameLimit = 259;

struct RecordFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

bool isLineEnd(char c) { return c == '\r' || c == '\n' || c == '\a'; }
bool isNumberStart(char c) {
  return c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c));
}

class Y3dBody {
 public:
  Y3dBody(const std::string& text, ModelAssembly& assembly) : text_(text), assembly_(assembly) {}
  bool read();

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  std::size_t remaining() const { return text_.size() - pos_; }
  // The next line (cut to the header buffer) and its line end consumed.
  std::string nextLine();
  // True when count lines of the given numbers each can still be in the file
  // (a digit and a separator per number at the least).
  bool fits(int64_t count, int64_t numbers) const {
    return count <= (static_cast<int64_t>(remaining()) + 1) / (2 * numbers);
  }
  // The numbers of one record line (blank lines before it passed over): how
  // many of count could be read; the reason is raised when not even the first.
  template <typename T>
  int numbers(T* values, int count, const char* reason);
  // A record line that must hold all count numbers.
  template <typename T>
  void record(T* values, int count, const char* reason);

  void readTextureTable();
  void readColourTable();
  void readColourRecord(ModelFace& face, bool& group);
  void readGroupRecord();
  void readOptions();
  void readLoops(std::vector<IndexLoop>& loops);
  void readFaceNormal(ModelFace& face);
  void readVertices(IndexLoop& loop, bool textured);
  void readVertexNormals();
  // Passes over text up to the next number; false at the end of the file or
  // at the texture table header.
  bool toNextFacet();

  void report(bool warning, const char* chunk, int line, const char* reason) const;

  const std::string& text_;
  ModelAssembly& assembly_;
  std::size_t pos_ = 0;
  int lines_ = 0;
};

std::string Y3dBody::nextLine() {
  const std::size_t start = pos_;
  while (!atEnd() && !isLineEnd(text_[pos_])) ++pos_;
  std::string line = text_.substr(start, std::min(pos_ - start, kLineLimit));
  if (!atEnd()) {
    // A carriage return and line feed make one line end.
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  ++lines_;
  return line;
}

template <typename T>
int Y3dBody::numbers(T* values, int count, const char* reason) {
  std::string line;
  for (;;) {
    if (atEnd()) throw RecordFailure(reason);
    line = nextLine();
    if (line.find_first_not_of(" \t") != std::string::npos) break;
  }
  const char* p = line.c_str();
  for (int i = 0; i < count; ++i) {
    char* end = nullptr;
    if constexpr (std::is_same_v<T, double>) {
      values[i] = std::strtod(p, &end);
    } else {
      const long value = std::strtol(p, &end, 10);
      if (end != p && (value < INT32_MIN || value > INT32_MAX)) end = const_cast<char*>(p);
      values[i] = static_cast<int32_t>(value);
    }
    if (end == p) {
      if (i == 0) throw RecordFailure(reason);
      return i;
    }
    // A number runs to the next blank: "1.5" read as an integer is 1.
    while (*end != '\0' && *end != ' ' && *end != '\t') ++end;
    p = end;
  }
  return count;
}

template <typename T>
void Y3dBody::record(T* values, int count, const char* reason) {
  if (numbers(values, count, reason) < count) throw RecordFailure(reason);
}

void Y3dBody::report(bool warning, const char* chunk, int line, const char* reason) const {
  const char* format =
      "\nCMY3DLoader load 'y3d' file fail when loading %s chunk!\nError line %d:\n  %s\n";
  if (warning)
    logWarning(format, chunk, line, reason);
  else
    logError(format, chunk, line, reason);
}

void Y3dBody::readTextureTable() {
  int32_t count = 0;
  record(&count, 1, "Read number of textures error!");
  if (count < 1) throw RecordFailure("number of texture in texture table < 1!");
  if (!fits(count, 1))
    throw RecordFailure("number of texture in texture table is more than the file holds!");
  for (int32_t i = 1; i <= count; ++i) {
    while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || isLineEnd(text_[pos_]))) {
      if (text_[pos_] == '\n') ++lines_;
      ++pos_;
    }
    if (atEnd()) throw RecordFailure("Read texture file name string error!");
    std::string name = nextLine().substr(0, kTextureNameLimit);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    assembly_.setTexture(i, name);
  }
}

void Y3dBody::readColourTable() {
  int32_t count = 0;
  record(&count, 1, "Read number of color error!");
  if (count < 1) throw RecordFailure("number of color in color table < 1!");
  if (!fits(count, 3))
    throw RecordFailure("number of color in color table is more than the file holds!");
  assembly_.startColourTable();
  for (int32_t i = 1; i <= count; ++i) {
    int32_t rgb[3];
    record(rgb, 3, "Read color value error!");
    assembly_.setColour(i, rgb);
  }
}

void Y3dBody::readColourRecord(ModelFace& face, bool& group) {
  const char* reason = "read color index or matrix head mark error!";
  FacetColour colour;
  record(&colour.colour, 1, reason);
  group = colour.colour == kGroupMark;
  if (group) {
    readGroupRecord();
    return;
  }
  if (colour.colour < 0) {
    record(&colour.mix, 1, reason);
    if (colour.mix < 0) record(colour.mixRgb, 3, "read material mixed color RGB error!");
  }
  int32_t pair[2];
  if (numbers(pair, 2, "read color transparency rate error!") < 2)
    throw RecordFailure("Display group number reading error.");
  colour.transparency = pair[0];
  colour.displayGroup = pair[1];
  assembly_.applyColour(face, colour);
}

void Y3dBody::readGroupRecord() {
  int32_t words[2];
  record(words, 2, "read translate parameter error!");
  if (words[1] == 1) {
    double lines[3][3];
    record(lines[0], 3, "read matrix line1 error!");
    record(lines[1], 3, "read matrix line2 error!");
    record(lines[2], 3, "read matrix line3 error!");
    assembly_.beginGroup(lines[0], lines[1], lines[2]);
  } else if (words[1] == 2) {
    if (!assembly_.endGroup()) throw RecordFailure("Matrix start and finish mark is not math!!!\n");
  } else {
    throw RecordFailure("translate parameter B is neither 1 nor 2!");
  }
}

void Y3dBody::readOptions() {
  int32_t words[6];
  record(words, 6, "read operation num_loops, sum_verts, lvisi, norde, norma_p, iplan_n_in error!");
  FacetOptions& o = assembly_.options;
  o = FacetOptions{words[0], words[1], words[2], words[3], words[4], words[5]};
  if (o.sum_verts < 2)
    throw RecordFailure("options.sum_verts should be equal to or greater than 2!");
  if (!fits(o.sum_verts, 3)) throw RecordFailure("options.sum_verts is more than the file holds!");
}

void Y3dBody::readLoops(std::vector<IndexLoop>& loops) {
  const FacetOptions& o = assembly_.options;
  if (o.num_loops < 2) {
    loops.resize(1);
    loops[0].set(o.sum_verts, nullptr);
    return;
  }
  if (!fits(o.num_loops, 1)) throw RecordFailure("options.num_loops is more than the file holds!");
  loops.resize(static_cast<std::size_t>(o.num_loops));
  int64_t total = 0;
  for (IndexLoop& loop : loops) {
    int32_t n = 0;
    record(&n, 1, "read vertices number error!");
    if (n < 2) throw RecordFailure("vertices number < 2! it should be equal to or greater than 2!");
    loop.set(n, nullptr);
    total += n;
  }
  if (total != o.sum_verts)
    throw RecordFailure("sum of the loops' vertices numbers is not options.sum_verts!");
}

void Y3dBody::readFaceNormal(ModelFace& face) {
  if (assembly_.options.sum_verts < 3) return;
  double n[3];
  record(n, 3, "read face normal error!");
  face.normal = assembly_.transformedNormal(n[0], n[1], n[2]);
}

void Y3dBody::readVertices(IndexLoop& loop, bool textured) {
  const char* reason =
      textured ? "read vertices and texture coords data error!" : "read vertices data error!";
  loop.indices.reserve(static_cast<std::size_t>(loop.count));
  for (int32_t i = 0; i < loop.count; ++i) {
    double v[5] = {0, 0, 0, 0, 0};
    record(v, textured ? 5 : 3, reason);
    loop.indices.push_back(assembly_.addVertex(v[0], v[1], v[2], v[3], v[4]));
  }
}

void Y3dBody::readVertexNormals() {
  for (int32_t i = 0; i < assembly_.options.sum_verts; ++i) {
    double n[3];
    record(n, 3, "read vertices normal error!");
    assembly_.addVertexNormal(n[0], n[1], n[2]);
  }
}

bool Y3dBody::toNextFacet() {
  while (!atEnd()) {
    const std::size_t lineStart = pos_;
    const int linesBefore = lines_;
    const std::string line = nextLine();
    if (toLower(line) == "[texture table]") return false;
    const auto number = std::find_if(line.begin(), line.end(), isNumberStart);
    if (number != line.end()) {
      // The facet starts at the number: the rest of this line is its record.
      pos_ = lineStart + static_cast<std::size_t>(number - line.begin());
      lines_ = linesBefore;
      return true;
    }
  }
  return false;
}

bool Y3dBody::read() {
  // First pass: the texture table, wherever it is.
  while (!atEnd()) {
    if (toLower(nextLine()) != "[texture table]") continue;
    try {
      readTextureTable();
    } catch (const RecordFailure& failure) {
      report(false, "texture table", 0, failure.what());
      return false;
    }
    break;
  }
  pos_ = 0;
  lines_ = 0;

  // Second pass: the colour table header, the table, then the facets.
  for (;;) {
    if (atEnd()) {
      logError("Could not find start mark: [COLOUR TABLE] for [COLOR TABLE]!\n");
      return false;
    }
    const std::string header = toLower(nextLine());
    if (header == "[colour table]" || header == "[color table]") break;
  }
  const int tableStart = lines_;
  try {
    readColourTable();
  } catch (const RecordFailure& failure) {
    report(false, "color table", tableStart, failure.what());
    return false;
  }

  bool anyFacet = false;
  for (;;) {
    if (!toNextFacet()) {
      // A file without facets fails as the attempt to read one does.
      if (!anyFacet) report(false, "color", lines_, "read color index or matrix head mark error!");
      break;
    }
    ModelFace face;
    const char* chunk = "color";
    int before = lines_;
    try {
      for (bool group = true; group;) {
        before = lines_;
        readColourRecord(face, group);
      }
      chunk = "operation";
      before = lines_;
      readOptions();
    } catch (const RecordFailure& failure) {
      report(false, chunk, before, failure.what());
      break;
    }
    if (assembly_.options.norma_p == 1) assembly_.alignVertexNormals();
    if (assembly_.options.num_loops < 1) {
      logError("num_loops < 1!\n");
      break;
    }
    try {
      std::vector<IndexLoop> loops;
      chunk = "vertices number";
      before = lines_;
      readLoops(loops);
      chunk = "face normal";
      before = lines_;
      readFaceNormal(face);
      chunk = "vertices";
      for (IndexLoop& loop : loops) {
        before = lines_;
        readVertices(loop, face.hasTexture);
      }
      face.numLoops = static_cast<int32_t>(loops.size());
      face.vertIndexLoops = std::move(loops);
      if (assembly_.options.norma_p == 1) {
        chunk = "vertices normal";
        before = lines_;
        readVertexNormals();
      }
    } catch (const RecordFailure& failure) {
      report(true, chunk, before, failure.what());
      break;
    }
    assembly_.addFace(std::move(face));
    anyFacet = true;
  }
  return anyFacet;
}

}  // namespace

bool CMY3DLoader::load(ModelData& model, const std::string& fileName) {
  std::string text;
  if (fileName.empty() || !readWholeFile(fileName, text)) {
    loadDefaultModel(model);
    logError("Open '%s' fail!\nUsing default model!\n", fileName.c_str());
    return false;
  }
  const bool ok = Y3dBody(text, assembly_).read();
  assembly_.clearTransforms();
  if (ok) assembly_.assemble(model);
  return ok;
}

}  // namespace vz
