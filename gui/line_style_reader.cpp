// The line-style file reader: line cleaning, the two kinds of style and the
// records they become.
#include "gui/line_style_reader.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "base/engine_reset.h"
#include "base/tracing.h"
#include "console/messages.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "gui/line_type_fonts.h"
#include "gui/message_boxes.h"
#include "platform/reading_files.h"

// records and blocks grow together in Reader::store and are freed together, so one index serves
// both. The load dialog and storeLineStyle use that index.
YV_ENGINE_RECORD(Line_Style_Reader_Record, Line_Style_Reader);

namespace {

namespace L = yv::lns;
using namespace yv::line_type;

// A dash style with a scale below this gets the sum of its element lengths as its pattern length.
constexpr double kLeastScale = 0.000001;
// The index is the width code in the file, 0 to 12, and the entry is the program's code: 0 becomes
// 10, 2 becomes 0, 5 becomes 3. Codes 1 and 12 both give 11, so the table cannot be read
// backwards.
constexpr int kWidthCodes[] = {10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 11};

// A style that does not read: the line it failed on.
struct Bad_Line {
  int line = 0;
};

// Text longer than room is cut. The closing zero may land at offset + room, so the field needs
// room + 1 bytes; bytes after the zero keep what they held.
void setBytes(Line_Type_Record& r, int offset, const std::string& text, int room) {
  auto* bytes = reinterpret_cast<unsigned char*>(r.w);
  const int n = std::min(static_cast<int>(text.size()), room);
  for (int i = 0; i < n; ++i) bytes[offset + i] = static_cast<unsigned char>(text[i]);
  bytes[offset + n] = 0;
}

std::string getBytes(const Line_Type_Record& r, int offset, int room) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(r.w);
  std::string t;
  for (int i = 0; i < room && bytes[offset + i] != 0; ++i)
    t += static_cast<char>(bytes[offset + i]);
  return t;
}

Line_Type_Record freshRecord() {
  Line_Type_Record r;
  r.setWord(kDefaultPen, -1);
  r.setWord(kDefaultStyle, -1);
  return r;
}

void report(int message, const std::string& detail) { yv::lineStyleMessage(message, detail); }

// "12 (STYLES.LNS)": where a message points.
std::string lineAt(const std::string& file, int line) {
  return std::to_string(line) + " (" + file + ")";
}

