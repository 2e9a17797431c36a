#pragma once
// A test folder with the C trace on, fake outside programs in its bin/
// folder (first on PATH) and the system's boxes recorded.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "base/settings.h"
#include "base/tests/base_fixture.h"
#include "base/tracing.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "platform/tests/print_service_fixture.h"

namespace basetest {

class OutsideProgramTest : public TempFolder {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    yv::installBridgeHooks();
    yv::test::clearShownBoxes();
    std::filesystem::create_directories(path("bin"));
    path_.emplace(path("bin") + ":/usr/bin:/bin");
    write("main.ini", "[miscellaneous]\nctrace=3\n");
    setMainIniFile(path("main.ini").c_str());
    char where[512] = "";
    ctraceInit(where, sizeof where);
  }
  void TearDown() override {
    ctraceClose();
    setMainIniFile("");
    path_.reset();
    TempFolder::TearDown();
  }
  // A shell script bin/name, executable; gives its path.
  std::string program(const std::string& name, const std::string& script) {
    write("bin/" + name, "#!/bin/sh\n" + script);
    ::chmod(path("bin/" + name).c_str(), 0755);
    return path("bin/" + name);
  }
  // The C trace written so far (it is closed: read it last).
  std::string ctrace() {
    ctraceClose();
    std::ifstream in(yv::hostFileName(yv::workDir() + "ctrace.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Waits up to two seconds for a file that a program writes.
  std::string awaitFile(const std::string& name) {
    for (int i = 0; i < 200 && !exists(name); ++i) pl::sleepMillis(10);
    pl::sleepMillis(20);
    return read(name);
  }

 private:
  std::optional<pltest::PathFor> path_;
};

}  // namespace basetest
