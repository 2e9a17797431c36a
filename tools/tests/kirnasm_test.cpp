// The KIRN assembler: every mnemonic's opcode, operands of every form, labels
// both ways, strings, the exact program and map texts, and a listing error
// that names its line.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tools/kirnasm/kirn_assembler.h"
#include "tools/tests/program_file_reading.h"

namespace {

using yv::kirnasm::assemble;
using yv::kirnasm::Assembly;

// The instructions of an assembled listing, read back as the loader reads
// the program file.
std::vector<std::pair<int, int>> codeOf(const std::string& listing) {
  const Assembly a = assemble(listing);
  EXPECT_TRUE(a.ok) << a.error;
  const kirnasm_test::Read_Program p = kirnasm_test::readProgram(a.y2x);
  EXPECT_TRUE(p.ok) << a.y2x;
  return p.code;
}

std::pair<int, int> only(const std::string& listing) {
  const auto code = codeOf(listing);
  return code.size() == 1 ? code[0] : std::pair{-1, -1};
}

TEST(KirnAssembler, EveryMnemonicHasTheOpcodeOfTheMachinesTables) {
  struct Row {
    const char* name;
    int opcode;
  };
  // Written from the machine's opcode tables, row by row.
  const Row rows[] = {
      {"push", 0},      // push o as an integer
      {"ldl", 1},       // push the local integer
      {"ldg", 2},       // push the global integer
      {"ldli", 3},      // push the integer at the cell held in the local
      {"idxl", 4},      // local array element
      {"idxg", 5},      // global array element
      {"idxp", 6},      // element through a local pointer
      {"pushr", 7},     // push o's bits as a single-precision real
      {"ldlr", 8},      // push the local real
      {"ldgr", 9},      // push the global real
      {"ldlir", 10},    // push the real at the cell held in the local
      {"idxlr", 11},    // local real array element
      {"idxgr", 12},    // global real array element
      {"idxpr", 13},    // real element through a local pointer
      {"halt", 21},     // message 1354 and the end of the run
      {"ldlp", 22},     // push the local point
      {"ldgp", 23},     // push the global point
      {"ldlip", 24},    // push the point at the cells held in the local
      {"idxlp", 25},    // local point array element
      {"idxgp", 26},    // global point array element
      {"idxpp", 27},    // point element through a local pointer
      {"leal", 28},     // address of a local
      {"leag", 29},     // address of a global
      {"ldlx", 30},     // push the integer in cell Fp + o
      {"eaddl", 31},    // address of a local array element
      {"eaddg", 32},    // address of a global array element
      {"eaddp", 33},    // element address through a local pointer
      {"reserve", 34},  // reserve or drop o cells
      {"call", 35},     // call
      {"stop", 36},     // message 1357 and the end of the run
      {"jump", 37},     // jump
      {"jumpf", 38},    // jump if false
      {"ret", 39},      // return
      {"end", 40},      // end the run
      {"bounds", 41},   // bounds
      {"not", 42},      // logical not
      {"negi", 43},     // integer negation
      {"negr", 44},     // real negation
      {"itor", 45},     // top: integer to real
      {"itor2", 46},    // the cell below top: integer to real
      {"eqi", 47},     {"eqr", 48},  {"eqp", 49},  {"eqs", 50},   // equal
      {"nei", 51},     {"ner", 52},  {"nep", 53},  {"nes", 54},   // not equal
      {"addi", 55},    {"addr", 56}, {"addp", 57},                // addition
      {"subi", 58},    {"subr", 59}, {"subp", 60},                // subtraction
      {"lti", 61},     {"ltr", 62},  {"gti", 63},  {"gtr", 64},   // < and >
      {"lei", 65},     {"ler", 66},  {"gei", 67},  {"ger", 68},   // <= and >=
      {"and", 69},     {"or", 70},                                // logic
      {"muli", 71},    {"mulr", 72}, {"mulp", 73},                // multiplication
      {"divi", 74},    {"divr", 75}, {"divp", 76},                // division
      {"sti", 77},     {"str", 78},  {"stp", 79},  {"sts", 80},   // stores through addresses
      {"sin", 81},     {"cos", 82},  {"sqrt", 83}, {"exp", 84},   // functions
      {"log", 85},     {"atan", 86}, {"rtoi", 87}, {"dist", 88},  // and the distance
      {"fopenr", 89},                                             // open for reading
      {"fopenw", 90},                                             // open for writing
      {"fclose", 91},                                             // close
      {"fputi", 92},                                              // append an integer
      {"fputr", 93},                                              // append a real
      {"fputs", 94},                                              // append a text
      {"fwrite", 95},                                             // write the line
      {"fgeti", 96},                                              // read an integer field
      {"fgetr", 97},                                              // read a real field
      {"fgets", 98},                                              // read a text field
      {"fnext", 99},                                              // read the next line
  };
  ASSERT_EQ(std::size(rows), std::size(yv::kirnasm::kMnemonics));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const yv::kirnasm::Mnemonic& m = yv::kirnasm::kMnemonics[i];
    SCOPED_TRACE(rows[i].name);
    EXPECT_STREQ(m.name, rows[i].name);
    EXPECT_EQ(m.opcode, rows[i].opcode);
    EXPECT_EQ(m.relative, m.opcode == 37 || m.opcode == 38);
    // Each assembles to its opcode, with or without the operand it needs.
    const Assembly bare = assemble(m.name);
    const std::string listing = bare.ok ? m.name : std::string(m.name) + " 5";
    EXPECT_EQ(only(listing).first, rows[i].opcode);
  }
}

