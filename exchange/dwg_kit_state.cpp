/*
 * Keeps the kit's running state and owns both sets of record buffers. A start allocates the first
 * set, initialises the kit and, for mode 0, installs handlers and file hooks; a stop undoes this.
 * The second set is allocated on request, independent of whether the kit runs.
 */
#include <memory>
#include <new>

#include "base/engine_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "exchange/dwgio.h"

namespace {

constexpr int kNoMemoryMessage = 2382;

struct Kit_State {
  bool started = false;
  std::unique_ptr<Dwg_Kit_Records> records;
  std::unique_ptr<Dwg_Kit_Records> second;
};
Kit_State g_kit;

void releaseAll() {
  if (g_kit.started) adKitShutdown();
  adSetFileHooks(nullptr);
  g_kit = {};
}

YV_ENGINE_RESET_HOOK(releaseAll);

}  // namespace

int dwg_kit_start(int mode) {
  // The mode counts only in the call that really starts the kit; to change it, dwg_kit_stop must
  // come first.
  if (g_kit.started) return 0;
  g_kit.records.reset(new (std::nothrow) Dwg_Kit_Records());
  if (!g_kit.records) {
    dwg_msg_line(kNoMemoryMessage);
    return -1;
  }
  adSetErrorHandler(dwg_kit_io_error);
  int status = 0;
  dwg_kit_init(status);
  if (status != 0) {
    // Without this a failed start would keep the buffers; the next call begins again from the
    // allocation.
    g_kit.records.reset();
    return -1;
  }
  if (mode == 0) {
    adSetStateFlagA();
    adUseDwgHandlers();
    adUseDxfHandlers();
    // The kit reads the import's files through the program's file layer.
    adSetFileHooks(dwgio_file_hooks());
  }
  adSetStateFlagB(1);
  // Set last, since dwg_kit_records gives null until then.
  g_kit.started = true;
  return 0;
}

void dwg_kit_stop() {
  if (g_kit.started) {
    adKitShutdown();
    adSetFileHooks(nullptr);
    g_kit.records.reset();
    g_kit.started = false;
  }
  // Outside the test because the second set can exist without a started kit.
  g_kit.second.reset();
}

void dwg_free_import_buffers() {
  // The close-down calls this after dwg_kit_stop; records left by a kit that
  // failed to start go here too.
  if (!g_kit.started) g_kit.records.reset();
  g_kit.second.reset();
}

Dwg_Kit_Records* dwg_kit_records() { return g_kit.started ? g_kit.records.get() : nullptr; }

Dwg_Kit_Records* dwg_kit_second_records() {
  if (!g_kit.second) g_kit.second.reset(new (std::nothrow) Dwg_Kit_Records());
  return g_kit.second.get();
}

bool dwg_kit_started() { return g_kit.started; }
