#include "symbols/symbol_file_names.h"

Symbol_File_Names_Record Symbol_File_Names = [] {
  Symbol_File_Names_Record r;
  r.current.clear();
  r.defaultName.clear();
  r.lastOpened.clear();
  return r;
}();
