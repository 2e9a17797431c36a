/*
 * Passes text between strings and the numbered slots, cutting at kTextSlotWidth characters on the
 * way in and trimming on the way out.
 */
#include "exchange/import_slots.h"

#include "base/system_hooks.h"

namespace yv::import_slots {

std::string slotText(int n) {
  std::string field(kTextSlotWidth, ' ');
  int length = 0;
  yv::above::getTextSlot(n, field, length);
  // A length that is negative or not below the field's size leaves the whole field to the
  // trimming.
  if (length >= 0 && static_cast<std::size_t>(length) < field.size()) field.resize(length);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\0')) field.pop_back();
  return field;
}

void setSlotText(int n, const std::string& text) {
  const std::string kept = text.substr(0, kTextSlotWidth);
  yv::above::setTextSlot(n, kept, static_cast<int>(kept.size()));
}

}  // namespace yv::import_slots
