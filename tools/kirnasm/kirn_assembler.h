#pragma once
// kirnasm: assembles a readable listing into a KIRN program file (.Y2X) and
// its map file (.MAP). Used by the program's tests, fuzz seeds, benchmarks and
// the shipped demonstration program.
//
// Listing, one statement a line; ';' starts a comment outside strings:
//   name:                   a label: the number of the next instruction; a
//                           statement may follow it on the same line
//   .string NAME "text"     a string constant, numbered 0, 1, ... in order;
//                           \" is a quote, \\ a backslash (a backslash before
//                           any other character stands for itself); at most
//                           511 characters and no line end
//   .entry label            where the run starts (default: instruction 0);
//                           also an instruction number
//   .proc NAME              a procedure starts at the next instruction
//                           (written to the .MAP, kind 0); NAME also serves as
//                           an operand where no label or string has that name
//   mnemonic [operand]      one instruction (table below); mnemonics in any case
//   op N [operand]          any opcode by its number (-99998 to 99999)
// Names (labels, strings, procedures) start with a letter or '_' and go on
// with letters, digits, '_', '.' and '$'; they are case-sensitive. A label or
// string name is defined once; labels may be used before they are defined.
// An operand is an integer (decimal with an optional sign, or 0x hex up to
// 0xFFFFFFFF giving those 32 bits), a label, a string constant's NAME (its
// number), or for pushr a real literal (its single-precision bits: pushr 1.0
// gives 1065353216; a hex operand gives the bits as written). A label operand
// is the instruction number for call and any other opcode, and the relative
// distance (target - this - 1) for jump and jumpf (also written op 37, op 38).
// These need an operand: push to leag (0-13, 22-29), ldlx to call (30-35),
// jump, jumpf and bounds. These take an optional one, 0 when left out: ret
// (arguments dropped), fputi, fputr, fputs (width mode), fgeti, fgetr, fgets
// (width given), opcodes 14-20 and every op N. The others take none.
// No opcode or operand may be -99999 (a jump's distance included): the
// loader reads that value as "no number" and refuses the file.
//
// The program file: the number of strings; each string followed by a NUL,
// one a line; a header line "        1"; a blank line; the entry address from
// column 11; then one "opcode operand" line per instruction. The map file:
// "fetch-index 0 NAME" per procedure, the fetch index being its first
// instruction's number + 1. The loader looks for the map under the program's
// name as started plus ".MAP": started as X (without ".Y2X"), program X.Y2X
// finds the X.MAP that assembleFile writes beside it.
#include <string>
#include <string_view>
#include <vector>

namespace yv::kirnasm {

struct Mnemonic {
  const char* name;
  int opcode;
  bool relative;  // a label operand is a jump distance
};

// The names of opcodes 0-99 (14-20 have none: "op 14" ...).
inline constexpr Mnemonic kMnemonics[] = {
    {"push", 0, false},    {"ldl", 1, false},    {"ldg", 2, false},     {"ldli", 3, false},
    {"idxl", 4, false},    {"idxg", 5, false},   {"idxp", 6, false},    {"pushr", 7, false},
    {"ldlr", 8, false},    {"ldgr", 9, false},   {"ldlir", 10, false},  {"idxlr", 11, false},
    {"idxgr", 12, false},  {"idxpr", 13, false}, {"halt", 21, false},   {"ldlp", 22, false},
    {"ldgp", 23, false},   {"ldlip", 24, false}, {"idxlp", 25, false},  {"idxgp", 26, false},
    {"idxpp", 27, false},  {"leal", 28, false},  {"leag", 29, false},   {"ldlx", 30, false},
    {"eaddl", 31, false},  {"eaddg", 32, false}, {"eaddp", 33, false},  {"reserve", 34, false},
    {"call", 35, false},   {"stop", 36, false},  {"jump", 37, true},    {"jumpf", 38, true},
    {"ret", 39, false},    {"end", 40, false},   {"bounds", 41, false}, {"not", 42, false},
    {"negi", 43, false},   {"negr", 44, false},  {"itor", 45, false},   {"itor2", 46, false},
    {"eqi", 47, false},    {"eqr", 48, false},   {"eqp", 49, false},    {"eqs", 50, false},
    {"nei", 51, false},    {"ner", 52, false},   {"nep", 53, false},    {"nes", 54, false},
    {"addi", 55, false},   {"addr", 56, false},  {"addp", 57, false},   {"subi", 58, false},
    {"subr", 59, false},   {"subp", 60, false},  {"lti", 61, false},    {"ltr", 62, false},
    {"gti", 63, false},    {"gtr", 64, false},   {"lei", 65, false},    {"ler", 66, false},
    {"gei", 67, false},    {"ger", 68, false},   {"and", 69, false},    {"or", 70, false},
    {"muli", 71, false},   {"mulr", 72, false},  {"mulp", 73, false},   {"divi", 74, false},
    {"divr", 75, false},   {"divp", 76, false},  {"sti", 77, false},    {"str", 78, false},
    {"stp", 79, false},    {"sts", 80, false},   {"sin", 81, false},    {"cos", 82, false},
    {"sqrt", 83, false},   {"exp", 84, false},   {"log", 85, false},    {"atan", 86, false},
    {"rtoi", 87, false},   {"dist", 88, false},  {"fopenr", 89, false}, {"fopenw", 90, false},
    {"fclose", 91, false}, {"fputi", 92, false}, {"fputr", 93, false},  {"fputs", 94, false},
    {"fwrite", 95, false}, {"fgeti", 96, false}, {"fgetr", 97, false},  {"fgets", 98, false},
    {"fnext", 99, false},
};

struct Assembly {
  bool ok = false;
  std::string error;  // "line N: what is wrong" when not ok
  std::string y2x;    // the program file's text
  std::string map;    // the map file's text
  int instructions = 0;
};

Assembly assemble(std::string_view listing);

// Assembles the listing file into program (a .Y2X path) and, beside it, the
// program's name with ".MAP" for ".Y2X". False with the error when it fails.
bool assembleFile(const std::string& listingPath, const std::string& programPath,
                  std::string& error);

}  // namespace yv::kirnasm
