#include "bridge/slot_file_services.h"

#include <cerrno>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "platform/files.h"
#include "shell/text_slots.h"

namespace {
std::string slotText(int n) {
  std::string field(kTextSlotWidth, ' ');
  int length = 0;
  Get_Text_Slot(n, field, length);
  return std::string(yv::trimmedRight(field));
}

void putSlot(int n, const std::string& text) {
  Set_Text_Slot(n, text, static_cast<int>(text.size()));
}
}  // namespace

void Copy_File(int& status) {
  const std::string from = slotText(1), to = slotText(2);
  if (!pl::isFile(from)) {
    status = ENOENT;
    return;
  }
  status = pl::copyFile(from, to, true) ? 0 : (errno != 0 ? errno : EIO);
}

void Split_Path() {
  const std::string path = slotText(1);
  std::string drive, rest = path;
  if (pl::hasDriveLetter(path)) {
    drive = path.substr(0, 2);
    rest = path.substr(2);
  }
  const auto sep = rest.find_last_of("\\/");
  const std::string directory = sep == std::string::npos ? std::string() : rest.substr(0, sep + 1);
  const std::string nameExt = sep == std::string::npos ? rest : rest.substr(sep + 1);
  const auto dot = nameExt.rfind('.');
  putSlot(1, drive);
  putSlot(2, directory);
  putSlot(3, dot == std::string::npos ? nameExt : nameExt.substr(0, dot));
  putSlot(4, dot == std::string::npos ? std::string() : nameExt.substr(dot));
}

void slotFileSize(int& result) { result = fileSize(slotText(1).c_str()); }
