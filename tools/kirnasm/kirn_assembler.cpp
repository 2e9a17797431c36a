/*
 * Turns listing text into the text of a program file and of its map file, all in memory. The work
 * takes two passes: the first lexes each line and collects instructions, strings, labels and
 * procedures, and the second replaces operand names by numbers, so a name may be used before the
 * line that defines it. Only then is the output text built. The first error ends the run, and its
 * message with the line number travels back through a chain of false returns.
 */
#include "tools/kirnasm/kirn_assembler.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>

#include "tools/kirnasm/listing_lexer.h"
#include "tools/kirnasm/operand_literals.h"

namespace yv::kirnasm {

namespace {

// The message in stringConstant spells this limit out, so the two change together.
constexpr std::size_t kLongestString = 511;
// The message in instruction spells this range out as well.
constexpr int kHighestOpcode = 99999;
constexpr int kPushRealOpcode = 7;
// The loader's integer reader gives this value for "no number": an opcode or
// operand of this value would not read back.
constexpr std::int32_t kLoaderNoNumber = -99999;

enum class Operand_Use { Required, Optional, None };

// What each opcode does with its operand: the loads, pushes, address
// arithmetic, calls, jumps and bounds need one; a return drops a count of
// arguments and the file appends and reads take a width mode, 0 when left
// out; the rest ignore it (written as 0). Opcodes not listed (14-20, and
// every one given by number) take an optional operand.
struct Operand_Range {
  int first;
  int last;
  Operand_Use use;
};
// Both ends of a range are inclusive. The gaps carry meaning: 39, 92-94 and 96-98 are left out so
// that operandUse falls through to Optional for ret and for the file writes and reads with a
// width.
constexpr Operand_Range kOperandUse[] = {
    {0, 13, Operand_Use::Required},  {21, 21, Operand_Use::None},
    {22, 35, Operand_Use::Required}, {36, 36, Operand_Use::None},
    {37, 38, Operand_Use::Required}, {40, 40, Operand_Use::None},
    {41, 41, Operand_Use::Required}, {42, 91, Operand_Use::None},
    {95, 95, Operand_Use::None},     {99, 99, Operand_Use::None},
};

Operand_Use operandUse(int opcode) {
  for (const Operand_Range& r : kOperandUse) {
    if (opcode >= r.first && opcode <= r.last) return r.use;
  }
  return Operand_Use::Optional;
}

// The jumps take a label as a distance, also when written by number.
bool isRelative(int opcode) {
  for (const Mnemonic& m : kMnemonics) {
    if (m.opcode == opcode) return m.relative;
  }
  // An opcode without a mnemonic, such as 14 or -5, takes a label as a plain instruction number.
  return false;
}

std::string lowerCase(std::string_view word) {
  std::string lower(word);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which bytes above 127 can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

const Mnemonic* findMnemonic(std::string_view word) {
  const std::string lower = lowerCase(word);
  for (const Mnemonic& m : kMnemonics) {
    if (lower == m.name) return &m;
  }
  return nullptr;
}

// The rule for the first character keeps names apart from numbers: startsLikeNumber looks for a
// digit, a sign or a point, and none of these can begin a name. An operand is therefore never
// ambiguous.
bool isName(std::string_view word) {
  const auto letter = [](char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
  };
  if (word.empty() || !letter(word[0])) return false;
  return std::all_of(word.begin(), word.end(), [&](char c) {
    return letter(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '$';
  });
}

// A word as an error shows it: quoted, bytes that do not print as \xNN,
// and cut when it is long.
std::string quoted(std::string_view word) {
  // The limit counts bytes of the word before escaping, so 40 unprintable bytes still show as 160
  // characters.
  constexpr std::size_t kShown = 40;
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown = "'";
  for (const char c : word.substr(0, kShown)) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      shown += c;
    } else {
      // The high half of the byte comes first: 0xC3 gives 12 and 3, shown as \xC3.
      shown += {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
    }
  }
  return shown + (word.size() > kShown ? "...'" : "'");
}

// One instruction as the first pass leaves it. The operand stays 0 when none was written, and also
// while a name waits for resolve; the line is kept so that an error in the second pass can still
// point at its source.
struct Instruction {
  int line = 0;
  int opcode = 0;
  std::string name;  // an operand still to look up, else empty
  std::int32_t operand = 0;
};

struct Procedure {
  std::string name;
  int start = 0;  // its first instruction
};

// Holds the state of one listing. Its tables only grow during the first pass and are only read
// during the second, so an object serves a single run.
class Assembler {
 public:
  Assembly run(std::string_view listing) {
    int line = 0;
    // The test is <= so that the empty piece after a final line end is visited too, which does no
    // harm as an empty statement. For "halt\n", of size 5, start goes 0, 5, 6 and the loop ends.
    for (std::size_t start = 0; start <= listing.size(); ++line) {
      std::size_t end = listing.find('\n', start);
      if (end == std::string_view::npos) end = listing.size();
      std::string_view text = listing.substr(start, end - start);
      // With CRLF line ends the search leaves the '\r' behind. The lexer does not count it as a
      // blank, so it would otherwise become part of the last word.
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      if (!statement(text, line + 1)) return failed();
      start = end + 1;
    }
    // The second pass starts only after the last line, when all labels, strings and procedures are
    // known.
    for (Instruction& i : code_) {
      if (!i.name.empty() && !resolve(i)) return failed();
    }
    std::int32_t entry = 0;
    // The entry is looked up as an absolute number, so the position argument of 0 plays no part.
    // Without an .entry line entryNumber_ is still 0, the first instruction.
    if (entryName_ && !lookUp(*entryName_, entryLine_, false, 0, entry)) return failed();
    if (!entryName_) entry = entryNumber_;
    return written(entry);
  }

 private:
  bool fail(int line, const std::string& what) {
    error_ = "line " + std::to_string(line) + ": " + what;
    return false;
  }
  // Builds a fresh result rather than passing on partial output: ok stays false and both texts
  // stay empty.
  Assembly failed() const {
    Assembly a;
    a.error = error_;
    return a;
  }

  bool statement(std::string_view text, int line) {
    Lexed_Line lexed = lexLine(text);
    if (!lexed.error.empty()) return fail(line, lexed.error);
    std::vector<Token>& t = lexed.tokens;
    // Index of the token that begins the statement, moved past a label if there is one. A line
    // takes one label at most: in "a: b: halt" the word "b:" is looked up as a mnemonic and
    // refused. A lone ":" is no label either.
    std::size_t at = 0;
    // A label may stand alone or before the statement it names.
    if (!t.empty() && t[0].kind == Token::Kind::Word && t[0].text.size() > 1 &&
        t[0].text.back() == ':') {
      const std::string name = t[0].text.substr(0, t[0].text.size() - 1);
      if (!define(name, line)) return false;
      // The size is the number the next instruction will get, so labels on successive lines share
      // one number, and a label after the last instruction is one past the end.
      labels_[name] = static_cast<int>(code_.size());
      at = 1;
    }
    // Blank lines, comment lines and lines with only a label end here.
    if (at == t.size()) return true;
    if (t[at].kind != Token::Kind::Word) return fail(line, "a string outside .string");
    const std::vector<Token> rest(t.begin() + static_cast<std::ptrdiff_t>(at) + 1, t.end());
    const std::string& word = t[at].text;
    // The lexer makes no empty words, so the first character exists.
    if (word[0] == '.') return directive(word, rest, line);
    return instruction(word, rest, line);
  }

  // Labels and string names share one set of names.
  bool define(const std::string& name, int line) {
    if (!isName(name)) return fail(line, "bad name " + quoted(name));
    // emplace leaves an existing entry untouched, so after a clash the iterator still gives the
    // line of the first definition.
    const auto [it, fresh] = definedOn_.emplace(name, line);
    if (!fresh) {
      return fail(line, quoted(name) + " is defined twice (first on line " +
                            std::to_string(it->second) + ")");
    }
    return true;
  }

  bool directive(const std::string& word, const std::vector<Token>& rest, int line) {
    if (word == ".string") return stringConstant(rest, line);
    if (word == ".entry") return entry(rest, line);
    if (word == ".proc") return procedure(rest, line);
    return fail(line, "unknown directive " + quoted(word));
  }

  bool stringConstant(const std::vector<Token>& rest, int line) {
    if (rest.size() < 2 || rest[0].kind != Token::Kind::Word || rest[1].kind != Token::Kind::Text) {
      return fail(line, ".string needs a name and a quoted text");
    }
    if (rest.size() > 2) return fail(line, "extra text after the string");
    // The length is counted after the lexer has resolved escapes, so \" counts as one character.
    if (rest[1].text.size() > kLongestString) {
      return fail(line, "string longer than 511 characters");
    }
    if (!define(rest[0].text, line)) return false;
    // The number must be taken before the push: the size is then the index the string is about to
    // get, 0 for the first.
    stringNumbers_[rest[0].text] = static_cast<int>(strings_.size());
    strings_.push_back(rest[1].text);
    return true;
  }

  bool entry(const std::vector<Token>& rest, int line) {
    // Lines count from 1, so 0 can stand for "no .entry seen yet".
    if (entryLine_ != 0) {
      return fail(line, ".entry is given twice (first on line " + std::to_string(entryLine_) + ")");
    }
    if (!singleWord(rest, ".entry", line)) return false;
    entryLine_ = line;
    const std::string& word = rest[0].text;
    if (!startsLikeNumber(word)) {
      // The label may come later in the listing, so only the word is kept and run looks it up at
      // the end.
      entryName_ = word;
      return true;
    }
    if (!number(word, false, line, entryNumber_)) return false;
    // Hexadecimal words can be negative too: 0xFFFFFFFF reads as -1 and is refused here.
    if (entryNumber_ < 0) return fail(line, "the entry must be an instruction number");
    return true;
  }

  bool procedure(const std::vector<Token>& rest, int line) {
    if (!singleWord(rest, ".proc", line)) return false;
    const std::string& name = rest[0].text;
    // Only the form of the name is checked. It is not passed to define, so a procedure may share
    // its name with a label or a string; lookUp then prefers those.
    if (!isName(name)) return fail(line, "bad name " + quoted(name));
    const int start = static_cast<int>(code_.size());
    if (!procedureStarts_.emplace(name, start).second) {
      return fail(line, "procedure " + quoted(name) + " is defined twice");
    }
    // The list keeps listing order for the map file, while procedureStarts_ sorts by name and
    // serves lookups.
    procedures_.push_back({name, start});
    return true;
  }

  bool singleWord(const std::vector<Token>& rest, const std::string& what, int line) {
    if (rest.empty()) return fail(line, what + " needs an operand");
    if (rest.size() > 1) return fail(line, "extra operand after " + what);
    if (rest[0].kind != Token::Kind::Word) return fail(line, what + " takes no string");
    return true;
  }

  // The tokens come by value because the "op" form removes its opcode from them, after which both
  // forms share the operand checks below.
  bool instruction(const std::string& word, std::vector<Token> rest, int line) {
    Instruction i;
    i.line = line;
    const bool byNumber = lowerCase(word) == "op";
    std::string shown = word;
    if (byNumber) {
      if (rest.empty() || rest[0].kind != Token::Kind::Word)
        return fail(line, "op needs an opcode");
      if (!number(rest[0].text, false, line, i.opcode)) return false;
      if (i.opcode < -kHighestOpcode || i.opcode > kHighestOpcode) {
        return fail(line, "opcode " + std::to_string(i.opcode) + " outside -99999 to 99999");
      }
      // This removes the lower end of the range just tested, so -99998 is the lowest opcode
      // accepted.
      if (!readsBack(i.opcode, "opcode", line)) return false;
      rest.erase(rest.begin());
      shown = "op " + std::to_string(i.opcode);
    } else {
      const Mnemonic* m = findMnemonic(word);
      if (m == nullptr) return fail(line, "unknown mnemonic " + quoted(word));
      i.opcode = m->opcode;
    }
    // The numbered form skips the table: "op 21 5" is accepted where "halt 5" is refused, and "op
    // 0" gets operand 0 where "push" alone is an error.
    const Operand_Use use = byNumber ? Operand_Use::Optional : operandUse(i.opcode);
    if (rest.size() > 1) return fail(line, "extra operand " + quoted(rest[1].text));
    if (rest.empty() && use == Operand_Use::Required)
      return fail(line, shown + " needs an operand");
    if (!rest.empty() && use == Operand_Use::None) return fail(line, shown + " takes no operand");
    if (!rest.empty()) {
      if (rest[0].kind != Token::Kind::Word) return fail(line, "a string outside .string");
      const std::string& operand = rest[0].text;
      if (!startsLikeNumber(operand)) {
        // The operand keeps its 0 until resolve fills it in during the second pass.
        i.name = operand;
      } else if (!number(operand, i.opcode == kPushRealOpcode, line, i.operand) ||
                 !readsBack(i.operand, "operand", line)) {
        return false;
      }
    }
    code_.push_back(std::move(i));
    return true;
  }

  bool number(const std::string& word, bool real, int line, std::int32_t& value) {
    const Literal_Status s = real ? parseRealBits(word, value) : parseInt32(word, value);
    if (s == Literal_Status::Bad) return fail(line, "bad number " + quoted(word));
    if (s == Literal_Status::Out_Of_Range) {
      return fail(line, "number " + quoted(word) +
                            (real ? " outside single precision" : " outside the 32-bit range"));
    }
    return true;
  }

  bool resolve(Instruction& i) {
    // The position is found from the address, so the argument must be an element of code_ itself,
    // not a copy.
    const int here = static_cast<int>(&i - code_.data());
    // A named operand gets its value only here, so the check for -99999 has to be repeated; a jump
    // distance can hit it.
    return lookUp(i.name, i.line, isRelative(i.opcode), here, i.operand) &&
           readsBack(i.operand, "operand", i.line);
  }

  bool readsBack(std::int32_t value, const std::string& what, int line) {
    if (value != kLoaderNoNumber) return true;
    return fail(line, what + " -99999 would read back as no number");
  }

  // A name is a label, a string constant or a procedure (its first
  // instruction); a jump takes a label as the distance from the next one.
  bool lookUp(const std::string& name, int line, bool relative, int here, std::int32_t& value) {
    // Strings are tried first, then labels, then procedures, so a procedure's name counts only
    // when nothing else bears it.
    if (const auto s = stringNumbers_.find(name); s != stringNumbers_.end()) {
      value = s->second;
      return true;
    }
    std::optional<int> target;
    if (const auto l = labels_.find(name); l != labels_.end()) target = l->second;
    if (const auto p = procedureStarts_.find(name); !target && p != procedureStarts_.end()) {
      target = p->second;
    }
    if (!target) return fail(line, "undefined label " + quoted(name));
    // A jump at instruction 2 to a label at 5 gives 5 - 2 - 1 = 2, and a jump to itself gives -1.
    value = relative ? *target - here - 1 : *target;
    return true;
  }

  // Expects every operand to be resolved already, since it prints the numbers as they stand.
  Assembly written(std::int32_t entry) const {
    Assembly a;
    a.ok = true;
    a.instructions = static_cast<int>(code_.size());
    a.y2x = std::to_string(strings_.size()) + "\n";
    for (const std::string& s : strings_) {
      a.y2x += s;
      // The NUL is added as a char; as the literal "\0" it would add nothing, being read as an
      // empty C string.
      a.y2x += '\0';
      a.y2x += '\n';
    }
    // The header's number lies in columns 9 on, the entry's in 11 on, and a
    // blank line parts them.
    a.y2x += "        1\n\n          " + std::to_string(entry) + "\n";
    for (const Instruction& i : code_) {
      a.y2x += std::to_string(i.opcode) + " " + std::to_string(i.operand) + "\n";
    }
    // The map gives each procedure's first fetch index (instruction + 1).
    for (const Procedure& p : procedures_) {
      a.map += std::to_string(p.start + 1) + " 0 " + p.name + "\n";
    }
    return a;
  }

  std::vector<Instruction> code_;
  std::map<std::string, int> definedOn_;  // label and string names: their line
  std::map<std::string, int> labels_;
  std::map<std::string, int> stringNumbers_;
  std::vector<std::string> strings_;
  std::vector<Procedure> procedures_;  // in listing order, so by start
  std::map<std::string, int> procedureStarts_;
  // Set only when .entry gives a name; it then takes precedence over entryNumber_.
  std::optional<std::string> entryName_;
  std::int32_t entryNumber_ = 0;
  int entryLine_ = 0;
  std::string error_;
};

}  // namespace

// Each call uses a new Assembler, so no names or code carry over from one listing to the next.
Assembly assemble(std::string_view listing) { return Assembler().run(listing); }

}  // namespace yv::kirnasm
