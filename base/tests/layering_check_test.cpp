// The layering check of scripts/check-layering run on small trees: a tree
// that keeps the layers passes, an include the table does not allow and a
// folder the table does not know fail, naming what is wrong.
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
  }
  void source(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    write(name, text);
  }
  // The check's exit status; its output in text.
  int check(std::string& text) const {
    const std::string command =
        std::string("'") + YV_SOURCE_DIR + "/scripts/check-layering' '" + root() + "' 2>&1";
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

TEST_F(LayeringCheck, AFolderWithoutALineFails) {
  source("newpart/a.cpp", "#include \"base/memory.h\"\n");
  std::string text;
  EXPECT_EQ(check(text), 1);
  EXPECT_NE(text.find("folder newpart/ has no line"), std::string::npos) << text;
}

}  // namespace
