// The texts of the text block records: each is '#' and comma-separated
// values, built with fixed formats and read back value by value. A face
// name is written with '&' before each ',' and '&' it holds, so that it
// reads back whole; the head record ends with the insertion z.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "symbols/editor_block_records.h"

namespace {

namespace eb = yv::editor_block;

constexpr char kFlagBase = 32;
constexpr char kEscape = '&';

std::string format(const char* pattern, auto... values) {
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, pattern, values...);
  return std::string(buffer, static_cast<std::size_t>(n < 0 ? 0 : std::min<int>(n, 511)));
}

std::string escapedFace(const char* face) {
  std::string out;
  for (const char* c = face; *c != '\0'; ++c) {
    if (*c == ',' || *c == kEscape) out += kEscape;
    out += *c;
  }
  return out;
}

char styleChar(const yve::FontBlock& f) {
  return static_cast<char>(kFlagBase + (f.bold != 0) + 2 * (f.italic != 0) +
                           4 * (f.underline != 0) + 8 * (f.strikeout != 0));
}

std::string stateChars(const yve::StateBlock& s) {
  std::string out;
  for (int v : s.states) out += static_cast<char>(kFlagBase + v);
  return out;
}

// "face,size,pen,style," of a font.
std::string fontText(const yve::FontBlock& f) {
  return escapedFace(f.face) + format(",%d,%d,%c,", f.size, f.pen, styleChar(f));
}

// The values of a record text after its leading '#', read in order.
class Values {
 public:
  explicit Values(const std::string& text)
      : text_(text), at_(text.empty() || text[0] != '#' ? text.size() : 1) {}
  bool ok() const { return ok_; }
  // The text up to the next ',' that is not escaped.
  std::string face() {
    std::string out;
    while (ok_ && at_ < text_.size() && text_[at_] != ',') {
      if (text_[at_] == kEscape && at_ + 1 < text_.size()) ++at_;
      if (out.size() < static_cast<std::size_t>(eb::kFaceChars)) out += text_[at_];
      ++at_;
    }
    next();
    return out;
  }
  void integer(int& v) {
    const std::string field = take();
    if (!ok_) return;
    char* end = nullptr;
    const long value = std::strtol(field.c_str(), &end, 10);
    if (end == field.c_str() || value < -2147483647L || value > 2147483647L) {
      ok_ = false;
      return;
    }
    v = static_cast<int>(value);
  }
  void real(double& v) {
    const std::string field = take();
    if (!ok_) return;
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    if (end == field.c_str() || !std::isfinite(value)) {
      ok_ = false;
      return;
    }
    v = value;
  }
  // One character of flags: its value above the base, 0 when missing.
  int flags() {
    if (!ok_ || at_ >= text_.size()) {
      ok_ = false;
      return 0;
    }
    const int c = static_cast<unsigned char>(text_[at_++]);
    return c >= kFlagBase ? c - kFlagBase : 0;
  }
  void skipComma() {
    if (ok_ && at_ < text_.size() && text_[at_] == ',') ++at_;
  }
  void states(yve::StateBlock& s) {
    for (int& v : s.states) {
      const int f = flags();
      v = f <= 2 ? f : 0;
    }
  }

 private:
  std::string take() {
    if (at_ >= text_.size()) {
      ok_ = false;
      return {};
    }
    const std::size_t comma = text_.find(',', at_);
    const std::size_t end = comma == std::string::npos ? text_.size() : comma;
    std::string field = text_.substr(at_, end - at_);
    at_ = end;
    next();
    return field;
  }
  void next() {
    if (at_ < text_.size()) ++at_;
  }
  const std::string& text_;
  std::size_t at_;
  bool ok_ = true;
};

void style(int bits, yve::FontBlock& f) {
  f.bold = bits & 1;
  f.italic = (bits >> 1) & 1;
  f.underline = (bits >> 2) & 1;
  f.strikeout = (bits >> 3) & 1;
}

// "face,size,pen,style," into the font; the face keeps its first 31
// characters.
void readFont(Values& v, yve::FontBlock& f) {
  yve::set_face(f, v.face());
  v.integer(f.size);
  v.integer(f.pen);
  style(v.flags(), f);
  v.skipComma();
}

int position(int value) { return value >= 0 && value <= 2 ? value : 0; }

const std::string& textOf(const yv::Block_Record_Texts& texts, int number) {
  static const std::string none;
  const auto it = texts.find(number);
  return it == texts.end() ? none : it->second;
}

}  // namespace

