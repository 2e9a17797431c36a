#pragma once
// The viewer's command line: the words (program path first, then the
// options "-c=", "-p=", "-o=", "-?" and the model file last) become the
// configuration file, resources path, options file and model file; the
// configuration is copied to a private working copy that every setting goes
// to, and copied back over the source at an orderly exit.
#include <string>
#include <vector>

#include "viewer/data_model.h"

namespace vz {

class CCommandLine {
 public:
  virtual ~CCommandLine() = default;
  // True when a configuration file was found and copied to the working copy.
  virtual bool parse(const std::vector<std::string>& words, std::string& sourceConfigPath,
                     std::string& workingConfigPath);
  virtual bool apply(CDataModel& dataModel);
  static void usage(const std::string& programName);

  std::string programDirectory;
  std::string configFile;
  std::string resourcesPath;
  std::string optionsFile;
  std::string modelFile;
};

// The private folder the working copy lives in, in the drive form, ending in "\".
std::string userTempFolder();

// The orderly exit: the layout saved, the working configuration copied back
// over the source. Gives the exit code.
int exitViewer(CDataModel& dataModel, const std::string& workingConfigPath,
               const std::string& sourceConfigPath, int exitCode);

// The whole run of the viewer on its arguments (without the program path);
// gives the process's exit code.
int runViewer(const std::string& programPath, const std::vector<std::string>& arguments);

}  // namespace vz
