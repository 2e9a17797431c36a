/*
 * Moves group records and their names between the paged stores and memory. Current.group keeps the
 * record last loaded or put, so loading the same number again skips the store read; names bypass
 * this cache.
 */
#include "database/groups.h"

#include <algorithm>
#include <cstring>

#include "base/fixed_text.h"
#include "database/extents.h"
#include "database/records.h"

using namespace yv;

void Load_Group(int n) {
  Record_Area<group::kWords>& area = Current.group;
  if (n == area.numberLoaded) return;
  Get_Store_Record(Stores.groups, n, area.rec.w);
  // A number above highestSeen gets starting bounds in place of what the store returned: with
  // highestSeen 4, loading 6 resets record 6 in memory, and only Put_Group stores it.
  if (n > area.highestSeen) {
    area.rec.w[group::kLowPoint] = group::kNewLow;
    area.rec.w[group::kLowSymbol] = group::kNewLow;
    double e[4];
    Reset_Extents_2D(e);
    std::memcpy(&area.rec.w[group::kExtents2D], e, sizeof e);
    area.highestSeen = n;
  }
  area.numberLoaded = n;
}

void Put_Group(int n) {
  Record_Area<group::kWords>& area = Current.group;
  if (n == 0) return;
  // Without this, a later Load_Group would take the record for new and overwrite its stored
  // bounds.
  if (n > area.highestSeen) area.highestSeen = n;
  Put_Store_Record(Stores.groups, n, area.rec.w);
  area.numberLoaded = n;
}

void Get_Group_Name(std::string& name, int n) {
  char chars[group::kNameBytes];
  Get_Store_Record(Stores.groupNames, n, chars);
  for (char& c : chars) {
    if (c == '\0') c = ' ';
  }
  if (name.empty()) name.resize(group::kNameBytes);
  assignPadded(name, std::string_view(chars, group::kNameBytes));
}

void Put_Group_Name(int n, const std::string& name) {
  char chars[group::kNameBytes];
  std::memset(chars, ' ', sizeof chars);
  // Longer names are cut at eight bytes; "AB" keeps six trailing blanks.
  std::memcpy(chars, name.data(), std::min<std::size_t>(name.size(), group::kNameBytes));
  Put_Store_Record(Stores.groupNames, n, chars);
}
