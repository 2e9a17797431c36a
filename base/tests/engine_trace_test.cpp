// The engine's trace file: opened on its unit in the directory for writable
// files when the level is set, and not at all otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/engine_trace.h"
#include "base/host_path.h"
#include "bridge/startup_services.h"
#include "base/tests/base_fixture.h"
#include "base/units.h"

namespace {

class EngineTrace : public basetest::TempFolder {
 protected:
  void TearDown() override {
    Close_Unit(yv::kEngineTraceUnit);
    setMainIniFile("");
    setSecondDirectory("", 0);
    TempFolder::TearDown();
  }
};

TEST_F(EngineTrace, TheLevelDecidesWhetherTheFileIsOpened) {
  struct Case {
    const char* level;
    bool opened;
  } cases[] = {{"1", true}, {"-1", true}, {"0", false}};
  for (const auto& c : cases) {
    write("main.ini", std::string("[miscellaneous]\nftrace=") + c.level + "\n");
    setMainIniFile(path("main.ini").c_str());
    const std::string second = root() + "/OUT";
    std::filesystem::create_directory(second);
    setSecondDirectory(second.c_str(), static_cast<int>(second.size()));
    const std::string file = yv::hostFileName(yv::secondDir() + "ftrace.txt");
    std::filesystem::remove(file);
    Init_Ftrace();
    EXPECT_EQ(yv::ftraceLevel(), std::atoi(c.level));
    Close_Unit(yv::kEngineTraceUnit);
    EXPECT_EQ(std::filesystem::exists(file), c.opened) << c.level;
  }
}

TEST_F(EngineTrace, WithoutADirectoryForWritableFilesTheWorkDirectoryHoldsIt) {
  write("main.ini", "[miscellaneous]\nftrace=2\n");
  setMainIniFile(path("main.ini").c_str());
  Init_Ftrace();
  Close_Unit(yv::kEngineTraceUnit);
  EXPECT_TRUE(std::filesystem::exists(yv::hostFileName(yv::workDir() + "ftrace.txt")));
}

class EngineTraceLines : public EngineTrace {
 protected:
  // Opens the trace at the level; the file's name.
  std::string start(const char* level) {
    write("main.ini", std::string("[miscellaneous]\nftrace=") + level + "\n");
    setMainIniFile(path("main.ini").c_str());
    Init_Ftrace();
    return yv::hostFileName(yv::workDir() + "ftrace.txt");
  }
  static std::string content(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// A text line is on the disk as soon as it is written, while the file is
// still open.
TEST_F(EngineTraceLines, ATextLineReachesTheFileAtOnce) {
  const std::string file = start("1");
  Trace_Text("Init_Program> start   ", 23);
  Trace_Text("second line and more", 11);
  EXPECT_EQ(content(file), "Init_Program> start\nsecond line\n");
}

TEST_F(EngineTraceLines, APairWrapsItsTextOverContinuationLines) {
  const std::string file = start("1");
  const std::string label(40, 'L');  // cut to 38
  std::string text;
  for (int i = 0; i < 110; ++i) text += static_cast<char>('a' + i % 26);
  Trace_Text_Pair(label, static_cast<int>(label.size()), text, static_cast<int>(text.size()));
  Trace_Text_Pair("Found:", 6, "C:\\A.DAT", 8);
  Close_Unit(yv::kEngineTraceUnit);
  const std::string expected = std::string(38, 'L') + " " + text.substr(0, 34) + "\n$ " +
                               text.substr(34, 70) + "\n$ " + text.substr(104) +
                               "\nFound: C:\\A.DAT\n";
  EXPECT_EQ(content(file), expected);
}

// A negative level opens the file but writes no line; level 0 writes
// nothing and makes no file.
TEST_F(EngineTraceLines, OnlyAPositiveLevelWritesLines) {
  for (const char* level : {"-1", "0"}) {
    const std::string file = start(level);
    Trace_Text("quiet", 5);
    Trace_Text_Pair("label", 5, "text", 4);
    Close_Unit(yv::kEngineTraceUnit);
    EXPECT_EQ(content(file), "") << level;
    std::filesystem::remove(file);
  }
}

}  // namespace
