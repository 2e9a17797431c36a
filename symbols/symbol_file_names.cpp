/*
 * Defines the shared record of symbol-file names, with all three names cleared.
 */
#include "symbols/symbol_file_names.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Symbol_File_Names_Record, Symbol_File_Names, [] {
  Symbol_File_Names_Record r;
  r.current.clear();
  r.defaultName.clear();
  r.lastOpened.clear();
  return r;
}());
