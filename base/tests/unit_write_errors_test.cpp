// Write errors of the numbered units reach the caller: a file that grows past
// the size limit fails at a write or at its close with the system's reason,
// in every form, and a write point armed to fail fails with its error.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <functional>
#include <string>

#include "base/tests/child_process.h"
#include "base/tests/scratch_dir.h"
#include "base/units.h"
#include "base/write_faults.h"

namespace {

class UnitWriteErrors : public yvtest::ScratchDir {};

constexpr int kUnit = 31;
constexpr int kRecordBytes = 512;

// Opens the unit on the file and writes one piece (record n); the status.
struct Form {
  const char* name;
  std::function<int(const std::string&)> open;
  std::function<int(int)> write;
};

const Form kForms[] = {
    {"formatted sequential",
     [](const std::string& f) {
       int e = 0;
       Open_Unit_Checked(kUnit, f, "FORMATTED", "REPLACE", "READWRITE", " ", e);
       return e;
     },
     [](int) {
       int st = 0;
       Unit_Write_Line(kUnit, std::string(200, 'x'), st);
       return st;
     }},
    {"unformatted direct",
     [](const std::string& f) {
       int e = 0;
       Open_Unit_Direct(kUnit, f, kRecordBytes, "UNFORMATTED", "UNKNOWN", "READWRITE", " ", e);
       return e;
     },
     [](int n) {
       const std::string r(kRecordBytes, 'r');
       int st = 0;
       Unit_Write_Direct(kUnit, n, r.data(), kRecordBytes, st);
       return st;
     }},
    {"unformatted sequential",
     [](const std::string& f) {
       int e = 0;
       Open_Unit_Checked(kUnit, f, "UNFORMATTED", "REPLACE", "READWRITE", " ", e);
       return e;
     },
     [](int) {
       const std::string r(kRecordBytes, 's');
       int st = 0;
       Unit_Write_Record(kUnit, r.data(), kRecordBytes, st);
       return st;
     }},
};

// Writes 200 pieces and closes: the first failing status (write or close)
// and the runtime status it left; 0 and 0 when all went through.
int writeAll(const Form& form, const std::string& file, int& reason) {
  reason = 0;
  if (form.open(file) != 0) return -1;
  for (int n = 1; n <= 200; ++n) {
    if (form.write(n) != 0) {
      reason = Unit_Io_Status;
      Close_Unit(kUnit);
      return 1;
    }
  }
  int error = 0;
  Close_Unit(kUnit, error);
  reason = Unit_Io_Status;
  return error;
}

TEST_F(UnitWriteErrors, AFileThatReachesTheSizeLimitFailsWithEFBIG) {
  for (const Form& form : kForms) {
    const std::string file = path("OUT.BIN");
    const int code = yvtest::inChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit r{16384, 16384};
      ::setrlimit(RLIMIT_FSIZE, &r);
      int reason = 0;
      const int failed = writeAll(form, file, reason);
      return failed == 1 && reason == EFBIG ? 0 : 10 + failed;
    });
    EXPECT_EQ(code, 0) << form.name;
  }
}

// Records are written to the file in batches: records held back that cannot
// be written when the file is closed fail the close, and once a batch has
// failed, every later write fails too (what was reported written is lost).
TEST_F(UnitWriteErrors, HeldBackRecordsThatCannotBeWrittenFailTheClose) {
  const Form& form = kForms[2];
  ASSERT_STREQ(form.name, "unformatted sequential");
  const std::string file = path("HELD.BIN");
  const int code = yvtest::inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{16384, 16384};
    ::setrlimit(RLIMIT_FSIZE, &r);
    if (form.open(file) != 0) return 1;
    for (int n = 1; n <= 40; ++n)  // 20 KB: more than the file may hold
      if (form.write(n) != 0) return 2;
    int error = 0;
    Close_Unit(kUnit, error);
    return error != 0 && Unit_Io_Status == EFBIG ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  const int later = yvtest::inChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit r{16384, 16384};
    ::setrlimit(RLIMIT_FSIZE, &r);
    if (form.open(file) != 0) return 1;
    int failedAt = 0;
    for (int n = 1; n <= 400 && failedAt == 0; ++n)
      if (form.write(n) != 0) failedAt = n;
    if (failedAt == 0) return 2;
    if (form.write(failedAt + 1) == 0 || Unit_Io_Status != EFBIG) return 3;
    int error = 0;
    Close_Unit(kUnit, error);
    return error != 0 ? 0 : 4;
  });
  EXPECT_EQ(later, 0);
}

TEST_F(UnitWriteErrors, AnArmedWritePointFailsWithItsError) {
  for (const Form& form : kForms) {
    for (int k : {1, 7, 201}) {  // the first write, a later one, the close
      yv::armWriteFault(k, EIO);
      int reason = 0;
      const int failed = writeAll(form, path("ARMED.BIN"), reason);
      yv::armWriteFault(0, 0);
      const bool closeIsAPoint = k <= 200 || std::string(form.name) != "unformatted sequential";
      if (!closeIsAPoint) continue;
      EXPECT_EQ(failed, 1) << form.name << " point " << k;
      EXPECT_EQ(reason, EIO) << form.name << " point " << k;
    }
  }
}

}  // namespace
