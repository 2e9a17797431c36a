#include "viewer/message_pool.h"

#include <gtest/gtest.h>

#include "viewer/tests/viewer_test_support.h"

namespace vz {
namespace {

class MessagePoolTest : public test::ViewerFolder {};

TEST_F(MessagePoolTest, PrefixesAndTheWholeHistory) {
  logError("Load %s error!\n", "x");
  logWarning("w\n");
  EXPECT_EQ(log(), "<Error>: Load x error!\n<Warn>: w\n");
  logMessage("run on");
  logMessage(" and on\n");
  EXPECT_EQ(log(), "<Error>: Load x error!\n<Warn>: w\n<Msg>: run on<Msg>:  and on\n");
  // A deleted log loses nothing: the next message writes everything again.
  std::filesystem::remove(path("log.txt"));
  logMessage("again\n");
  EXPECT_EQ(log(),
            "<Error>: Load x error!\n<Warn>: w\n<Msg>: run on<Msg>:  and on\n<Msg>: again\n");
}

TEST_F(MessagePoolTest, LongTextsAreCut) {
  logWarning("%s", std::string(2000, 'a').c_str());
  const std::string text = log();
  EXPECT_EQ(text.size(), 1023u);
  EXPECT_EQ(text.substr(0, 8), "<Warn>: ");
}

TEST_F(MessagePoolTest, UnwritableLogKeepsTheMessageForLater) {
  // A folder in the way of log.txt: it cannot be opened, even by root.
  std::filesystem::create_directory(path("log.txt"));
  EXPECT_FALSE(CMessagePool::instance().error("<Error>: first\n"));
  EXPECT_EQ(lastLogFailure(), "open log file for message pool error!\n");
  logMessage("second\n");  // goes on without ending anything
  std::filesystem::remove(path("log.txt"));
  EXPECT_TRUE(CMessagePool::instance().message("<Msg>: third\n"));
  EXPECT_EQ(lastLogFailure(), "");
  EXPECT_EQ(log(), "<Error>: first\n<Msg>: second\n<Msg>: third\n");
}

}  // namespace
}  // namespace vz
