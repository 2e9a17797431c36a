#include "viewer/command_line.h"

#include "platform/files.h"
#include "platform/private_files.h"
#include "viewer/display_groups.h"
#include "viewer/event_handler.h"
#include "viewer/file_path.h"
#include "viewer/glut_seam.h"
#include "viewer/message_pool.h"
#include "viewer/single_viewer.h"
#include "viewer/viewer_app.h"

namespace vz {
namespace {

constexpr const char* kWorkingCopyName = "vuzo3d.ini";
constexpr const char* kMainModelSection = "MODEL0";

constexpr const char* kUsage =
    "\nUsage:\n    %s [options] [.y3d file]\n  This program show given 3D model. Config file will "
    "be the\nsame namewith program if no one is given in command line. 3D\nmodel file name will "
    "be read from config file if no one is \ngiven in command line.\nOptions:\n   -c=xxx      "
    "Configuration file.\n   -p=xxx      Resources path.\n   -o=xxx      Options file.   -?     "
    "     Show this help.\n * = Default if not provided explicitly.\n";

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The option's value when the word is "-x=" or "-X=" followed by it.
bool optionValue(const std::string& word, char letter, std::string& value) {
  if (word.size() < 3 || word[0] != '-' || word[2] != '=') return false;
  if (word[1] != letter && word[1] != static_cast<char>(letter - 'a' + 'A')) return false;
  value = word.substr(3);
  return true;
}

// Replaces the working copy by the source, writable before and after (a
// copy left read-only by an earlier run is replaced too).
bool copyOver(const std::string& from, const std::string& to) {
  if (pl::exists(to)) pl::makeWritable(to);
  const bool copied = pl::copyFile(from, to, true);
  pl::makeWritable(to);
  return copied;
}

}  // namespace

std::string userTempFolder() {
  const std::string folder = pl::privateTempDirectory();
  if (folder.empty()) return folder;
  std::string result = pl::driveForm(folder);
  appendSeparator(result, false);
  return result;
}

void CCommandLine::usage(const std::string& programName) {
  logMessage(kUsage, programName.c_str());
}

bool CCommandLine::parse(const std::vector<std::string>& words, std::string& sourceConfigPath,
                         std::string& workingConfigPath) {
  CFilePath& path = CFilePath::instance();
  path.setPath(words.empty() ? std::string() : words.front());
  programDirectory = path.directory();
  const std::string programName = path.name();
  const std::string programFileName = path.fileName();

  bool haveConfig = false, haveResources = false, haveOptions = false;
  std::size_t i = 1;
  for (; i < words.size() && startsWith(words[i], "-"); ++i) {
    const std::string& word = words[i];
    std::string value;
    if (word == "-?") {
      CFilePath::release();
      usage(programFileName);
      return false;
    }
    if (optionValue(word, 'c', value)) {
      path.setPath(value);
      configFile = path.fullPath();
      haveConfig = true;
    } else if (optionValue(word, 'p', value)) {
      path.setPath(value);
      resourcesPath = path.directory();
      haveResources = true;
    } else if (optionValue(word, 'o', value)) {
      path.setPath(value);
      optionsFile = path.fullPath();
      haveOptions = true;
    } else {
      logWarning("Unknown option '%s', ignoring it.\n", word.c_str());
    }
  }
  if (i + 1 == words.size()) {
    path.setPath(words[i]);
    modelFile = path.fullPath();
    if (!path.fileExists()) {
      logWarning(
          "Given model file from command line\n'%s'\nis not exist! Use model file defined in "
          "config file.\n",
          modelFile.c_str());
      modelFile.clear();
    }
  }
  if (!haveConfig) configFile = programDirectory + programName + ".ini";
  if (!haveResources) resourcesPath = programDirectory;
  if (!haveOptions) optionsFile.clear();
  if (!optionsFile.empty()) {
    path.setPath(optionsFile);
    if (!path.fileExists()) optionsFile.clear();
  }
  path.setPath(configFile);
  const bool configFound = path.fileExists();
  CFilePath::release();

  if (!configFound) {
    logError("Default config file \"%s\" does not exist!\n", configFile.c_str());
    usage(programName);
    return false;
  }
  sourceConfigPath = configFile;
  const std::string folder = userTempFolder();
  workingConfigPath = folder + kWorkingCopyName;
  if (folder.empty() || !copyOver(sourceConfigPath, workingConfigPath)) {
    logError("Could not copy config file \"%s\" to \"%s\"!\n", sourceConfigPath.c_str(),
             workingConfigPath.c_str());
    return false;
  }
  configFile = workingConfigPath;
  return true;
}

bool CCommandLine::apply(CDataModel& dataModel) {
  dataModel.setModelSection(kMainModelSection, modelFile);
  return dataModel.build(programDirectory, configFile, resourcesPath, optionsFile);
}

int exitViewer(CDataModel& dataModel, const std::string& workingConfigPath,
               const std::string& sourceConfigPath, int exitCode) {
  dataModel.saveLayout();
  pl::copyFile(workingConfigPath, sourceConfigPath, true);
  return exitCode;
}

namespace {

// The viewer from its command line to the end of its window's loop.
int runLoop(CDataModel& dataModel, const std::string& programPath,
            const std::vector<std::string>& arguments) {
  std::vector<std::string> words{"\"" + pl::driveForm(programPath) + "\""};
  words.insert(words.end(), arguments.begin(), arguments.end());

  std::string sourceConfigPath, workingConfigPath;
  {
    CCommandLine commandLine;
    if (!commandLine.parse(words, sourceConfigPath, workingConfigPath)) {
      logError("Configuration fail!");
      return 0;
    }
    configurationPaths() = {sourceConfigPath, workingConfigPath};
    if (!commandLine.apply(dataModel)) {
      logError("Building up data model fail!");
      return 0;
    }
  }
  int exitCode = 0;
  {
    CViewerEventHandler handler(dataModel, workingConfigPath, sourceConfigPath);
    CViewerDisplay display(dataModel);
    CViewerApp application(&dataModel, &display, &handler);
    glutApplication() = &application;
    application.run();
    glutApplication() = nullptr;
    // The loop ends through an orderly exit or the window's closing, which
    // is one too.
    if (handler.exitCode() == -1) handler.onClose();
    exitCode = handler.exitCode();
  }
  return exitCode;
}

}  // namespace

int runViewer(const std::string& programPath, const std::vector<std::string>& arguments) {
  CDataModel dataModel;
  displayGroupTable().reset();
  viewerWindowState().internalWindowFixup = 0;
  if (arguments.empty()) return 0;
  CHeadlessSeam headless;
  if (glutSeam() == nullptr) glutSeam() = &headless;
  // The newest viewer replaces a running one, which copies its settings
  // back before this one copies the configuration.
  replaceRunningViewer(*glutSeam());
  const int exitCode = runLoop(dataModel, programPath, arguments);
  forgetRunningViewer();
  if (glutSeam() == &headless) glutSeam() = nullptr;
  return exitCode;
}

}  // namespace vz
