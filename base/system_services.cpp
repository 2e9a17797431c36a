#include "base/system_services.h"

#include "base/pending.h"

namespace yv {
SystemServiceLog& systemServiceLog() {
  static SystemServiceLog log;
  return log;
}
}  // namespace yv

void Execute_system_command(const char* commandLine, int mode, int& status) {
  YV_PENDING();
  yv::systemServiceLog().command = commandLine ? commandLine : "";
  yv::systemServiceLog().commandMode = mode;
  status = 1;  // nothing can be started yet
}

void programForType(const char* /*fileType*/, std::string& command, int& status) {
  YV_PENDING();
  command.clear();
  status = 1;
}

void playSound(const char* name, int mode) {
  YV_PENDING();
  yv::systemServiceLog().sound = name ? name : "";
  yv::systemServiceLog().soundMode = mode;
}
