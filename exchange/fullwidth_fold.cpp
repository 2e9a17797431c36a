// Full-width characters of "extfont" texts: a lead byte 129..131 and a
// second byte that together stand for an ASCII character or a sign.
#include "exchange/fullwidth_fold.h"

#include <utility>

#include "exchange/import_text_styles.h"
#include "exchange/text_codes.h"

namespace {

constexpr unsigned char kMarks = 129;    // punctuation and signs
constexpr unsigned char kLetters = 130;  // digits and letters
constexpr unsigned char kGreekLead = 131;

// The second bytes after 129 that give one ASCII character.
constexpr std::pair<unsigned char, char> kMarkChars[] = {
    {64, ' '},   {65, ','},  {67, ','},  {66, '.'},  {68, '.'},  {69, '.'},  {70, ':'},
    {71, ';'},   {73, '!'},  {74, '"'},  {103, '"'}, {204, '"'}, {76, '\''}, {101, '\''},
    {140, '\''}, {77, '`'},  {102, '`'}, {79, '^'},  {81, '_'},  {91, '-'},  {92, '-'},
    {93, '-'},   {124, '-'}, {94, '/'},  {95, '\\'}, {96, '~'},  {98, '|'},  {105, '('},
    {107, '('},  {106, ')'}, {108, ')'}, {109, '['}, {110, ']'}, {111, '{'}, {112, '}'},
    {123, '+'},  {129, '='}, {131, '<'}, {132, '>'}, {144, '$'}, {147, '%'}, {148, '#'},
    {149, '&'},  {150, '*'}, {151, '@'},
};

char markChar(unsigned char second) {
  for (const auto& [from, to] : kMarkChars)
    if (from == second) return to;
  return '?';
}

// The three-character code of a pair, or null.
const char* pairCode(unsigned char lead, unsigned char second) {
  if (lead == kGreekLead && second == 211) return "%%c";
  if (lead == kMarks && second == 125) return "%%p";
  if (lead == kMarks && (second == 139 || second == 75)) return "%%d";
  return nullptr;
}

// The ASCII letter or digit of a 130 pair, 0 when the pair stays.
int letterChar(unsigned char second) {
  if ((second >= 79 && second <= 88) || (second >= 96 && second <= 121)) return second - 31;
  if (second >= 129 && second <= 154) return second - 32;
  return 0;
}

}  // namespace

void rdwg_insert_code(std::string& text, int input, int& output, const char* code) {
  // The code takes three places where the pair took two: when the output
  // has caught up with the input, the rest of the text moves right by one.
  const auto in = static_cast<std::size_t>(input);
  auto out = static_cast<std::size_t>(output);
  if (out + 3 > in + 2) text.insert(in + 2, out + 3 - (in + 2), ' ');
  for (int k = 0; k < 3; ++k) text[out++] = code[k];
  output = static_cast<int>(out);
}

int yv::foldFullwidth(std::string& text) {
  int in = 0, out = 0;
  while (in < static_cast<int>(text.size())) {
    const auto lead = static_cast<unsigned char>(text[static_cast<std::size_t>(in)]);
    const bool pair =
        lead >= kMarks && lead <= kGreekLead && in + 1 < static_cast<int>(text.size());
    if (!pair) {
      text[static_cast<std::size_t>(out++)] = static_cast<char>(lead);
      ++in;
      continue;
    }
    const auto second = static_cast<unsigned char>(text[static_cast<std::size_t>(in) + 1]);
    if (const char* code = pairCode(lead, second)) {
      const bool caughtUp = out == in;
      rdwg_insert_code(text, in, out, code);
      in += caughtUp ? 3 : 2;
      continue;
    }
    if (lead == kMarks) {
      text[static_cast<std::size_t>(out++)] = markChar(second);
    } else if (const int c = lead == kLetters ? letterChar(second) : 0; c != 0) {
      text[static_cast<std::size_t>(out++)] = static_cast<char>(c);
    } else {
      // A pair without a meaning here stays as it is.
      text[static_cast<std::size_t>(out++)] = static_cast<char>(lead);
      text[static_cast<std::size_t>(out++)] = static_cast<char>(second);
    }
    in += 2;
  }
  text.resize(static_cast<std::size_t>(out));
  return out;
}

int rdwg_fold_fullwidth(std::string& text, const std::string& style) {
  if (text.size() < 2 || rdwg_style_is_extfont(style) == 0) return 0;
  return yv::foldFullwidth(text);
}
