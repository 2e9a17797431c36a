// One viewer on the screen: the record of the running viewer, the close
// request a newer viewer sends and its bounded wait.
#include "viewer/single_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>

#include "platform/files.h"
#include "platform/system.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

class SingleViewerTest : public test::ViewerRuntimeFolder {
 protected:
  void writeRecord(int processId, int window) {
    test::writeText(runningViewerRecord(),
                    std::to_string(processId) + " " + std::to_string(window) + "\n");
  }

  test::COffscreenGlut seam_;
};

TEST_F(SingleViewerTest, ARunningViewerIsAskedToCloseAndWaitedFor) {
  pl::Process older;
  ASSERT_TRUE(older.start({"sleep", "0.4"}));
  writeRecord(older.pid(), 6291462);
  RunningViewer found;
  ASSERT_TRUE(findRunningViewer(found));
  EXPECT_EQ(found.window, 6291462);
  testing::internal::CaptureStdout();
  // A short wait gives up while it runs; a longer one sees it end.
  EXPECT_FALSE(replaceRunningViewer(seam_, 40));
  EXPECT_TRUE(replaceRunningViewer(seam_, 5000));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "prevHWND: 6291462\nprevHWND: 6291462\n");
  EXPECT_EQ(seam_.closeRequests(), (std::vector<int>{6291462, 6291462}));
  // Ended (not yet reaped): nothing to replace.
  EXPECT_FALSE(findRunningViewer(found));
  older.wait();
}

TEST_F(SingleViewerTest, NoRequestWithoutAnotherRunningViewer) {
  struct Case {
    const char* name;
    std::string record;
  };
  const Case cases[] = {
      {"no record", ""},
      {"this process", std::to_string(pl::currentProcessId()) + " 5\n"},
      {"garbage", "viewer window\n"},
      {"no process", "999999999 5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pl::removeFile(runningViewerRecord());
    if (!c.record.empty()) test::writeText(runningViewerRecord(), c.record);
    EXPECT_TRUE(replaceRunningViewer(seam_, 10));
  }
  EXPECT_TRUE(seam_.closeRequests().empty());
}

TEST_F(SingleViewerTest, ARecordNamingAWindowThatIsGoneIsNotWaitedFor) {
  // The recorded process runs, but it is no viewer: its window is gone.
  pl::Process other;
  ASSERT_TRUE(other.start({"sleep", "5"}));
  writeRecord(other.pid(), 4242);
  seam_.goneWindows = {4242};
  testing::internal::CaptureStdout();
  // A wait far shorter than the process's life still ends in success.
  EXPECT_TRUE(replaceRunningViewer(seam_, 40));
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(seam_.closeRequests().empty());
  ::kill(other.pid(), SIGTERM);
  other.wait();
}

TEST_F(SingleViewerTest, RecordNamesThisViewerUntilItEnds) {
  recordRunningViewer(0);  // no window: nothing recorded
  EXPECT_FALSE(pl::exists(runningViewerRecord()));
  recordRunningViewer(77);
  EXPECT_EQ(test::readText(runningViewerRecord()),
            std::to_string(pl::currentProcessId()) + " 77\n");
  forgetRunningViewer();
  EXPECT_FALSE(pl::exists(runningViewerRecord()));
  // Another viewer's record stays.
  writeRecord(1, 5);
  forgetRunningViewer();
  EXPECT_TRUE(pl::exists(runningViewerRecord()));
}

}  // namespace
}  // namespace vz