// A whole number or a real that fills the text, or nothing.
std::optional<double> realOf(const std::string& t) {
  // strtod would take the empty text as 0 with its end in the right place, so it is refused first.
  // The test below refuses "1.5x" by its end, values out of range by errno, and "inf" and "nan",
  // which strtod accepts, by isfinite.
  if (t.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double d = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<int> intOf(const std::string& t) {
  if (t.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  // The explicit limits matter where long is wider than int: without them a large number would be
  // changed by the cast.
  if (end != t.c_str() + t.size() || errno == ERANGE || v < -2147483647L || v > 2147483647L)
    return std::nullopt;
  return static_cast<int>(v);
}

// Splits at the separator outside double quotes and (when brackets count)
// outside square brackets; nothing when a quote or bracket stays open.
std::optional<std::vector<std::string>> split(const std::string& t, char separator, bool brackets) {
  // Starting with one part means that a result has at least one entry, even for empty text, so
  // callers may read entry 0. "a,,b" gives three parts, the middle one empty. Quotes and brackets
  // stay in the parts: with brackets counted, 1,["A,B",F] gives 1 and ["A,B",F].
  std::vector<std::string> parts(1);
  bool quoted = false;
  int depth = 0;
  for (const char c : t) {
    if (c == '"') quoted = !quoted;
    if (!quoted && brackets && c == '[') ++depth;
    if (!quoted && brackets && c == ']' && --depth < 0) return std::nullopt;
    if (c == separator && !quoted && depth == 0) {
      parts.emplace_back();
      continue;
    }
    parts.back() += c;
  }
  if (quoted || depth != 0) return std::nullopt;
  return parts;
}

// The text codes of texts from other programs: "%%d" degree, "%%p"
// plus-minus, "%%c" diameter become the program's "|", "~" and "`"; "%%%"
// is a percent sign; control characters are dropped.
std::string convertTextCodes(const std::string& t) {
  // "45%%d" becomes "45|" and "50%%%" becomes "50%". An unknown code such as "%%x" is copied
  // unchanged.
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    // A zero byte among these would end the text early in storeLineStyle, which reads up to the
    // first zero.
    if (c < 32) continue;
    if (t.compare(i, 2, "%%") == 0 && i + 2 < t.size()) {
      const char code = static_cast<char>(std::tolower(static_cast<unsigned char>(t[i + 2])));
      const char* to = code == 'd'   ? "|"
                       : code == 'p' ? "~"
                       : code == 'c' ? "`"
                       : code == '%' ? "%"
                                     : nullptr;
      if (to) {
        out += to;
        i += 2;
        continue;
      }
    }
    out += t[i];
  }
  return out;
}

// A record holding only the header's text after "*", for its name.
Line_Type_Record nameOnly(const std::string& header) {
  Line_Type_Record r;
  setBytes(r, kName, header.substr(1), L::kHeaderChars);
  return r;
}

// Reads the file line by line, counting lines.
class Lines {
 public:
  explicit Lines(const std::string& name) : in_(name) {}
  bool open() const { return in_.is_open(); }
  bool next(std::string& raw) {
    if (!std::getline(in_, raw)) return false;
    ++number_;
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.pop_back();
    return true;
  }
  int number() const { return number_; }

 private:
  pl::ReadStream in_;
  int number_ = 0;
};

// Reads one file into Line_Style_Reader. run takes header after header; readStyle reads the
// parameter line and hands over to readCompound or readDash, which end in store. The element loops
// find the end of a style by meeting the next header, whose line is then already consumed: it
// waits in pending_ for findHeader.
class Reader {
 public:
  Reader(Lines& lines, std::string file, std::string wanted)
      : lines_(lines), file_(std::move(file)), wanted_(std::move(wanted)) {}
  int run();

 private:
  bool findHeader();
  int readStyle();
  void readCompound(const std::string& parameters);
  void readDash(const std::string& parameters);
  void dashElements(const std::string& line, Line_Type_Record& r, int& count, int& textUsed);
  void complexElement(const std::string& token, Line_Type_Record& r, int element, int& textUsed);
  void readBlock(std::vector<Line_Type_Block_Entry>& entries);
  void skipStyle();
  void store(Line_Type_Record& r, std::vector<Line_Type_Block_Entry> block);
  // The next non-empty cleaned line; false at the end of the file.
  bool nextCleaned(std::string& cleaned, std::string& raw);
  // Leaves nested parsing at once; readStyle catches it, reports the line and goes on to the next
  // style. As store is the last step of reading a style, a failed one leaves no record.
  [[noreturn]] void bad() const { throw Bad_Line{lines_.number()}; }

  Lines& lines_;
  std::string file_, wanted_;
  std::optional<std::string> header_;   // the header of the style being read
  std::optional<std::string> pending_;  // a header met while reading elements
  bool ended_ = false;                  // the read stops (limit reached, style found)
  // Tells how the last style handled went: a bad one sets kNotRead and a later good one sets kRead
  // again. When a wanted name is not in the file the result is not kFound, which is what callers
  // must test for.
  int status_ = L::kRead;
};

bool Reader::nextCleaned(std::string& cleaned, std::string& raw) {
  while (lines_.next(raw)) {
    // Measured before cleaning, so a remark counts towards the length too.
    if (static_cast<int>(raw.size()) > L::kMaxLineChars) bad();
    cleaned = raw;
    if (lnsCleanLine(cleaned) > 0) return true;
  }
  return false;
}

bool Reader::findHeader() {
  if (pending_) {
    header_ = std::move(pending_);
    pending_.reset();
    return true;
  }
  std::string raw;
  while (lines_.next(raw)) {
    // A header needs its "*" in the first column. Lines before it, such as remarks at the top of
    // the file, are passed over.
    if (!raw.empty() && raw[0] == '*') {
      header_ = raw;
      return true;
    }
  }
  return false;
}

// Leaves the next header in pending_. It must not run while one is already waiting there, since
// that one would be overwritten and its style lost.
void Reader::skipStyle() {
  std::string raw;
  while (lines_.next(raw)) {
    if (!raw.empty() && raw[0] == '*') {
      pending_ = raw;
      return;
    }
  }
}

int Reader::run() {
  while (!ended_ && findHeader()) {
    const std::string name = header_->substr(1);
    if (!wanted_.empty() && !yv::lineStyleNameMatches(name, wanted_)) {
      skipStyle();
      continue;
    }
    const int result = readStyle();
    if (result == L::kEarlyEnd) return result;
  }
  return status_;
}

int Reader::readStyle() {
  try {
    if (static_cast<int>(header_->size()) > L::kMaxLineChars) bad();
    // A style without a name could be neither listed nor loaded by name.
    if (yv::lineStyleName(nameOnly(*header_)).empty()) bad();
    std::string parameters, raw;
    if (!nextCleaned(parameters, raw)) {
      report(L::kFileErrorMessage, lineAt(file_, lines_.number()));
      return L::kEarlyEnd;
    }
    // Two headers in a row: the first style has no parameters and is bad, while the second header
    // is kept for the next round.
    if (parameters[0] == '*') {
      pending_ = parameters;
      bad();
    }
    // "M," in either letter case marks a compound; other parameter lines are read as a dash style.
    if (parameters.size() >= 2 && std::toupper(static_cast<unsigned char>(parameters[0])) == 'M' &&
        parameters[1] == ',')
      readCompound(parameters);
    else
      readDash(parameters);
  } catch (const Bad_Line& b) {
    report(L::kFileErrorMessage, lineAt(file_, b.line));
    report(L::kSkippedMessage, header_->substr(1));
    status_ = L::kNotRead;
    if (!pending_) skipStyle();
  }
  return status_;
}

// The parameters after "M," are the element count, scale, flags, code and two widths; those after
// the count may be missing. With "M,2,1.5,0,-1,3" there are 2 elements, the scale is 1.5, the
// first width 3 is stored as 1, and the missing second width stays -1. Four lines follow for each
// element: name, offset, first code and second code.
void Reader::readCompound(const std::string& parameters) {
  const auto fields = split(parameters.substr(2), ',', false);
  if (!fields || fields->empty()) bad();
  const auto count = intOf((*fields)[0]);
  if (!count) bad();
  if (*count < 1 || *count > L::kMaxCompoundElements) {
    const int at = lines_.number();
    report(L::kFileErrorMessage, lineAt(file_, at));
    report(L::kSkippedMessage, lineAt(file_, at));
    status_ = L::kNotRead;
    skipStyle();
    return;
  }
  // A missing field gives nothing and gets its default below; a field that is there but is no
  // whole number spoils the style.
  auto field = [&](std::size_t i) -> std::optional<int> {
    if (i >= fields->size()) return std::nullopt;
    const auto v = intOf((*fields)[i]);
    if (!v) bad();
    return v;
  };
  double scale = 0.0;
  if (fields->size() > 1) {
    const auto s = realOf((*fields)[1]);
    if (!s) bad();
    scale = *s;
  }
  int flags = 0, code = -1, width1 = -1, width2 = -1;
  if (fields->size() > 2) {
    const auto f = field(2), c = field(3), w1 = field(4), w2 = field(5);
    // Numbers out of range do not spoil the style but are replaced. The first width tells two
    // cases apart: missing gives -1, outside 0 to 12 gives 0.
    flags = f && *f >= 0 && *f <= 7 ? *f : 0;
    code = c && *c >= -1 && *c < kMaxTypes ? *c : -1;
    width1 = !w1 ? -1 : *w1 >= 0 && *w1 <= 12 ? *w1 : 0;
    width2 = w2 && *w2 >= -2 && *w2 <= 12 ? *w2 : -1;
  }
  Line_Type_Record r = freshRecord();
  std::string raw;
  for (int k = 0; k < *count; ++k) {
    std::string line[4];
    for (std::string& l : line) {
      // Lines are taken as they come, not through nextCleaned: a blank or remark line counts as
      // one of the four and then fails as a name or number.
      if (!lines_.next(raw)) bad();
      if (static_cast<int>(raw.size()) > L::kMaxLineChars) bad();
      // A header here cuts the compound short: the next style begins.
      if (!raw.empty() && raw[0] == '*') {
        pending_ = raw;
        bad();
      }
      l = raw;
      lnsCleanLine(l);
    }
    if (line[0].empty() || static_cast<int>(line[0].size()) > kComponentNameChars) bad();
    const auto offset = realOf(line[1]);
    const auto first = intOf(line[2]), second = intOf(line[3]);
    if (!offset || !first || !second) bad();
    r.setChars(L::kCompoundNames + kComponentNameChars * k, line[0], kComponentNameChars);
    r.setReal4(L::kCompoundOffsets + 4 * k, static_cast<float>(*offset));
    r.setWord(L::kCompoundFirstCode + 4 * k, *first);
    r.setWord(L::kCompoundSecondCode + 4 * k, *second);
    r.setWord(L::kCompoundResolved + 4 * k, -1);
  }
  r.setReal8(kPatternLength, scale);
  r.setWord(L::kCompoundFlags, flags);
  r.setWord(L::kCompoundCode, code);
  r.setWord(L::kCompoundWidth1, yv::lineStyleWidthCode(width1));
  r.setWord(L::kCompoundWidth2, yv::lineStyleWidthCode(width2));
  r.setWord(kComponentCount, *count);
  setBytes(r, kName, header_->substr(1), L::kHeaderChars);
  store(r, {});
}

void Reader::readDash(const std::string& parameters) {
  Line_Type_Record r = freshRecord();
  const auto fields = split(parameters, ',', false);
  if (!fields) bad();
  double scale = 0.0;
  // Values for fields left out, in the order pen, style, apply defaults, continuous. Fields after
  // the fifth are ignored.
  int words[4] = {-1, -1, 0, 0};
  const auto s = realOf((*fields)[0]);
  if (!s) bad();
  scale = *s;
  for (std::size_t i = 1; i < fields->size() && i <= 4; ++i) {
    const auto v = intOf((*fields)[i]);
    if (!v) bad();
    words[i - 1] = *v;
  }
  r.setWord(kDefaultPen, words[0]);
  r.setWord(kDefaultStyle, words[1]);
  r.setWord(kApplyDefaults, words[2]);
  r.setWord(kContinuous, words[3]);
  int count = 0, textUsed = 0;
  std::vector<Line_Type_Block_Entry> block;
  std::string cleaned, raw;
  while (nextCleaned(cleaned, raw)) {
    if (cleaned[0] == '*') {
      pending_ = cleaned;
      break;
    }
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first != std::string::npos && raw[first] == '#') {
      readBlock(block);
      continue;
    }
    // With the element limit reached, further lengths are ignored, but a line beginning with "["
    // is still read, because its text belongs to an element already there.
    if (count < L::kMaxDashElements || cleaned[0] == '[') dashElements(cleaned, r, count, textUsed);
  }
  // A style without elements is dropped with no message, and the status stays as it was.
  if (count == 0) return;
  r.setWord(kElementCount, count);
  setBytes(r, kName, header_->substr(1), L::kHeaderChars);
  // Lengths are stored as shares of their sum, negative ones counted by size. Elements 3 and -1
  // have the sum 4 and are stored as 0.75 and -0.25; with scale 0 the pattern length becomes 4,
  // with scale 2 it is 2. The sum must be complete before the first length is divided.
  double sum = 0.0;
  for (int i = 1; i <= count; ++i) sum += std::fabs(r.elementLength(i));
  if (scale < kLeastScale) scale = sum;
  // A pattern of dots only has no length to share out: its lengths stay 0.
  if (sum > 0.0)
    for (int i = 1; i <= count; ++i) r.setElementLength(i, r.elementLength(i) / sum);
  r.setReal8(kPatternLength, scale);
  store(r, std::move(block));
}

void Reader::dashElements(const std::string& line, Line_Type_Record& r, int& count, int& textUsed) {
  const auto tokens = split(line, ',', true);
  if (!tokens) bad();
  for (const std::string& token : *tokens) {
    // A comma at the end of a line leaves an empty token, which is no error.
    if (token.empty()) continue;
    if (token[0] == '[') {
      // A bracket belongs to the length before it, which may stand on an earlier line since count
      // runs on over the lines. One that comes before the first length goes to element 1.
      complexElement(token, r, std::max(count, 1), textUsed);
      continue;
    }
    if (count >= L::kMaxDashElements) return;
    const auto d = realOf(token);
    if (!d) bad();
    r.setElementLength(++count, *d);
  }
}

// Reads [text,font,S=..,R=..,X=..,Y=..]. Text and font are required; the others may be missing or
// in another order.
void Reader::complexElement(const std::string& token, Line_Type_Record& r, int element,
                            int& textUsed) {
  if (token.back() != ']') bad();
  const auto parts = split(token.substr(1, token.size() - 2), ',', false);
  if (!parts || parts->size() < 2 || (*parts)[0].empty() || (*parts)[1].empty()) bad();
  std::string text = (*parts)[0];
  if (text[0] == '"') {
    if (text.size() < 2 || text.back() != '"') bad();
    text = text.substr(1, text.size() - 2);
  } else if (text.find('"') != std::string::npos) {
    bad();
  }
  text = convertTextCodes(text);
  // The limit holds for the texts of the whole style together, measured after the codes are
  // converted, which shortens them. The copy below relies on it.
  if (textUsed + static_cast<int>(text.size()) > L::kMaxTextChars) bad();
  int font = yv::addLineTypeFontName((*parts)[1]);
  if (font < 0) font = 0;
  float values[4] = {1.0F, 0.0F, 0.0F, 0.0F};  // S, R, X, Y
  for (std::size_t i = 2; i < parts->size(); ++i) {
    const std::string& m = (*parts)[i];
    // Parts not of the form letter, "=", value are ignored, as are unknown letters; a known letter
    // with a bad number spoils the style.
    if (m.size() < 2 || m[1] != '=') continue;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(m[0])));
    const char* letters = "SRXY";
    const char* at = std::char_traits<char>::find(letters, 4, letter);
    if (!at) continue;
    const auto v = realOf(m.substr(2));
    if (!v) bad();
    values[at - letters] = static_cast<float>(*v);
  }
  const int k = element - 1;
  auto* bytes = reinterpret_cast<unsigned char*>(r.w);
  std::copy(text.begin(), text.end(), bytes + kText + textUsed);
  r.setWord(kElementFont + 4 * k, font);
  // Starts count from 1 in the joined text. "GAS" followed by "OIL" gives the starts 1 and 4 with
  // 3 characters each, and textUsed ends at 6.
  r.setWord(L::kTextStart + 4 * k, textUsed + 1);
  r.setWord(L::kTextChars + 4 * k, static_cast<int>(text.size()));
  r.setReal4(L::kScales + 4 * k, values[0]);
  r.setReal4(L::kRotations + 4 * k, values[1]);
  r.setReal4(L::kAlongOffsets + 4 * k, values[2]);
  r.setReal4(L::kAcrossOffsets + 4 * k, values[3]);
  r.setWord(kTextFlag, 1);
  textUsed += static_cast<int>(text.size());
}

