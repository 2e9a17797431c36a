// The DDE server's start and close-down.
#include "attributes/dde_server.h"
#include "base/box_styles.h"
#include "base/engine_reset.h"
#include "base/tracing.h"
#include "base/system_hooks.h"

namespace {
// The service goes with the program's other system resources.
void closeService() { yv::dde::unregisterService(); }
YV_ENGINE_RELEASE_HOOK(closeService);
}  // namespace

int ddeInit() {
  DDE_Advise_List.entries.clear();
  const bool registered = yv::dde::registerService(
      yv::dde::kServiceName,
      [](const yv::dde::Call& c) { return ddeCallback(c.type, c.format, c.topic, c.item, c.data); },
      [](const std::string& line) { ctracePrintf("ddeCallback> %s\n", line.c_str()); });
  if (!registered) {
    ctracePrintf("ddeInit> Cannot register the service\n");
    yv::above::showBox("Cannot register with DDEML.DLL", "",
                       yv::box::Ok | yv::box::IconExclamation);
    return 0;
  }
  ctracePrintf("ddeInit> Registered %s\n", yv::dde::kServiceName);
  return 1;
}

void ddeCloseDown() {
  yv::dde::unregisterService();
  DDE_Advise_List.entries.clear();
  ctracePrintf("ddeCloseDown> Closed\n");
}
