#pragma once
// A fresh installation and work folder per test, a folder outside both,
// stand-in programs on PATH that record how they were started (the desktop's
// opener, a sound player, programs a link names) and a desktop that knows
// one program for PDF and HTML documents.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "base/system_hooks.h"
#include "base/text_window.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "graphics/data_file_lookup.h"
#include "gui/dialog_script.h"
#include "gui/tests/recording_program.h"
#include "shell/config_paths.h"

namespace linktest {

namespace fs = std::filesystem;

class Link_Target_Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yvlinksXXXXXX").string();
    // mkdtemp writes the unique ending over the X characters in place, so it needs the string's
    // own writable buffer.
    root_ = ::mkdtemp(pattern.data());
    for (const char* f :
         {"install", "work", "elsewhere", "xdg/data/mime", "xdg/data/applications", "xdg/config"})
      fs::create_directories(path(f));
    // The old values must be copied before setenv replaces them, because TearDown restores from
    // these copies.
    saveEnv("YV_INSTALL_DIR");
    for (const char* v : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
      saveEnv(v);
    ::setenv("YV_INSTALL_DIR", path("install").c_str(), 1);
    ::setenv("XDG_DATA_HOME", path("xdg/data").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", path("xdg/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", path("xdg/config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", path("xdg/config").c_str(), 1);
    // Each line holds a weight, a MIME type and a name pattern. The type is the key by which
    // mimeapps.list below leads to viewer.desktop.
    write("xdg/data/mime/globs2", "50:application/pdf:*.pdf\n50:text/html:*.htm\n");
    write("xdg/data/applications/viewer.desktop",
          "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\n");
    write("xdg/config/mimeapps.list",
          "[Default Applications]\napplication/pdf=viewer.desktop\ntext/html=viewer.desktop\n");
    write("location.ini", "[Location]\nWorkFileDir=" + path("work") + "\n");
    write("YORVANE.INI", "[Miscellaneous]\n");
    // The environment and both INI files are complete by now, so whichever of these calls reads
    // them meets this test's folders.
    yv::resetDirectories();
    setDirectoryIniFile(path("location.ini").c_str());
    setMainIniFile(path("YORVANE.INI").c_str());
    yv::resetDataFileLookup();
    yv::resetMessageCatalogue();
    // YV_INSTALL_DIR is a compile-time macro here, not the environment variable of that name set
    // above, so the prompts come from outside the temporary tree. A failed ASSERT leaves SetUp at
    // once with programs_ still null; gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::installBridgeHooks();
    yv::test::clearShownBoxes();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    // Config is shared by the whole test program and LinkFileCheck sets this to 1, so each test
    // starts again from 0.
    Config.Ini_Write_Off = 0;
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    programs_ = std::make_unique<helptest::Recording_Programs>(path("bin"));
    for (const char* p : {"xdg-open", "paplay", "viewer", "tool"}) programs_->add(p);
  }
  void TearDown() override {
    programs_.reset();
    yv::test::stopDialogToolkit();
    yv::test::clearShownBoxes();
    yv::clearSystemHooks();
    yv::resetMessageCatalogue();
    yv::resetDirectories();
    setMainIniFile("");
    // saveEnv stores "" both for a variable that was unset and for one set to nothing, so both
    // come back unset.
    for (const auto& [name, value] : savedEnv_) {
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // With an error code remove_all reports a failure here instead of throwing, so a leftover
    // folder does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  std::string path(const std::string& name) const { return root_ + "/" + name; }
  void write(const std::string& name, const std::string& text) const {
    // Parent folders are made on the way, so a test can write "work/DOCS/PLAN.PDF" without
    // creating DOCS first.
    fs::create_directories(fs::path(path(name)).parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // code under test opens it.
    std::ofstream(path(name), std::ios::binary) << text;
  }
  // A file that is not there reads as "", which runsOf() relies on while a program has not yet
  // written its record.
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A stand-in program in a folder of the tree that records its runs in
  // "<file>.args" beside it.
  void addProgram(const std::string& name) const {
    write(name, helptest::Recording_Programs::kRecordingScript);
    // A freshly written file has no execute permission, and without it the script could not be
    // started.
    fs::permissions(path(name), fs::perms::owner_all);
  }
  helptest::Recording_Programs& programs() { return *programs_; }
  // The runs of a stand-in program of the tree (addProgram), once there are
  // any (it is started without being waited for), at most a few seconds.
  std::vector<std::vector<std::string>> runsOf(const std::string& name) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::vector<std::string>> runs = parsedRuns(read(name + ".args"));
    // Polling ends at the first complete run, so a later run may be absent from the result. On a
    // time-out the result is empty, and the caller has to check for that.
    while (runs.empty() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      runs = parsedRuns(read(name + ".args"));
    }
    return runs;
  }
  // What the user was shown in the message window and on the text lines.
  static bool shown(const std::string& part) {
    const auto holds = [&](const auto& lines) {
      for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
      return false;
    };
    return holds(yv::shownMessageLines()) || holds(yv::textWindowLines());
  }

 private:
  // An argument ends with a zero byte and a run with a newline: "PLAN.TXT", zero, "2", zero,
  // newline gives one run of two arguments, and a newline alone gives one run without arguments. A
  // newline inside an argument stays part of it, because the word is not empty then.
  static std::vector<std::vector<std::string>> parsedRuns(const std::string& all) {
    std::vector<std::vector<std::string>> out;
    std::vector<std::string> args;
    std::string word;
    for (const char c : all) {
      if (c == '\0') {
        args.push_back(word);
        word.clear();
      } else if (c == '\n' && word.empty()) {
        out.push_back(args);
        args.clear();
      } else {
        word += c;
      }
    }
    // Whatever is left in word and args belongs to a run still being written; it is left out until
    // its newline arrives.
    return out;
  }
  void saveEnv(const char* name) {
    const char* value = std::getenv(name);
    savedEnv_.emplace_back(name, value != nullptr ? value : "");
  }
  std::string root_;
  std::vector<std::pair<std::string, std::string>> savedEnv_;
  std::unique_ptr<helptest::Recording_Programs> programs_;
};

}  // namespace linktest
