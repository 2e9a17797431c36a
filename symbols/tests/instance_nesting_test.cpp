// Nested instances: a source already being drawn, or one nested past the
// cap, is not entered again and is named once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "symbols/instance_sources.h"

namespace {

using namespace yv::instance;

class InstanceNesting : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
  }
  void TearDown() override { yv::resetEngineState(); }
  static int linesNaming(const std::string& key) {
    int n = 0;
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(key) != std::string::npos) ++n;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(key) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(InstanceNesting, ACycleIsRefusedWhereItClosesAtEachDepth) {
  for (int depth = 1; depth <= 3; ++depth) {
    yv::resetEngineState();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    std::vector<std::string> keys;
    for (int k = 0; k < depth; ++k)
      keys.push_back("S.DTA|E" + std::to_string(depth) + std::to_string(k));
    for (const std::string& k : keys) {
      ASSERT_TRUE(mayEnter(k)) << depth;
      enter(k);
    }
    // The last source names the first again, twice: refused, said once.
    EXPECT_FALSE(mayEnter(keys.front())) << depth;
    EXPECT_TRUE(takeRefused());
    EXPECT_FALSE(mayEnter(keys.front())) << depth;
    EXPECT_EQ(linesNaming(keys.front()), 1) << depth;
    for (std::size_t k = 0; k < keys.size(); ++k) leave();
    EXPECT_EQ(openSources(), 0);
    EXPECT_TRUE(mayEnter(keys.front())) << "drawn again once it is closed";
  }
}

TEST_F(InstanceNesting, TheDepthIsCapped) {
  for (int k = 0; k < kDepthCap; ++k) {
    const std::string key = "S|" + std::to_string(k);
    ASSERT_TRUE(mayEnter(key));
    enter(key);
  }
  EXPECT_FALSE(mayEnter("S|DEEPER"));
  EXPECT_EQ(linesNaming("S|DEEPER"), 1);
  leave();
  EXPECT_TRUE(mayEnter("S|DEEPER"));
}

}  // namespace
