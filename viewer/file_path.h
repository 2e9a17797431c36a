#pragma once
// Paths and command-line words of the viewer. CFilePath takes a path apart
// into drive, directory, name and extension ("\" separators, "/" accepted,
// quotes stripped, ".\" for an empty directory); CCommandWords splits a
// command line into words, quotes kept. Both are singletons made on first use.
#include <string>
#include <vector>

namespace vz {

// Unless the text is empty or ends in a separator, appends "/" (useSlash) or "\".
void appendSeparator(std::string& text, bool useSlash);
// The text in lower case (ASCII letters).
std::string toLower(std::string text);
// Replaces every occurrence of from by to, scanning on after each replacement.
void replaceAll(std::string& text, const std::string& from, const std::string& to);

class CFilePathBase {
 public:
  virtual ~CFilePathBase() = default;
  virtual void trimQuotes(std::string& text) const = 0;
  virtual void setPath(const std::string& path) = 0;
  virtual std::string fullPath() const = 0;
  virtual bool fileExists() const = 0;
  virtual bool directoryExists() const = 0;
  virtual std::string drive() const = 0;
  virtual int directoryCount() const = 0;
  virtual std::string directoryPart(int index) const = 0;
  virtual std::string directory() const = 0;
  virtual std::string name() const = 0;
  virtual std::string fileName() const = 0;
  virtual std::string dotExtension() const = 0;
  virtual std::string extension() const = 0;
};

class CFilePath : public CFilePathBase {
 public:
  static CFilePath& instance();
  static void release();

  void trimQuotes(std::string& text) const override;
  void setPath(const std::string& path) override;
  std::string fullPath() const override;
  bool fileExists() const override;
  bool directoryExists() const override;
  std::string drive() const override { return drive_; }
  int directoryCount() const override { return static_cast<int>(parts_.size()); }
  std::string directoryPart(int index) const override;
  std::string directory() const override;
  std::string name() const override { return name_; }
  std::string fileName() const override { return name_ + dotExtension(); }
  std::string dotExtension() const override;
  std::string extension() const override { return extension_; }

 private:
  std::string drive_;
  std::string directory_;
  std::vector<std::string> parts_;
  std::string name_;
  std::string extension_;
};

class CCommandWordsBase {
 public:
  virtual ~CCommandWordsBase() = default;
  virtual void split(const std::string& line, std::vector<std::string>& words) const = 0;
};

class CCommandWords : public CCommandWordsBase {
 public:
  static CCommandWords& instance();
  static void release();
  void split(const std::string& line, std::vector<std::string>& words) const override;
};

// The pieces of a path through the singleton, taken and released at once.
std::string pathFull(const std::string& path);
std::string pathDirectory(const std::string& path);
std::string pathName(const std::string& path);
std::string pathExtension(const std::string& path);
bool pathFileExists(const std::string& path);

}  // namespace vz
