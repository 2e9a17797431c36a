// A store read for display (a composed drawing's placement, a listing) is
// held for reading only: a read-only store is read without a question about
// its permissions and stays byte for byte as it was, and a write to it fails
// with a status instead of changing it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <numeric>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/tests/store_fixture.h"

using namespace yv::test;
using namespace yv::store;

namespace {

class StoreReadOnly : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    file_ = path("REF.DTA");
    makeStore(file_);
    words_.resize(2 * 124 + 7);
    std::iota(words_.begin(), words_.end(), 1);
    writeEntry(file_, "PART", words_);
  }
  mode_t modeOf() const {
    struct stat st {};
    ::stat(file_.c_str(), &st);
    return st.st_mode & 0777;
  }
  std::string file_;
  std::vector<int> words_;
};

// The composed drawing's way of reaching a placement's store: by entry name.
int findEntry(const std::string& file, const std::string& name) {
  int words[kNameWords];
  const std::string n = yv::fixedField(name, kNameChars);
  for (int k = 0; k < kNameWords; ++k) words[k] = textWord(n.substr(4 * k, 4));
  int first = 0, status = 0;
  Find_Store_Entry(yv::fixedField(file, 256), words, first, status);
  return status == 0 ? first : 0;
}

TEST_F(StoreReadOnly, AReadOnlyReferencedStoreIsReadWithoutAQuestionAndKeptAsItWas) {
  for (const mode_t mode : {0444, 0644}) {
    SCOPED_TRACE(mode);
    ::chmod(file_.c_str(), mode);
    const auto before = bytesOf(file_);
    // The last store was written: the referenced one is still only read.
    Store_File_State.writeIntent = 1;
    yv::test::clickInDialog(yv::prompt_form::kOk);  // a question would take this answer
    const int first = findEntry(file_, "PART");
    ASSERT_GT(first, 0);
    EXPECT_TRUE(yv::unitReadOnly(Store_File_State.unit));
    Set_Store_Word_Pos(999);
    std::vector<int> read;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      int w = 0;
      Read_Store_Word(w);
      read.push_back(w);
    }
    EXPECT_EQ(read, words_);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 1);
    Close_Store(-1);
    yv::test::clearDialogScript();
    EXPECT_EQ(bytesOf(file_), before);
    EXPECT_EQ(modeOf(), mode);
  }
}

TEST_F(StoreReadOnly, AWriteToAStoreOpenedForReadingFailsAndChangesNothing) {
  const auto before = bytesOf(file_);
  ASSERT_GT(findEntry(file_, "PART"), 0);
  std::int32_t w[kRecordWords + 1] = {};
  int status = 0;
  writeRecord(Store_File_State.unit, 40, w, status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(Unit_Io_Status, EBADF);
  // Writing the index back, as a save would, fails the same way.
  Close_Store(1);
  EXPECT_NE(Store_Io_Error, 0);
  EXPECT_EQ(bytesOf(file_), before);
}

}  // namespace
