// The layering check of scripts/check-layering run on small trees: a tree
// that keeps the layers passes, an include the table does not allow, a
// folder the table does not know, a pair of folders the measured pairs do
// not name and a measured pair the code no longer uses fail, naming what is
// wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/tests/base_fixture.h"

namespace {

class LayeringCheck : public basetest::TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    source("base/memory.cpp", "#include \"base/memory.h\"\n#include \"platform/files.h\"\n");
    source("platform/files.cpp", "#include <string>\n#include \"platform/files.h\"\n");
    source("gui/window.cpp", "#include \"platform/window.h\"\n#include \"console/messages.h\"\n");
    source("console/messages.cpp", "#include \"gui/text_window.h\"\n#include <gtest/gtest.h>\n");
    pairs("gui        console platform\nconsole    gui\n");
  }
  // The measured pairs of the small tree (beside it, not a folder of it).
  void pairs(const std::string& table) const { write("pairs", table); }
  void source(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    write(name, text);
  }
  // The check's exit status; its output in text.
  int check(std::string& text) const {
    const std::string command = std::string("'") + YV_SOURCE_DIR +
                                "/scripts/check-layering' --pairs '" + path("pairs") + "' '" +
                                root() + "' 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return -1;
    char buffer[512];
    text.clear();
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(LayeringCheck, ATreeThatKeepsTheLayersPasses) {
  std::string text;
  EXPECT_EQ(check(text), 0) << text;
  EXPECT_NE(text.find("layering ok"), std::string::npos) << text;
}

TEST_F(LayeringCheck, AnIncludeTheTableDoesNotAllowFails) {
  struct Case {
    const char* file;
    const char* include;
  } cases[] = {
      {"base/tracing.cpp", "gui/text_window.h"},    // the bottom reaching up
      {"base/settings.h", "console/messages.h"},    // the same in a header
      {"platform/window.cpp", "base/memory.h"},     // the platform knowing the program
      {"console/prompt.cpp", "platform/window.h"},  // the engine past the system layers
  };
  for (const Case& c : cases) {
    source(c.file, std::string("#include \"") + c.include + "\"\n");
    std::string text;
    EXPECT_EQ(check(text), 1) << c.file;
    EXPECT_NE(text.find(std::string(c.file) + ":1:#include \"" + c.include), std::string::npos)
        << text;
    std::filesystem::remove(path(c.file));
  }
}

TEST_F(LayeringCheck, PairsBeyondOrShortOfTheMeasuredOnesFail) {
  struct Case {
    const char* pairs;  // the measured pairs
    const char* file;   // an added source, or none
    const char* include;
    const char* message;
  } cases[] = {
      // A pair within the layers that the table does not name: a new one.
      {"gui        console platform\nconsole    gui\n", "console/prompt.cpp", "base/memory.h",
       "console/prompt.cpp:1:#include \"base/memory.h\""},
      // A pair the table names that the code does not use: the line to shorten.
      {"gui        console platform\nconsole    base gui\n", nullptr, nullptr,
       "names base, which console/ no longer includes: take base off that line"},
      // An engine or system folder of the tree without a measured line.
      {"gui        console platform\n", nullptr, nullptr, "folder console/ has no measured line"},
      // A measured pair that the layers do not allow.
      {"gui        console platform\nconsole    gui platform\n", nullptr, nullptr,
       "the measured line of console names platform, which its layer line does not allow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    pairs(c.pairs);
    if (c.file != nullptr) source(c.file, std::string("#include \"") + c.include + "\"\n");
    std::string text;
    EXPECT_EQ(check(text), 1) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    if (c.file != nullptr) std::filesystem::remove(path(c.file));
  }
}

TEST_F(LayeringCheck, TheTestsOfAFolderKeepTheirLayersRule) {
  source("console/tests/prompt_test.cpp", "#include \"base/memory.h\"\n");
  std::string text;
  EXPECT_EQ(check(text), 0) << text;
}

TEST_F(LayeringCheck, AFolderWithoutALineFails) {
  source("newpart/a.cpp", "#include \"base/memory.h\"\n");
  std::string text;
  EXPECT_EQ(check(text), 1);
  EXPECT_NE(text.find("folder newpart/ has no line"), std::string::npos) << text;
}

}  // namespace
