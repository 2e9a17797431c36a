/*
 * Assembles a listing file into a program file with its map file beside it. The listing is read
 * whole in binary mode, handed to assemble, and only a successful result reaches writeText, first
 * for the program and then for the map. Every failure puts its reason in the caller's error string
 * and returns false.
 */
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/kirnasm/kirn_assembler.h"

namespace yv::kirnasm {

namespace {

// X.Y2X (in any case) gives X.MAP; any other name has ".MAP" added.
std::string mapPathOf(const std::string& programPath) {
  std::string path = programPath;
  const std::filesystem::path p(programPath);
  std::string extension = p.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The upper-cased copy is only compared, so the stem keeps its case: demo.y2x gives demo.MAP,
  // and demo.bin gives demo.bin.MAP.
  if (extension == ".Y2X") path.resize(path.size() - extension.size());
  return path + ".MAP";
}

bool writeText(const std::string& path, const std::string& text, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write that fails only at the flush still shows in the stream
  // state tested below.
  out.close();
  if (!out) error = "cannot write " + path;
  return static_cast<bool>(out);
}

}  // namespace

bool assembleFile(const std::string& listingPath, const std::string& programPath,
                  std::string& error) {
  std::ifstream in(listingPath, std::ios::binary);
  if (!in) {
    error = "cannot read " + listingPath;
    return false;
  }
  const std::string listing(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    error = "cannot read " + listingPath;
    return false;
  }
  // Nothing is written unless the whole listing assembles.
  const Assembly a = assemble(listing);
  if (!a.ok) {
    error = a.error;
    return false;
  }
  return writeText(programPath, a.y2x, error) && writeText(mapPathOf(programPath), a.map, error);
}

}  // namespace yv::kirnasm