// Collects the lines up to the next one beginning with "#", then takes them in threes: a number
// and two texts. Blank lines count, and so do lines beginning with "*", which are no headers here.
// A second block of the same style adds to the same entries.
void Reader::readBlock(std::vector<Line_Type_Block_Entry>& entries) {
  const int opened = lines_.number();
  std::vector<std::string> lines;
  std::string raw;
  bool closed = false;
  while (lines_.next(raw)) {
    const std::size_t first = raw.find_first_not_of(" \t");
    if (first != std::string::npos && raw[first] == '#') {
      closed = true;
      break;
    }
    // Lines beginning with "!" are remarks inside the block.
    if (first != std::string::npos && raw[first] == '!') continue;
    lines.push_back(raw);
  }
  // Points to the line that opened the block, as the last line of the file would not show where
  // the mistake is.
  if (!closed) throw Bad_Line{opened};
  if (lines.size() % 3 != 0) {
    std::string text = yv::messageUsed(L::kBlockLinesMessage);
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(opened));
    dlgNoticeBox(yv::messageUsed(L::kErrorTitleMessage).c_str(), text.c_str(), "");
    // A wrong number of lines costs the style this block alone; its elements are still read.
    return;
  }
  for (std::size_t i = 0; i < lines.size(); i += 3) {
    std::string number = lines[i];
    lnsCleanLine(number);
    const auto n = intOf(number);
    if (!n) bad();
    // The texts are cut to length but not cleaned, so their blanks and semicolons survive.
    entries.push_back({*n, lines[i + 1].substr(0, yv::kBlockTextChars),
                       lines[i + 2].substr(0, yv::kBlockTextChars)});
  }
}

