#pragma once
// PostScript (language level 2) as the printer contexts write it: a
// document of pages in the document-structuring convention, each page in
// its own size, whose coordinates are the printer context's pixels (origin
// at the printable area's top left, y down), and RGB images drawn into a
// rectangle of those pixels. Image data is run-length coded and then
// ASCII85 coded, so that a page of mostly one colour stays small and the
// file stays 7-bit text.
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/caps.h"

namespace pl::print::ps {

// The run-length coding of the RunLengthDecode filter: runs of 2 to 128 equal
// bytes as (257 - n, byte), other bytes as (n - 1, n literal bytes), up to
// 128 at a time. finish() adds the end-of-data byte 128.
class RunLengthEncoder {
 public:
  explicit RunLengthEncoder(std::string& out) : out_(out) {}
  void put(std::span<const std::uint8_t> bytes);
  void finish();

 private:
  void flushLiteral();
  std::string& out_;
  std::uint8_t literal_[128] = {};
  int literalCount_ = 0;
  int runByte_ = -1, runCount_ = 0;
};

// ASCII85 ("z" for four zero bytes), at most 75 characters a line and no
// line starting with "%" (so that no data line looks like a comment to a
// spooler); finish() writes the last partial group and "~>".
class Ascii85Encoder {
 public:
  explicit Ascii85Encoder(std::ostream& out) : out_(out) {}
  void put(std::string_view bytes);
  void finish();

 private:
  void emit(const char* chars, int n);
  std::ostream& out_;
  std::uint8_t group_[4] = {};
  int groupCount_ = 0;
  int column_ = 0;
};

// A number as PostScript reads it, independent of the locale.
std::string number(double value);

// The document's opening comments and its prolog; the job's title is put
// in as a PostScript string comment (controls and parentheses dropped).
void writeDocumentHeader(std::ostream& out, std::string_view title);
// How a page is printed on the sheet: Unset leaves it to the printer (a
// printer that cannot print both sides is never asked); the others set it
// for this page and those after, LongEdge and ShortEdge naming the sheet's
// edge the pages turn about, whichever way the page lies on it.
enum class Sides { Unset, OneSided, LongEdge, ShortEdge };

// A page of the context's sheet; number counts from 1. Coordinates inside
// are the context's pixels.
void writePageHeader(std::ostream& out, int number, const DeviceGeometry& page,
                     Sides sides = Sides::Unset);
void writePageTrailer(std::ostream& out);
void writeDocumentTrailer(std::ostream& out, int pages);

// Rows of 24-bit pixels (blue, green, red; each row padded to 4 bytes),
// bottom row first when bottomUp, stretched onto (x, y, w, h) of the page.
void writeImage(std::ostream& out, int x, int y, int w, int h, int width, int height,
                std::span<const std::uint8_t> bgrRows, bool bottomUp);

}  // namespace pl::print::ps
