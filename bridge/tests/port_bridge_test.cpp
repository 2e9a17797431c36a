// The engine's forms of the digitiser and plotter port services, and the
// plotter's retry count beside the main window's timers.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "base/fixed_text.h"
#include "base/plotter_port.h"
#include "base/serial_port.h"
#include "base/tests/port_fixture.h"
#include "bridge/bridge.h"
#include "bridge/bridge_hooks.h"
#include "bridge/timers.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "graphics/device_records.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

using PortBridge = basetest::PortFolder;

TEST_F(PortBridge, TheDigitiserFormsSendAndReadOverTheTabletsPort) {
  int status = -1;
  Open_Serial_Port(2, 9600, 0, 1, 8, status);
  ASSERT_EQ(status, 0);
  Digitiser_Set_Request(3, 6, yv::fixedField("REQ", 40));
  EXPECT_EQ(Serial_Port_State.requestText, "REQ");
  Digitiser_Send_Init(status, yv::fixedField("IN\\r\\n", 255));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(com_.received(), "IN\r\n");
  Digitiser_Send_Text(status, yv::fixedField("\\065\\066", 255));
  EXPECT_EQ(com_.received(), "AB");
  com_.send("\r\n0012A4\r\n");
  std::string text(40, 'x');
  int count = -1;
  Digitiser_Read_Line(status, count, text);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(text.size(), 40u);
  EXPECT_EQ(text.substr(0, 6), "0012 4");
}

TEST_F(PortBridge, ASilentTabletAnswersThroughTheFormWithItsTimeOut) {
  int status = -1;
  Open_Serial_Port(2, 9600, 0, 1, 8, status);
  Digitiser_Set_Request(3, 6, yv::fixedField("", 40));
  std::string text(40, ' ');
  int count = -1;
  Digitiser_Read_Line(status, count, text);
  EXPECT_EQ(status, 3000);
}

TEST_F(PortBridge, PortWriteCharWritesTheFirstCharacterToThePlotter) {
  int status = -1;
  plotPortOpen(9600, 4, status, 0, 1, 8);  // LPT1
  ASSERT_EQ(status, 0);
  Port_Write_Char("PA", status);
  EXPECT_EQ(status, 0);
  Port_Write_Char("", status);
  EXPECT_EQ(lpt_.received(), "P ");
  plotPortClose();
  Port_Write_Char("Q", status);
  EXPECT_EQ(status, EBADF);
}

TEST_F(PortBridge, AnUnreadablePlotterIniIsNamedInTheMessageWindow) {
  yv::installBridgeHooks();
  const char* saved = std::getenv("YV_INSTALL_DIR");
  const std::string install = saved != nullptr ? saved : "";
  // The messages of the installation; its PLOTTER.INI in the test's folder.
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  ::setenv("YV_INSTALL_DIR", root().c_str(), 1);
  yv::resetDirectories();
  setMainIniFile(path("main.ini").c_str());
  std::filesystem::create_directory(path("PLOTTER.INI"));
  int status = -1;
  plotPortOpen(9600, 4, status, 0, 1, 8);
  ::setenv("YV_INSTALL_DIR", install.c_str(), 1);
  EXPECT_EQ(status, 0);
  bool named = false;
  for (const std::string& line : yv::shownMessageLines())
    named |= line.find("this file cannot be read") != std::string::npos;
  EXPECT_TRUE(named) << ::testing::PrintToString(yv::shownMessageLines());
  EXPECT_EQ(lpt_.received(50), "");
}

class PlotterTimers : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::WindowClass wc;
    wc.name = "PortBridgeTimers";
    wc.proc = pl::defaultWindowProc;
    pl::registerClass(wc);
    pl::CreateParams p;
    p.className = wc.name;
    window_ = pl::createWindow(p);
    ASSERT_NE(window_, pl::kNoWindow);
    saved_ = Device_State.window;
  }
  void TearDown() override {
    Device_State.window = saved_;
    pl::test::reset();
  }
  pl::Window window_ = pl::kNoWindow;
  std::uint32_t saved_ = 0;
};

TEST_F(PlotterTimers, ARunningTimerShortensTheRetriesUntilItIsKilled) {
  Device_State.window = static_cast<std::uint32_t>(window_);
  int status = 0;
  tmSetTimer(2, 5, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Plotter_Port_State.retryCount, 4);
  tmKillTimer(2);
  EXPECT_EQ(Plotter_Port_State.retryCount, 200);
}

TEST_F(PlotterTimers, ARefusedTimerPutsTheRetriesBack) {
  Device_State.window = 0;
  int status = 0;
  tmSetTimer(2, 5, status);
  EXPECT_EQ(status, 10);
  EXPECT_EQ(Plotter_Port_State.retryCount, 200);
}

}  // namespace
