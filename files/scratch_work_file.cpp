// The journal's work file of this program instance: "%YV05SCZZ.TMP" in the
// work folder with the login name in place of its last characters. A running
// instance holds an advisory lock on its file, so a second instance of the
// same login finds it in use and takes the name with "1", "2" or "3" at the
// end of the login name instead; when all four are in use the program stops.
#include "files/scratch_work_file.h"

#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/instance_lock.h"
#include "bridge/bridge.h"
#include "console/key_wait.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "database/journal_work_file.h"
#include "database/unit_files.h"
#include "shell/start_records.h"

namespace {
constexpr int kRetries = 3;
constexpr int kAllInUse = 1, kRetriedMessage = 958, kLoginMessage = 946;
constexpr int kSuffixChars = 4;
constexpr const char* kBaseName = "YV05SCZZ";

yv::InstanceLock& heldWorkFile() {
  static yv::InstanceLock lock;
  return lock;
}
YV_ENGINE_RELEASE_HOOK([] { heldWorkFile().release(); });

// The work-file name of a login name: its first four characters over the
// end of the base name, in the work folder.
std::string workFileFor(const std::string& login) {
  std::string base = kBaseName;
  const std::string suffix = login.substr(0, kSuffixChars);
  base.replace(base.size() - suffix.size(), suffix.size(), suffix);
  std::string name = yv::fixedField(base + ".TMP", 256);
  Prefix_Directory(name, 0);
  return yv::hostFileName(yv::trimmedRight(name));
}

// The login name of retry k (1 to 3): its last character (of the four the
// name uses) becomes the digit.
std::string retryLogin(std::string login, int k) {
  if (login.empty()) login = "Z";
  if (login.size() > kSuffixChars) login.resize(kSuffixChars);
  login.back() = static_cast<char>('0' + k);
  return login;
}

void tellRetry(const std::string& login) {
  Open_Message_Window();
  Show_Message(kRetriedMessage);
  Show_Message_Text(kLoginMessage, login, static_cast<int>(login.size()));
  Show_Message_Window();
  int cancelled = 0;
  Wait_Key_Cancelled(cancelled);
  Close_Message_Window();
  if (cancelled != 0) Stop_Program(9);
}
}  // namespace

void Init_Scratch_Work_File() {
  yv::InstanceLock& lock = heldWorkFile();
  if (!lock.held()) {
    std::string login(yv::trimmedRight(Key_Input.loginName));
    const std::string first = login;
    for (int k = 0; !lock.take(workFileFor(login)); ++k) {
      if (k == kRetries) Stop_Program(-kAllInUse);
      login = retryLogin(first, k + 1);
    }
    if (login != first) {
      Key_Input.loginName = yv::fixedField(login, kSuffixChars);
      tellRetry(login);
    }
  }
  yv::journal::setWorkFilePath(lock.name());
  yv::journal::openAt(lock.name());
}