void Reader::store(Line_Type_Record& r, std::vector<Line_Type_Block_Entry> block) {
  auto& R = Line_Style_Reader;
  R.records.push_back(r);
  R.blocks.push_back(std::move(block));
  status_ = L::kRead;
  // A search for one name ends at its first match, so the record found is at index 0.
  if (!wanted_.empty()) {
    status_ = L::kFound;
    ended_ = true;
    return;
  }
  if (static_cast<int>(R.records.size()) >= L::kMaxRecords) {
    report(L::kTooManyMessage, std::to_string(kMaxTypes));
    ended_ = true;
  }
}

}  // namespace

// Cuts the remark first, then drops blanks outside quotes, and returns the length left: "  1.5,
// -0.5 ; gap" becomes "1.5,-0.5" and gives 8. A result of 0 means that nothing is left to read.
int lnsCleanLine(std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  text.erase(0, first == std::string::npos ? text.size() : first);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  // The comment: a ";" outside brackets (inside them a quoted text may hold
  // one, and a "]").
  int depth = 0;
  // In this pass quotes count inside brackets alone, so a ";" in quoted text elsewhere still
  // begins a remark.
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (depth > 0 && c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '[') ++depth;
    if (c == ']' && depth > 0) --depth;
    if (c == ';' && depth == 0) {
      text.resize(i);
      break;
    }
  }
  std::string kept;
  // An unclosed quote may have left this set, so the second pass starts afresh.
  quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == ' ' || c == '\t')) continue;
    kept += c;
  }
  text = kept;
  return static_cast<int>(text.size());
}

