/*
 * Packs and unpacks pen and line-style words, and reads and writes the line attribute pairs that
 * hold them. The readers go through Get_Line_Attr and take the colour or layer word from
 * Current.attrLayerWord only after that call. Set_Line_Attr stores the same shared word beside the
 * new style, so it must hold line n's layer word beforehand.
 */
#include "database/style_words.h"

#include <cstdint>

#include "database/entities.h"
#include "database/line_record.h"
#include "database/records.h"

using namespace yv;

// A pen that does not fit its ten bits is refused (pen 0) rather than spilling
// into the line-style code. A code of 16 or more is reduced modulo 16 in the
// caller's variable too; a negative code (which would spill into the high
// half) becomes 0.
void Make_Style_Word(int& word, int penPart, int& styleCode) {
  if (styleCode < 0) styleCode = 0;
  if (styleCode >= style::kWordCodes) styleCode %= style::kWordCodes;
  if (penPart > style::kPenMask || penPart < 0) penPart = 0;
  // Pen 5 with code 18 gives code 2 and the word 2 << 11 | 5 = 4101; bit 10 stays clear.
  word = (styleCode << style::kCodeShift) | penPart;
}

void Split_Style_Word(int word, int& pen, int& styleCode) {
  pen = Pen_Of_Style_Word(word);
  styleCode = Line_Style_Of(word);
}

int Pen_Of_Style_Word(int word) { return word & style::kPenMask; }

int Line_Style_Of(int word) { return (word >> style::kCodeShift) & style::kCodeMask; }

// Bits 10 and up are kept. An oversized pen is masked, not refused: 1025 becomes pen 1.
void Set_Style_Bits(int& word, int penPart) {
  word = (word & ~style::kPenMask) | (penPart & style::kPenMask);
}

// Each field wraps within its own bits, so pen 64 becomes 0 without touching b.
void Pack_Style_Fields(int& word, int pen, int b, int c) {
  word = (pen & style::kFieldPenMask) | ((b & style::kFieldBMask) << style::kFieldBShift) |
         ((c & style::kFieldCMask) << style::kFieldCShift);
}

void Split_Style_Fields(int word, int& pen, int& b, int& c) {
  pen = word & style::kFieldPenMask;
  b = (word >> style::kFieldBShift) & style::kFieldBMask;
  c = (word >> style::kFieldCShift) & style::kFieldCMask;
}

int Get_Line_Attr(int n) {
  int style = 0, layerWord = 0;
  readLineAttrs(n, style, layerWord);
  return style;
}

void Get_Line_Attr_Pair(int n, int& style, int& colour) {
  style = Get_Line_Attr(n);
  colour = colourOfWord(Current.attrLayerWord);
}

void Get_Line_Attr_Full(int n, int& style, int& colour, int& layerWord) {
  Get_Line_Attr_Pair(n, style, colour);
  layerWord = Current.attrLayerWord;
}

void Get_Line_Attr_Split(int n, int& pen, int& styleCode, int& colour, int& high) {
  const int s = Get_Line_Attr(n);
  Split_Style_Word(s & 0xFFFF, pen, styleCode);
  // The unsigned shift fills with zeros, keeping high within 0 to 65535 for a negative word too.
  high = static_cast<int>(static_cast<std::uint32_t>(s) >> 16);
  colour = colourOfWord(Current.attrLayerWord);
}

void Get_Line_Pen(int n, int& pen) { pen = Pen_Of_Style_Word(Get_Line_Attr(n)); }

void Set_Line_Attr(int n, int style) {
  const std::int32_t pair[2] = {style, Current.attrLayerWord};
  Put_Store_Pair(Stores.lineAttrs, n, pair);
}
