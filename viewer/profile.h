#pragma once
// Typed access to the viewer's INI file by section and key, with fixed text
// forms for numbers and triples, and paths made usable against the resource
// directory or a given file. CDllHandle owns a shared library loaded by name.
#include <string>

namespace vz {

class CProfile {
 public:
  CProfile() = default;
  CProfile(const CProfile&) = default;
  CProfile& operator=(const CProfile&) = default;
  virtual ~CProfile() = default;

  // Stores the application directory, INI file, resource directory and
  // options file; always true.
  bool setup(const std::string& appDirectory, const std::string& iniFile,
             const std::string& resourceDirectory, const std::string& optionsFile);

  virtual void getResourcePath(const std::string& section, const std::string& key,
                               std::string& out);
  virtual void getDirectory(const std::string& section, const std::string& key, std::string& out,
                            const std::string& basePath);
  virtual void getFilePath(const std::string& section, const std::string& key, std::string& out,
                           const std::string& basePath);
  virtual std::string appDirectory() const { return appDirectory_; }
  virtual std::string iniFile() const { return iniFile_; }
  virtual std::string resourceDirectory() const { return resourceDirectory_; }
  virtual void getString(const std::string& section, const std::string& key, std::string& out);
  // Each gives the number of values the scan converted; outputs it did not
  // reach keep their values.
  virtual int getInt(const std::string& section, const std::string& key, int* value);
  virtual int getFloat(const std::string& section, const std::string& key, float* value);
  virtual int getDouble(const std::string& section, const std::string& key, double* value);
  virtual int getInt3(const std::string& section, const std::string& key, int* values);
  virtual int getDouble3(const std::string& section, const std::string& key, double* values);
  virtual bool setInt(const std::string& section, const std::string& key, const int* value);
  virtual bool setDouble(const std::string& section, const std::string& key, const double* value);
  virtual bool setDouble3(const std::string& section, const std::string& key, const double* values);
  virtual bool setString(const std::string& section, const std::string& key,
                         const std::string& value);
  virtual CProfile& assign(const CProfile& other);

  const std::string& optionsFile() const { return optionsFile_; }

 private:
  // The value of a key (default when missing), cut to bufferSize - 1.
  std::string read(const std::string& section, const std::string& key, const char* defaultText,
                   std::size_t bufferSize) const;
  void directoryOrFile(const std::string& section, const std::string& key, std::string& out,
                       const std::string& basePath, bool directory);

  std::string appDirectory_;
  std::string iniFile_;
  std::string resourceDirectory_;
  std::string optionsFile_;
};

// A switch of the configuration: its int key compared with 1, as every
// switch of a view mode's section is read (missing or any other value: off).
inline bool readSwitch(CProfile& profile, const std::string& section, const char* key) {
  int value = 0;
  profile.getInt(section, key, &value);
  return value == 1;
}

class CDllHandle {
 public:
  // Loads the library by name; handle stays null when that fails.
  explicit CDllHandle(const std::string& name);
  CDllHandle(const CDllHandle&) = delete;
  CDllHandle& operator=(const CDllHandle&) = delete;
  virtual ~CDllHandle();

  void* handle = nullptr;
};

}  // namespace vz