TEST(KirnAssembler, OperandsAreNeededTakenOrRefusedByOpcode) {
  struct Case {
    const char* listing;
    std::pair<int, int> instruction;  // or {-1, -1} with the error
    const char* error;
  } const cases[] = {
      {"push 7", {0, 7}, ""},
      {"push", {-1, -1}, "line 1: push needs an operand"},
      {"call", {-1, -1}, "line 1: call needs an operand"},
      {"bounds", {-1, -1}, "line 1: bounds needs an operand"},
      {"addi", {55, 0}, ""},
      {"addi 3", {-1, -1}, "line 1: addi takes no operand"},
      {"end 1", {-1, -1}, "line 1: end takes no operand"},
      {"halt", {21, 0}, ""},
      {"ret", {39, 0}, ""},
      {"ret 2", {39, 2}, ""},
      {"fputs", {94, 0}, ""},
      {"fputs 1", {94, 1}, ""},
      {"fputr 2", {93, 2}, ""},
      {"fgets", {98, 0}, ""},
      {"fwrite", {95, 0}, ""},
      {"push 1 2", {-1, -1}, "line 1: extra operand '2'"},
      {"PUSH 3", {0, 3}, ""},
      {"op 14", {14, 0}, ""},
      {"op 20 9", {20, 9}, ""},
      {"op 104 1", {104, 1}, ""},
      {"op -5 6", {-5, 6}, ""},
      {"op 99999", {99999, 0}, ""},
      {"op -99998 1", {-99998, 1}, ""},
      {"op -99999 1", {-1, -1}, "line 1: opcode -99999 would read back as no number"},
      {"op 100000", {-1, -1}, "line 1: opcode 100000 outside -99999 to 99999"},
      {"op -100000", {-1, -1}, "line 1: opcode -100000 outside -99999 to 99999"},
      {"op", {-1, -1}, "line 1: op needs an opcode"},
      {"op x", {-1, -1}, "line 1: bad number 'x'"},
      {"op 1 2 3", {-1, -1}, "line 1: extra operand '3'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listing);
    const Assembly a = assemble(c.listing);
    if (c.instruction.first == -1) {
      EXPECT_FALSE(a.ok);
      EXPECT_EQ(a.error, c.error);
      EXPECT_TRUE(a.y2x.empty());
    } else {
      EXPECT_EQ(only(c.listing), c.instruction);
    }
  }
}

TEST(KirnAssembler, IntegerOperandsKeepTheir32Bits) {
  struct Case {
    const char* word;
    int value;
    const char* error;
  } const cases[] = {
      {"0", 0, ""},
      {"+12", 12, ""},
      {"-12", -12, ""},
      {"007", 7, ""},
      {"2147483647", 2147483647, ""},
      {"-2147483648", -2147483647 - 1, ""},
      {"0x10", 16, ""},
      {"0XfF", 255, ""},
      {"0x7fffffff", 2147483647, ""},
      {"0xFFFFFFFF", -1, ""},
      {"0x80000000", -2147483647 - 1, ""},
      {"-0x10", -16, ""},
      {"-99998", -99998, ""},
      {"-99999", 0, "line 1: operand -99999 would read back as no number"},
      {"-0x1869F", 0, "line 1: operand -99999 would read back as no number"},
      {"2147483648", 0, "line 1: number '2147483648' outside the 32-bit range"},
      {"-2147483649", 0, "line 1: number '-2147483649' outside the 32-bit range"},
      {"0x100000000", 0, "line 1: number '0x100000000' outside the 32-bit range"},
      {"-0x80000001", 0, "line 1: number '-0x80000001' outside the 32-bit range"},
      {"99999999999999999999999", 0,
       "line 1: number '99999999999999999999999' outside the 32-bit range"},
      {"12a", 0, "line 1: bad number '12a'"},
      {"-", 0, "line 1: bad number '-'"},
      {"0x", 0, "line 1: bad number '0x'"},
      {"0xg", 0, "line 1: bad number '0xg'"},
      {"1.5", 0, "line 1: bad number '1.5'"},
      {"--1", 0, "line 1: bad number '--1'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::string listing = std::string("push ") + c.word;
    if (*c.error == '\0') {
      EXPECT_EQ(only(listing), std::pair(0, c.value));
    } else {
      EXPECT_EQ(assemble(listing).error, c.error);
    }
  }
}

TEST(KirnAssembler, PushrTakesTheSinglePrecisionBitsOfItsReal) {
  struct Case {
    const char* word;
    int bits;
    const char* error;
  } const cases[] = {
      {"1.0", 1065353216, ""},
      {"1", 1065353216, ""},
      {"+1.", 1065353216, ""},
      {"-2.5", static_cast<int>(0xC0200000u), ""},
      {"0.1", 0x3DCCCCCD, ""},
      {".5", 0x3F000000, ""},
      {"1e3", 0x447A0000, ""},
      {"2.5E-1", 0x3E800000, ""},
      {"0", 0, ""},
      {"-0.0", static_cast<int>(0x80000000u), ""},
      {"3.4028235e38", 0x7F7FFFFF, ""},
      {"0x3f800000", 1065353216, ""},
      {"1e39", 0, "line 1: number '1e39' outside single precision"},
      {"1e-50", 0, "line 1: number '1e-50' outside single precision"},
      {"1.2.3", 0, "line 1: bad number '1.2.3'"},
      {"1e", 0, "line 1: bad number '1e'"},
      {".", 0, "line 1: bad number '.'"},
      {"-inf", 0, "line 1: bad number '-inf'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const std::string listing = std::string("pushr ") + c.word;
    if (*c.error == '\0') {
      EXPECT_EQ(only(listing), std::pair(7, c.bits));
    } else {
      EXPECT_EQ(assemble(listing).error, c.error);
    }
  }
}

TEST(KirnAssembler, LabelsGiveInstructionNumbersAndJumpsTheirDistance) {
  const auto code = codeOf(
      "        jump ahead      ; 0: forwards, relative\n"
      "back:   push 1          ; 1\n"
      "        call ahead      ; 2: forwards, absolute\n"
      "ahead:                  ; on a line of its own\n"
      "        jumpf back      ; 3: backwards, relative\n"
      "        op 37 back      ; 4: the jump by number is relative too\n"
      "        call back       ; 5: backwards, absolute\n"
      "        push ahead      ; 6: a label as a plain operand\n"
      "        jump 2          ; 7: a number is the distance as written\n"
      "        jump last       ; 8: to the label after the last instruction\n"
      "last:\n");
  const std::vector<std::pair<int, int>> expected = {{37, 2}, {0, 1}, {35, 3}, {38, -3}, {37, -4},
                                                     {35, 1}, {0, 3}, {37, 2}, {37, 0}};
  EXPECT_EQ(code, expected);
}

TEST(KirnAssembler, ProcedureNamesServeAsOperandsWhereNoLabelHasTheirName) {
  const auto code = codeOf(
      ".proc main\n"
      "    call twice\n"  // the procedure's name
      "    end\n"
      ".proc twice\n"
      "twice: jump twice\n"  // a label of the same name, at the same place
      ".proc other\n"
      "    call other\n");
  const std::vector<std::pair<int, int>> expected = {{35, 2}, {40, 0}, {37, -1}, {35, 3}};
  EXPECT_EQ(code, expected);
}

TEST(KirnAssembler, StringsKeepQuotesBackslashesAndTheirOrder) {
  std::string longest(511, 'x');
  longest[0] = ' ';
  const Assembly a = assemble(
      ".string plain \"Hello, world\"\n"
      ".string quotes \"say \\\"yes\\\"; or \\\\no\\\\\"  ; a comment after it\n"
      ".string path \"C:\\KIRN\\DEMO\"\n"
      ".string empty \"\"\n"
      ".string blanks \"  two  \"\n"
      ".string longest \"" +
      longest +
      "\"\n"
      "push quotes\n"
      "push longest\n");
  ASSERT_TRUE(a.ok) << a.error;
  const kirnasm_test::Read_Program p = kirnasm_test::readProgram(a.y2x);
  ASSERT_TRUE(p.ok);
  const std::vector<std::string> expected = {
      "Hello, world", "say \"yes\"; or \\no\\", "C:\\KIRN\\DEMO", "", "  two  ", longest};
  EXPECT_EQ(p.strings, expected);
  EXPECT_EQ(p.code, (std::vector<std::pair<int, int>>{{0, 1}, {0, 5}}));
}

TEST(KirnAssembler, WritesTheExactProgramAndMapTexts) {
  const Assembly a = assemble(
      "; adds two numbers\r\n"
      ".string sum \"sum\"\r\n"
      ".entry start\r\n"
      ".proc add\r\n"
      "add:    ldl -3\r\n"
      "        ldl -2\r\n"
      "        addi\r\n"
      "        ret 2\r\n"
      ".proc start\r\n"
      "start:  push 2\r\n"
      "\tpush -3\r\n"
      "        call add\r\n"
      "        end");
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(a.instructions, 8);
  EXPECT_EQ(a.y2x, std::string("1\nsum") + '\0' +
                       "\n"
                       "        1\n"
                       "\n"
                       "          4\n"
                       "1 -3\n1 -2\n55 0\n39 2\n0 2\n0 -3\n35 0\n40 0\n");
  EXPECT_EQ(a.map, "1 0 add\n5 0 start\n");
}

TEST(KirnAssembler, AnEmptyListingIsAProgramWithoutInstructions) {
  const Assembly a = assemble("; nothing\n\n");
  ASSERT_TRUE(a.ok) << a.error;
  EXPECT_EQ(a.y2x, "0\n        1\n\n          0\n");
  EXPECT_EQ(a.map, "");
  EXPECT_EQ(a.instructions, 0);
}

TEST(KirnAssembler, TheEntryIsALabelOrAnInstructionNumber) {
  struct Case {
    const char* listing;
    int entry;
  } const cases[] = {
      {"push 1\n", 0},
      {".entry 1\npush 1\npush 2\n", 1},
      {"push 1\nhere: push 2\n.entry here\n", 1},
      {".proc main\npush 1\n.entry main\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listing);
    const Assembly a = assemble(c.listing);
    ASSERT_TRUE(a.ok) << a.error;
    EXPECT_EQ(kirnasm_test::readProgram(a.y2x).entry, c.entry);
  }
}

TEST(KirnAssembler, AListingErrorNamesItsLine) {
  struct Case {
    const char* listing;
    const char* error;
  } const cases[] = {
      {"push 1\nfrob 2\n", "line 2: unknown mnemonic 'frob'"},
      {"push 1\n\njump nowhere\n", "line 3: undefined label 'nowhere'"},
      {"a: push 1\na: push 2\n", "line 2: 'a' is defined twice (first on line 1)"},
      {".string a \"x\"\na:\n", "line 2: 'a' is defined twice (first on line 1)"},
      {"push 1\n1a: push 2\n", "line 2: bad name '1a'"},
      {"push 1\npush x-y\n", "line 2: undefined label 'x-y'"},
      {"\n\n\npush 12x\n", "line 4: bad number '12x'"},
      {"push 1\ncall\n", "line 2: call needs an operand"},
      {"push 1\naddi 1\n", "line 2: addi takes no operand"},
      {"push 1\npush 1 2\n", "line 2: extra operand '2'"},
      {"\n.string s \"two\nlines\"\n", "line 2: unclosed quote"},
      {"\n.string s \"cr\rin it\"\n", "line 2: a string may not hold a line end"},
      {"push 1\n.string s \"open\n", "line 2: unclosed quote"},
      {"push 1\n.string s\n", "line 2: .string needs a name and a quoted text"},
      {"push 1\n.string \"no name\"\n", "line 2: .string needs a name and a quoted text"},
      {"push 1\n.string s \"a\" \"b\"\n", "line 2: extra text after the string"},
      {"push 1\npush \"text\"\n", "line 2: a string outside .string"},
      {"\"text\"\n", "line 1: a string outside .string"},
      {"push 1\n.frob x\n", "line 2: unknown directive '.frob'"},
      {".entry a\n.entry b\n", "line 2: .entry is given twice (first on line 1)"},
      {"push 1\n.entry\n", "line 2: .entry needs an operand"},
      {"push 1\n.entry -1\n", "line 2: the entry must be an instruction number"},
      {"push 1\n.entry nowhere\n", "line 2: undefined label 'nowhere'"},
      {".proc p\npush 1\n.proc p\n", "line 3: procedure 'p' is defined twice"},
      {"push 1\n.proc\n", "line 2: .proc needs an operand"},
      {"push 1\n.proc 9p\n", "line 2: bad name '9p'"},
      {"push 1\npush \x01\xff\n", "line 2: undefined label '\\x01\\xFF'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listing);
    const Assembly a = assemble(c.listing);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.error, c.error);
    EXPECT_TRUE(a.y2x.empty());
    EXPECT_TRUE(a.map.empty());
  }
}

// The loader takes -99999 for a missing number, so no jump may span it.
TEST(KirnAssembler, AJumpBackOf99999IsRefused) {
  std::string listing = "top:\n";
  for (int i = 0; i < 99997; ++i) listing += "push 1\n";
  EXPECT_EQ(codeOf(listing + "jump top\n").back(), std::pair(37, -99998));
  EXPECT_EQ(assemble(listing + "push 1\njump top\n").error,
            "line 100000: operand -99999 would read back as no number");
}

TEST(KirnAssembler, AStringHoldsNoNulCharacter) {
  std::string listing = "push 1\n.string s \"nul";
  listing += '\0';
  listing += "in it\"\n";
  EXPECT_EQ(assemble(listing).error, "line 2: a string may not hold a NUL character");
}

TEST(KirnAssembler, AStringOfMoreThan511CharactersIsRefused) {
  const std::string listing = "push 1\n.string s \"" + std::string(512, 'x') + "\"\n";
  EXPECT_EQ(assemble(listing).error, "line 2: string longer than 511 characters");
  // The escapes count as the one character they stand for.
  std::string escaped;
  for (int i = 0; i < 511; ++i) escaped += "\\\"";
  EXPECT_TRUE(assemble(".string s \"" + escaped + "\"").ok);
}

// Listings no one would write on purpose get an error naming a line, cut
// to a readable length, and assemble in reasonable time.
TEST(KirnAssembler, HostileListingsGetAShortErrorNamingALine) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
  std::string manyProcedures;
  for (int i = 0; i < 50000; ++i) manyProcedures += ".proc p" + std::to_string(i) + "\npush 1\n";
  manyProcedures += "call p49999\ncall nowhere\n";
  struct Case {
    std::string listing;
    std::string error;
  } const cases[] = {
      {everyByte, "line 1: unknown mnemonic '\\x00\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08'"},
      {std::string(1 << 20, 'x'), "line 1: unknown mnemonic '" + std::string(40, 'x') + "...'"},
      {"push " + std::string(1 << 20, '9'),
       "line 1: number '" + std::string(40, '9') + "...' outside the 32-bit range"},
      {".string s \"" + std::string(1 << 20, 'y'), "line 1: unclosed quote"},
      {std::string(100000, '\n') + "frob", "line 100001: unknown mnemonic 'frob'"},
      {manyProcedures, "line 100002: undefined label 'nowhere'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const Assembly a = assemble(c.listing);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.error, c.error);
  }
}

}  // namespace