int lnsReadFile(const std::string& fileName, const std::string& wanted) {
  // Done before the file is opened, so a failed open leaves no records of an earlier file. The
  // font names are left for the callers to free.
  lnsFreeRecords();
  Lines lines(fileName);
  if (!lines.open()) {
    trcPrintf("ERR: rclf 2 %s\n", fileName.c_str());
    return L::kNotRead;
  }
  Line_Style_Reader.lastFile = fileName;
  Reader reader(lines, fileName, wanted);
  return reader.run();
}

void lnsFreeRecords() {
  // Swapping with an empty vector gives the memory back, which clear() need not do.
  std::vector<Line_Type_Record>().swap(Line_Style_Reader.records);
  std::vector<std::vector<Line_Type_Block_Entry>>().swap(Line_Style_Reader.blocks);
}

namespace yv {

int lineStyleWidthCode(int fileCode) {
  // Negative codes pass unchanged, as do codes beyond the table: -1 stays -1 and 13 stays 13.
  if (fileCode < 0) return fileCode;
  return fileCode < static_cast<int>(std::size(kWidthCodes)) ? kWidthCodes[fileCode] : fileCode;
}

std::string lineStyleHeader(const Line_Type_Record& record) {
  return getBytes(record, kName, L::kHeaderChars);
}

std::string lineStyleName(const Line_Type_Record& record) {
  const std::string h = lineStyleHeader(record);
  // "DASHED,__ __" gives "DASHED"; without a comma the whole header is the name.
  return h.substr(0, h.find(','));
}

void lineStyleMessage(int message, const std::string& detail) {
  Beep_If_Enabled();
  const std::string line = messageUsed(message) + " " + detail;
  Put_Message_Line(line, static_cast<int>(line.size()));
}

// Compares the leading letters, digits, "_", "-" and "$" without regard to case, so the header
// "Gas_line, buried" matches "GAS_LINE". Another character, a blank included, ends the name. A
// wanted text that begins with such a character matches nothing.
bool lineStyleNameMatches(const std::string& header, const std::string& wanted) {
  auto namePart = [](const std::string& t) {
    std::string n;
    for (const char c : t) {
      const auto u = static_cast<unsigned char>(c);
      if (!std::isalnum(u) && c != '_' && c != '-' && c != '$') break;
      n += static_cast<char>(std::toupper(u));
    }
    return n;
  };
  const std::string w = namePart(wanted);
  return !w.empty() && namePart(header) == w;
}

}  // namespace yv
