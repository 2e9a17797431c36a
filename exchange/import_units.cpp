/*
 * Keeps a table of C streams by unit number, shared by all functions here. An open takes its file
 * name from text slot 1, so the slot must be set first. The table owns its streams until they are
 * closed or detached.
 */
#include "exchange/import_units.h"

#include <string>

#include "base/engine_reset.h"
#include "exchange/import_slots.h"

Dwg_Handle_Table_Record Dwg_Handle_Table;

namespace {

bool unitInRange(int u) { return u >= 0 && u < Dwg_Handle_Table_Record::kUnits; }

// Every stream left open is closed when the engine gives back its files.
void closeAllUnits() {
  for (std::FILE*& stream : Dwg_Handle_Table.streams) {
    if (stream) std::fclose(stream);
    stream = nullptr;
  }
}
YV_ENGINE_RELEASE_HOOK(closeAllUnits);

void openUnit(const char* mode, int u, int& status) {
  // Stays 1 for a unit out of range, a blank slot or a failed fopen; in the last two the unit's
  // former stream is already closed.
  status = 1;
  if (!unitInRange(u)) return;
  rdwg_unit_close(u);
  const std::string name = yv::import_slots::slotText(1);
  if (name.empty()) return;
  Dwg_Handle_Table.streams[u] = std::fopen(name.c_str(), mode);
  if (Dwg_Handle_Table.streams[u]) status = 0;
}

}  // namespace

void rdwg_unit_open(int mode_bits, int u, int& status) {
  // Bits 5 give "rb", 4 give "wb"; 0 gives "w", which empties an existing file.
  std::string mode = (mode_bits & 1) != 0 ? "r" : "w";
  if ((mode_bits & 4) != 0) mode += "b";
  openUnit(mode.c_str(), u, status);
}

void rdwg_unit_open_rb(int u, int& status) { openUnit("rb", u, status); }

void rdwg_unit_close(int u) {
  if (!unitInRange(u) || !Dwg_Handle_Table.streams[u]) return;
  std::fclose(Dwg_Handle_Table.streams[u]);
  Dwg_Handle_Table.streams[u] = nullptr;
}

std::FILE* rdwg_unit_stream(int u) {
  return unitInRange(u) ? Dwg_Handle_Table.streams[u] : nullptr;
}

// Ownership passes in on every path: a stream for a unit out of range is closed at once.
void rdwg_unit_attach(int u, std::FILE* stream) {
  if (!unitInRange(u)) {
    if (stream) std::fclose(stream);
    return;
  }
  rdwg_unit_close(u);
  Dwg_Handle_Table.streams[u] = stream;
}

std::FILE* rdwg_unit_detach(int u) {
  if (!unitInRange(u)) return nullptr;
  std::FILE* stream = Dwg_Handle_Table.streams[u];
  Dwg_Handle_Table.streams[u] = nullptr;
  return stream;
}
