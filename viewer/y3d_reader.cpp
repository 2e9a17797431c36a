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

#include "viewer/facet_reader.h"
#include "viewer/file_path.h"
#include "viewer/message_pool.h"
#include "viewer/model_readers.h"

namespace vz {
namespace {

constexpr std::size_t kLineLimit = 4095;
constexpr std::size_t kTextureNameLimit = 259;

bool isLineEnd(char c) { return c == '\r' || c == '\n' || c == '\a'; }
bool isNumberStart(char c) {
  return c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c));
}

class Y3dBody : public FacetReader {
 public:
  Y3dBody(const std::string& fileName, ModelAssembly& assembly) : FacetReader(assembly, "Y3D") {
    opened_ = readWholeFile(fileName, text_);
    mixColourError_ = "read material mixed color RGB error!";
    texturedVertexError_ = "read vertices and texture coords data error!";
  }
  bool opened() const { return opened_; }
  bool read();

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  std::size_t remaining() const { return text_.size() - pos_; }
  // The next line (cut to the header buffer), its line end consumed.
  std::string nextLine();
  template <typename T>
  int lineNumbers(T* values, int count, const char* reason);
  int numbers(int32_t* values, int count, const char* reason) override {
    return lineNumbers(values, count, reason);
  }
  int numbers(double* values, int count, const char* reason) override {
    return lineNumbers(values, count, reason);
  }
  // A digit and a separator per number at the least.
  bool fits(int64_t count, int numbers, int /*valueBytes*/) const override {
    return count <= (static_cast<int64_t>(remaining()) + 1) / (2 * numbers);
  }
  int position() const override { return lines_; }
  void readTextureLines();
  // Passes over text up to the next number; false at the end of the file or
  // at the texture table header.
  bool toNextFacet();

  std::string text_;
  bool opened_ = false;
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

// The numbers of one record line, blank lines before it passed over.
template <typename T>
int Y3dBody::lineNumbers(T* values, int count, const char* reason) {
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

void Y3dBody::readTextureLines() {
  int32_t count = 0;
  record(&count, 1, "Read number of textures error!");
  if (count < 1) throw RecordFailure("number of texture in texture table < 1!");
  if (!fits(count, 1, 0))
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
      readTextureLines();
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
    int before = lines_;
    try {
      do before = lines_;
      while (readColourRecord(face) == ColourRecord::group);
    } catch (const RecordFailure& failure) {
      report(false, "color", before, failure.what());
      break;
    }
    if (!readFacetBody(face)) break;
    assembly_.addFace(std::move(face));
    anyFacet = true;
  }
  return anyFacet;
}

}  // namespace

bool CMY3DLoader::load(ModelData& model, const std::string& fileName) {
  return loadWithBody<Y3dBody>(*this, assembly_, model, fileName);
}

}  // namespace vz
