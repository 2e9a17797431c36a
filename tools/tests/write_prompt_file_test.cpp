// The prompt-file writer refuses every bad line of a catalogue source with a
// message naming the line, and writes no prompt file then.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class WritePromptFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yvpromptXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Runs the writer on the source text: its exit code and what it wrote to
  // the error stream.
  int run(const std::string& source, std::string& errors) {
    std::ofstream(dir_ / "messages.txt") << source;
    const std::string command =
        std::string(YV_WRITE_PROMPT_FILE) + " " + (dir_ / "messages.txt").string() + " " +
        (dir_ / "YVDATA.970").string() + " 2>" + (dir_ / "errors.txt").string();
    const int status = std::system(command.c_str());
    std::ifstream in(dir_ / "errors.txt");
    errors.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir_;
};

TEST_F(WritePromptFile, ABadLineIsRefusedWithItsLineNumber) {
  struct Case {
    const char* line;
    const char* message;
  } const cases[] = {
      {"1234567890|ten digits", "line 2: message number 1234567890 outside 1 to 5000"},
      {"99999999999999999999999|more digits than any integer",
       "line 2: message number 99999999999999999999999 outside 1 to 5000"},
      {"5001|one past the highest", "line 2: message number 5001 outside 1 to 5000"},
      {"0|zero", "line 2: message number 0 outside 1 to 5000"},
      {"-7|negative", "line 2: bad message number '-7'"},
      {"no bar", "line 2: expected number|text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::string errors;
    EXPECT_EQ(run(std::string("1|first\n") + c.line + "\n", errors), 1);
    EXPECT_EQ(errors, std::string(c.message) + "\n");
    EXPECT_FALSE(fs::exists(dir_ / "YVDATA.970"));
  }
}

TEST_F(WritePromptFile, LeadingZerosAreNoExtraDigits) {
  std::string errors;
  EXPECT_EQ(run("# a comment\n00000000003|third\n1|first\n", errors), 0) << errors;
  EXPECT_EQ(fs::file_size(dir_ / "YVDATA.970"), 3u * 72u);
}

}  // namespace
