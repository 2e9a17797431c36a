// A file given to the import's text scan: its release as a DXF file (the
// $ACADVER of its header, text or binary) and as a DWG file, the tests of
// its start (a DWG file to convert, a converter's output that is DXF),
// then every group-code pair of it read through unit 0.
#include <cstdio>

#include "exchange/dwg_converter.h"
#include "exchange/dxf_text_scan.h"
#include "exchange/import_open.h"
#include "exchange/import_units.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = yv::fuzz::writeScratchFile("scan.dxf", data, size);
  rdwg_dxf_release(path);
  rdwg_dwg_release(path);
  rdwg_begins_as_dwg(path);
  yv::dwg_converter::beginsAsDxf(path);
  rdwg_unit_attach(0, std::fopen(path.c_str(), "rb"));
  for (int mode : {1, 0}) {
    if (std::FILE* in = rdwg_unit_stream(0)) std::rewind(in);
    while (rdwg_dxf_pair(mode) >= 0) {}
  }
  rdwg_dxf_find_header();
  rdwg_unit_close(0);
  return 0;
}
