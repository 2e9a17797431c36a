/*
 * Shows the picture readers' messages through one box call, where the kind of trouble selects icon
 * and caption and the text passes unchanged.
 */
#include "output/picture_messages.h"

#include "base/box_styles.h"
#include "base/system_hooks.h"

void imgFaultBox(const std::string& text) {
  yv::above::showBox(text, "", yv::box::IconExclamation);
}

void imgRefusalBox(const std::string& text) {
  yv::above::showBox(text, "", yv::box::IconInformation);
}

void imgMemoryBox(const std::string& text) {
  yv::above::showBox(text, "Memory Allocation Error", yv::box::SystemModal | yv::box::IconStop);
}
