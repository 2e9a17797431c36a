/*
 * Splits paths and command lines into text pieces. setPath comes first: it fills the drive,
 * directory, parts, name and extension that the path queries read, and directory() and fullPath()
 * join them again with backslashes. The free path functions at the end use the same shared
 * CFilePath and release it afterwards, so a reference taken earlier from instance() does not
 * outlive such a call.
 */
#include "viewer/file_path.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "platform/files.h"
#include "platform/reading_files.h"

namespace vz {
namespace {

// The longest path taken apart, and the longest piece kept of it.
constexpr std::size_t kPathLimit = 259;
constexpr std::size_t kPieceLimit = 255;

std::unique_ptr<CFilePath> g_filePath;
std::unique_ptr<CCommandWords> g_commandWords;

std::string cut(std::string text) {
  if (text.size() > kPieceLimit) text.resize(kPieceLimit);
  return text;
}

}  // namespace

void appendSeparator(std::string& text, bool useSlash) {
  if (text.empty() || text.back() == '\\' || text.back() == '/') return;
  text += useSlash ? '/' : '\\';
}

std::string toLower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty text would be found at every position, without end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // still ends: "a" to "aa" turns "aa" into "aaaa".
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

CFilePath& CFilePath::instance() {
  if (!g_filePath) g_filePath = std::make_unique<CFilePath>();
  return *g_filePath;
}

void CFilePath::release() { g_filePath.reset(); }

void CFilePath::trimQuotes(std::string& text) const {
  if (!text.empty() && text.front() == '"') text.erase(0, 1);
  if (!text.empty() && text.back() == '"') text.pop_back();
}

void CFilePath::setPath(const std::string& path) {
  drive_.clear();
  directory_.clear();
  parts_.clear();
  name_.clear();
  extension_.clear();
  // The limit applies before the quotes are removed, so an opening quote counts towards the 259
  // characters.
  std::string copy = path.substr(0, kPathLimit);
  trimQuotes(copy);
  if (copy.empty()) return;

  // The runtime's splitting: "X:", then up to the last separator, then the
  // name with the extension from its last dot.
  std::size_t at = 0;
  if (copy.size() >= 2 && copy[1] == ':') {
    drive_ = copy.substr(0, 2);
    at = 2;
  }
  const std::size_t lastSeparator = copy.find_last_of("\\/");
  if (lastSeparator != std::string::npos && lastSeparator >= at) {
    directory_ = cut(copy.substr(at, lastSeparator + 1 - at));
    at = lastSeparator + 1;
  }
  const std::string rest = copy.substr(at);
  // Only the last dot splits: "a.tar.gz" gives the name "a.tar" and the extension "gz", ".profile"
  // an empty name and the extension "profile". Without a dot, substr takes the whole rest as the
  // name.
  const std::size_t dot = rest.find_last_of('.');
  name_ = cut(rest.substr(0, dot));
  if (dot != std::string::npos) extension_ = cut(rest.substr(dot + 1));

  // Done before the network test below, so that "//host/share/f" passes it too: the drive becomes
  // "\\", the directory "host\share\", and the parts "host" and "share".
  replaceAll(directory_, "/", "\\");
  if (drive_.empty() && directory_.size() > 1 && directory_.compare(0, 2, "\\\\") == 0) {
    drive_ = "\\\\";
    directory_.erase(0, 2);
  }
  // Directory parts: the texts between separators, a leading one skipped.
  std::size_t start = !directory_.empty() && directory_.front() == '\\' ? 1 : 0;
  // A part is taken only when a separator closes it: "\a\b\" gives "a" and "b", and "\" alone
  // gives none.
  for (std::size_t end = directory_.find('\\', start); end != std::string::npos;
       end = directory_.find('\\', start)) {
    parts_.push_back(directory_.substr(start, end - start));
    start = end + 1;
  }
}

std::string CFilePath::fullPath() const { return directory() + fileName(); }

bool CFilePath::fileExists() const {
  if (fileName().empty()) return false;
  const std::string path = directory() + fileName();
  // A file that exists but cannot be opened for reading counts as absent.
  if (!pl::isFile(path)) return false;
  std::FILE* file = pl::openStreamForReading(path);
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

// directory() ends in a separator, so the added dot names the directory itself.
bool CFilePath::directoryExists() const { return pl::isDirectory(directory() + "."); }

std::string CFilePath::directoryPart(int index) const {
  // Index -1 asks for the whole directory; any other index outside the parts gives an empty text.
  if (index == -1) return directory_.empty() ? ".\\" : directory_;
  if (index >= 0 && index < directoryCount()) return parts_[static_cast<std::size_t>(index)];
  return std::string();
}

std::string CFilePath::directory() const {
  // The ".\" for an empty directory applies only without a drive: "a.txt" gives ".\", while a bare
  // "C:" gets its separator below and gives "C:\".
  std::string result = drive_.empty() ? directoryPart(-1) : drive_ + directory_;
  appendSeparator(result, false);
  return result;
}

std::string CFilePath::dotExtension() const {
  return extension_.empty() ? std::string() : "." + extension_;
}

CCommandWords& CCommandWords::instance() {
  if (!g_commandWords) g_commandWords = std::make_unique<CCommandWords>();
  return *g_commandWords;
}

void CCommandWords::release() { g_commandWords.reset(); }

// Appends to words without clearing them. Only spaces separate, and a quote that is not closed
// runs to the end of the line.
void CCommandWords::split(const std::string& line, std::vector<std::string>& words) const {
  const std::size_t end = line.size();
  std::size_t p = 0;
  while (p < end) {
    while (p < end && line[p] == ' ') ++p;
    const std::size_t start = p;
    if (p < end && line[p] == '"') {
      const std::size_t close = line.find('"', p + 1);
      p = close == std::string::npos ? end : close + 1;
    } else {
      while (p < end && line[p] != ' ') {
        // A quote inside a word keeps its spaces, and the closing quote ends the word even with no
        // space after it: /f="a b"c gives /f="a b" and c.
        if (line[p] == '"') {
          const std::size_t close = line.find('"', p + 1);
          p = close == std::string::npos ? end : close + 1;
          break;
        }
        ++p;
      }
    }
    words.push_back(line.substr(start, p - start));
    // Steps over the separating space, so that one space at the end of the line does not start
    // another word: "a " gives just "a".
    if (p < end && line[p] == ' ') ++p;
  }
}

namespace {
template <typename Piece>
auto withPath(const std::string& path, Piece piece) {
  CFilePath& splitter = CFilePath::instance();
  splitter.setPath(path);
  // The result is held by value because release() destroys the object it was read from.
  auto result = piece(splitter);
  CFilePath::release();
  return result;
}
}  // namespace

std::string pathFull(const std::string& path) {
  return withPath(path, [](const CFilePath& p) { return p.fullPath(); });
}
std::string pathDirectory(const std::string& path) {
  return withPath(path, [](const CFilePath& p) { return p.directory(); });
}
std::string pathName(const std::string& path) {
  return withPath(path, [](const CFilePath& p) { return p.name(); });
}
std::string pathExtension(const std::string& path) {
  return withPath(path, [](const CFilePath& p) { return p.extension(); });
}
bool pathFileExists(const std::string& path) {
  return withPath(path, [](const CFilePath& p) { return p.fileExists(); });
}

}  // namespace vz
