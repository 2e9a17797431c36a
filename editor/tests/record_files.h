// Exchange records read from and written to files, for the editor's tests.
#pragma once

#include <cstdio>
#include <string>

#include "editor_exchange/exchange_record.h"

namespace yve::test {

// The record a file holds (not valid when it does not open).
inline ExchangeRecord record_in(const std::string& path) {
  ExchangeRecord r;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    read_editor_text(f, r);
    std::fclose(f);
  }
  return r;
}

inline void write_record(const std::string& path, const ExchangeRecord& r) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    write_editor_text(f, r);
    std::fclose(f);
  }
}

}  // namespace yve::test
