// A TrueType face file read to be embedded in a printed document, and the
// Type 42 font written of it; the second face of a collection read as well.
#include <sstream>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/print/postscript_faces.h"
#include "platform/print/truetype_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto glyphOf = [](char32_t c) { return static_cast<unsigned>(c); };
  std::ostringstream out;
  pl::print::ps::beginFaces(out);
  pl::print::ps::embeddedFace(out, yv::fuzz::writeScratchFile("face.ttf", data, size), 0, glyphOf);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (const auto face = pl::print::readTrueTypeFace(bytes, 1)) {
    std::ostringstream second;
    pl::print::ps::writeType42(second, "Second", *face, glyphOf);
  }
  return 0;
}
