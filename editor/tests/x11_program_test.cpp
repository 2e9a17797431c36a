// The real yve on the test display (YV_TEST_DISPLAY, an Xvfb that
// scripts/test starts): text typed through xdotool, and a screenshot of its
// window compared with the reference picture.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/window/test.h"

namespace {

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    ::pclose(p);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

TEST(X11Program, TypedTextShowsInTheRealWindow) {
  const char* display = std::getenv("YV_TEST_DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "YV_TEST_DISPLAY is not set";
  if (run("command -v xdotool").empty() || run("command -v import").empty())
    GTEST_SKIP() << "xdotool or ImageMagick's import is missing";
  const std::string work =
      std::filesystem::temp_directory_path() / ("yve_x11_" + std::to_string(::getpid()));
  std::filesystem::create_directories(work);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("DISPLAY", display, 1);
    ::unsetenv("YV_HEADLESS");
    if (::chdir(work.c_str()) != 0) ::_exit(126);
    ::execl(YVE_PROGRAM, YVE_PROGRAM, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const std::string env = std::string("DISPLAY=") + display + " ";
  std::string window;
  for (int i = 0; i < 100 && window.empty(); ++i) {
    window = run(env + "xdotool search --name '^Yortab$' 2>/dev/null | head -n1");
    if (window.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  run(env + "xdotool windowfocus --sync " + window + " 2>/dev/null");
  run(env + "xdotool type --delay 30 --window " + window + " 'Typed in X11'");
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  const std::string shot = work + "/shot.png";
  std::string reference = std::string(YV_TEST_DATA) + "/x11_typed.png";
  // Under a window manager the window gets the size the manager gives it, so
  // the bars and the text box at its top left are compared, not the whole.
  const char* manager = std::getenv("YV_TEST_WINDOW_MANAGER");
  const bool managed = manager != nullptr && *manager != '\0';
  const std::string crop = managed ? " -crop 600x400+0+0 +repage" : "";
  run(env + "import -window " + window + crop + " " + shot);
  if (managed) {
    const std::string cropped = work + "/reference.png";
    run("convert " + reference + crop + " " + cropped);
    reference = cropped;
  }
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  pl::Surface picture;
  ASSERT_TRUE(pl::test::readPng(shot, picture)) << shot;
  EXPECT_EQ(pl::test::differenceFromReference(picture, reference), "");
  std::filesystem::remove_all(work);
}

}  // namespace
