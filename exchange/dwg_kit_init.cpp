/*
 * Finds the kit's initialisation file, starts the kit with it and tells the user when either step
 * fails. The status is 1 for a missing file and -1 for a kit that refuses to start; dwg_kit_start
 * takes both as failure.
 */
#include <string>

#include "base/system_hooks.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "exchange/settings_file_search.h"
#include "graphics/device_output.h"

namespace {

constexpr const char* kInitFile = "adinit26.dat";
constexpr int kInitFileMissing = 2459;
constexpr int kInitFailed = 3138;

}  // namespace

void dwg_kit_init(int& status) {
  const std::string path = dwg_find_settings_file(kInitFile);
  if (path.empty()) {
    dwg_text_line(yv::formatCatalogue(dwg_msg_text(kInitFileMissing), {kInitFile}));
    status = 1;
    return;
  }
  // Preset so that the box below has a message number even when adKitInit fails without storing
  // one.
  short message = kInitFailed;
  if (adKitInit(path.c_str(), &message)) {
    status = 0;
    return;
  }
  beep();
  const int error = adLastError();
  const std::string text = yv::formatCatalogue(dwg_msg_text(message), {error, adErrorText(error)});
  yv::above::showBox(text, "Error", yv::box::Ok | yv::box::IconInformation);
  status = -1;
}
