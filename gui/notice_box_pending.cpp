#include "base/pending.h"
#include "gui/notice_box.h"

// Pending: the dialog layer is not built yet. A notice is kept in a list as
// if the user had read it and pressed OK.
void dlgNoticeLines(const char* title, const char* const* lines, int count) {
  YV_PENDING();
  yv::Notice notice{title != nullptr ? title : "", {}};
  for (int i = 0; i < count; ++i) notice.lines.emplace_back(lines[i] != nullptr ? lines[i] : "");
  yv::noticesShown().push_back(std::move(notice));
}

std::vector<yv::Notice>& yv::noticesShown() {
  static std::vector<Notice> notices;
  return notices;
}