namespace yv {

Block_Record_Texts textRecordTexts(const Text_Record& r) {
  Block_Record_Texts t;
  if (r.present == 0) return t;
  const int lineFlags = (r.end_of_paragraph != 0) + 2 * (r.default_font_flag != 0) +
                        4 * (r.has_settings != 0) + 8 * (r.has_second_font != 0);
  t[eb::kMarker] = eb::kTextMarker;
  t[eb::kIdentity] = format("#%2d,%d,%d,%d,%d,%d,%c#", r.version, r.group, r.line, r.paragraph,
                            r.settings.a, r.settings.b, kFlagBase + lineFlags);
  if (r.line == 0) {
    t[eb::kHead] = format("#%.6lf,%.6lf,%.1lf,%.1lf,%.2lf,%.6lf", r.x, r.y, r.box_width,
                          r.box_height, r.size_factor, r.z);
    const yve::FontBlock& d = r.default_font;
    t[eb::kDefaultFont] = "#" + fontText(d) + format("%.2lf", d.width_factor);
    const auto& s = r.spacing;
    t[eb::kBoxSpacing] =
        format("#%c,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.2lf,%.3lf,%.3lf",
               kFlagBase + (r.word_wrap != 0) + 2 * (r.show_box != 0), s[0], s[1], s[2], s[3], s[4],
               s[5], s[6], s[7], s[8], r.scale, r.font_scale);
  }
  if (r.default_font_flag == 0)
    t[eb::kOwnFont] = "#" + fontText(r.own_font) +
                      format("%d,%.2lf", r.own_font.position, r.own_font.width_factor);
  if (r.has_settings != 0) t[eb::kSettings] = "#" + stateChars(r.settings) + "#";
  if (r.has_second_font != 0) {
    const yve::FontBlock& f = r.second_font;
    t[eb::kSecondFont] = "#" + fontText(f) + format("%d,%.2lf,", f.position, f.width_factor) +
                         stateChars(r.second_settings) +
                         format(",%d,%d", r.second_settings.a, r.second_settings.b);
  }
  return t;
}

Block_Record_Texts borderRecordTexts(const Border_Record& r) {
  Block_Record_Texts t;
  if (r.present == 0) return t;
  t[eb::kMarker] = eb::kLineMarker;
  t[eb::kIdentity] = format("#%2d,%d,%d", r.version, r.group, r.index);
  if (r.index == 0) t[eb::kHead] = format("#%d,%.2lf,%d,%d", r.count, r.distance, r.pen, r.weight);
  return t;
}

Text_Record parseTextRecord(const Block_Record_Texts& texts) {
  Text_Record r;
  if (textOf(texts, eb::kMarker) != eb::kTextMarker) return r;
  r.present = 1;
  Values id(textOf(texts, eb::kIdentity));
  for (int* v : {&r.version, &r.group, &r.line, &r.paragraph, &r.settings.a, &r.settings.b})
    id.integer(*v);
  const int lineFlags = id.flags();
  r.end_of_paragraph = lineFlags & 1;
  r.default_font_flag = (lineFlags >> 1) & 1;
  r.has_settings = (lineFlags >> 2) & 1;
  r.has_second_font = (lineFlags >> 3) & 1;
  if (r.version != eb::kVersion) return r;
  if (r.line == 0) {
    Values head(textOf(texts, eb::kHead));
    for (double* v : {&r.x, &r.y, &r.box_width, &r.box_height, &r.size_factor}) head.real(*v);
    head.real(r.z);
    r.has_z = head.ok() ? 1 : 0;
    if (r.has_z == 0) r.z = 0;
    Values font(textOf(texts, eb::kDefaultFont));
    readFont(font, r.default_font);
    font.real(r.default_font.width_factor);
    r.default_font.position = 0;
    Values box(textOf(texts, eb::kBoxSpacing));
    const int boxFlags = box.flags();
    r.word_wrap = boxFlags & 1;
    r.show_box = (boxFlags >> 1) & 1;
    box.skipComma();
    for (double& s : r.spacing) box.real(s);
    box.real(r.scale);
    box.real(r.font_scale);
  }
  if (r.default_font_flag == 0) {
    Values own(textOf(texts, eb::kOwnFont));
    readFont(own, r.own_font);
    own.integer(r.own_font.position);
    r.own_font.position = position(r.own_font.position);
    own.real(r.own_font.width_factor);
  }
  if (r.has_settings != 0) {
    Values settings(textOf(texts, eb::kSettings));
    settings.states(r.settings);
  }
  if (r.has_second_font != 0) {
    Values second(textOf(texts, eb::kSecondFont));
    readFont(second, r.second_font);
    second.integer(r.second_font.position);
    r.second_font.position = position(r.second_font.position);
    second.real(r.second_font.width_factor);
    second.states(r.second_settings);
    second.skipComma();
    second.integer(r.second_settings.a);
    second.integer(r.second_settings.b);
  }
  return r;
}

Border_Record parseBorderRecord(const Block_Record_Texts& texts) {
  Border_Record r;
  if (textOf(texts, eb::kMarker) != eb::kLineMarker) return r;
  r.present = 1;
  Values id(textOf(texts, eb::kIdentity));
  for (int* v : {&r.version, &r.group, &r.index}) id.integer(*v);
  if (r.version != eb::kVersion || r.index != 0) return r;
  Values head(textOf(texts, eb::kHead));
  head.integer(r.count);
  head.real(r.distance);
  head.integer(r.pen);
  head.integer(r.weight);
  return r;
}

}  // namespace yv
