#pragma once
// The writers' tests' use of the ezdxf referee.
#include <gtest/gtest.h>

#include <string>

#include "exchange/tests/export_referee.h"

namespace yv::test {

// ezdxf must read the file and audit it with no errors and no fixes.
inline Referee_Verdict refereeClean(const std::string& file) {
  Referee_Verdict v = ezdxfReferee(file);
  EXPECT_TRUE(v.ran) << file;
  EXPECT_EQ(v.errors, 0) << file;
  EXPECT_EQ(v.fixes, 0) << file;
  for (const auto& f : v.findings) ADD_FAILURE() << "ezdxf: " << f;
  return v;
}

}  // namespace yv::test
