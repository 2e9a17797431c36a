// The file deletion with its status and the clock in seconds.
#include "base/small_system_services.h"

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "base/fixed_text.h"
#include "base/tests/scratch_dir.h"

namespace {

using DeleteFileStatus = yvtest::ScratchDir;

// The name ends at the given length or at its trailing blanks. "X.TXT" has 5 characters and
// "DOOMED.TXT" has 10, so the length of the X.TXT path plus 5 stops just before JUNK. A length
// beyond the end of the text, such as 256, does no harm to the name.
TEST_F(DeleteFileStatus, DeletesTheNamedFileOrSaysWhyNot) {
  const struct {
    const char* label;
    std::string field;
    int length;
    int status;
    bool gone;  // DOOMED.TXT afterwards
  } cases[] = {
      {"the file", yv::fixedField(path("DOOMED.TXT"), 256), 256, 0, true},
      {"cut at the length", path("DOOMED.TXT") + "JUNK", static_cast<int>(path("X.TXT").size()) + 5,
       0, true},
      {"a missing file", path("NONE.TXT"), 256, ENOENT, false},
      {"a folder stays", path("FOLDER"), 256, EISDIR, false},
      {"a blank name", std::string(40, ' '), 40, ENOENT, false},
      {"no length", path("DOOMED.TXT"), 0, ENOENT, false},
  };
  std::filesystem::create_directory(path("FOLDER"));
  for (const auto& c : cases) {
    // Written anew for each case, because a successful deletion takes it away and a failing one
    // must leave it.
    write("DOOMED.TXT", "x");
    int status = -1;
    Delete_File_Status(c.field, c.length, status);
    EXPECT_EQ(status, c.status) << c.label;
    EXPECT_EQ(!std::filesystem::exists(path("DOOMED.TXT")), c.gone) << c.label;
  }
  EXPECT_TRUE(std::filesystem::is_directory(path("FOLDER")));
}

TEST(TimeSeconds, SecondsSince1970) {
  const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
  std::int64_t seconds = 0;
  Time_Seconds(seconds);
  // The clock was read before the call, so the result cannot be smaller; two seconds allow for a
  // slow run.
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, before + 2);
}

}  // namespace
