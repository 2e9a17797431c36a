// kirnasm: assembles a KIRN listing into a program file and its map file.
//
//   kirnasm LISTING PROGRAM.Y2X
//
// Writes PROGRAM.Y2X and, beside it, PROGRAM.MAP; exit status 0, or 1 with
// the error on the error stream (and no file written).
#include <cstring>
#include <iostream>
#include <string>

#include "tools/kirnasm/kirn_assembler.h"

namespace {

constexpr const char* kUsage =
    "usage: kirnasm LISTING PROGRAM.Y2X\n"
    "Assembles the KIRN listing into the program file PROGRAM.Y2X and its map\n"
    "file PROGRAM.MAP beside it. The listing syntax is described in\n"
    "tools/kirnasm/kirn_assembler.h.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << kUsage;
    return 0;
  }
  if (argc != 3) {
    std::cerr << kUsage;
    return 1;
  }
  std::string error;
  if (!yv::kirnasm::assembleFile(argv[1], argv[2], error)) {
    std::cerr << "kirnasm: " << argv[1] << ": " << error << "\n";
    return 1;
  }
  return 0;
}
