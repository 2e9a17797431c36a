#pragma once
// The layout of a multi-line text (MTEXT, RTEXT and TEXT whose content
// needs it) into paragraphs, lines and pieces of one font and one height,
// each piece handed to the engine as a single-line text.
#include <string>
#include <vector>

#include "exchange/stroke_font_metrics.h"

namespace yv::mtext {
inline constexpr int kBufferBytes = 32768;  // source, work and spare texts
inline constexpr int kMaxRun = 255;         // characters of one piece
inline constexpr int kNoChange = 100000;    // next change: none
}  // namespace yv::mtext

struct Rdwg_Height_Change {
  int position = 0;
  double height = 0;
};
struct Rdwg_Font_Change {
  int position = 0;
  int font = 0;  // index in the layout's font table
};
struct Rdwg_Paragraph {
  std::string text;
  double largestHeight = 0;
  std::vector<Rdwg_Height_Change> heights;  // starts with {0, text height}
  std::vector<Rdwg_Font_Change> fonts;      // starts with {0, base font}
};
struct Rdwg_Piece {
  double width = 0, height = 0, extraHeight = 0;
  double offset = 0;       // horizontal offset in the line
  double alongShift = 0;   // alignment shift along the baseline
  double acrossShift = 0;  // shift across it
  int font = 0;
  int underline = 0;  // the piece is underlined (its text has no toggles left)
  std::string text;
};
struct Rdwg_Line {
  int stackKind = 0;  // 0 none, 1 or 2 a line with a stacked fraction
  int paragraph = 0;
  double stackedHeight = 0, effectiveHeight = 0, largestPieceHeight = 0;
  double offset = 0;  // from the first baseline (zero or negative)
  double width = 0;   // sum of the piece widths
  std::vector<Rdwg_Piece> pieces;
};
// One style, font and face combination a text uses.
struct Rdwg_Layout_Font {
  int rightToLeft = 0, greek = 0;
  int builtin = -1;  // built-in font index, -1 for other fonts
  std::string style, font, face;
};

struct Rdwg_Layout_Record {
  std::vector<Rdwg_Paragraph> paragraphs;
  std::vector<Rdwg_Line> lines;
  std::vector<Rdwg_Layout_Font> fonts;  // reset for each text
  double height = 0, firstLineHeight = 0;
  double boxWidth = 0;  // group 41; no box when height x 0.1 + 1e-10 exceeds it
  int hasBox = 0;
  double spacingFactor = 1.0;  // group 44
  int spacingStyle = 1;        // 1 at least, 2 exactly
  int attachment = 1;          // group 71, 1..9
  double insertion[3]{};
  double rotation = 0;
  double totalHeight = 0;
  int currentLine = 0, currentPiece = 0;
  int lastLoadedFont = -1;
  int underlineOn = 0;  // the underline state after the pieces laid out so far
};
extern Rdwg_Layout_Record Rdwg_Layout;

// The three texts of one layout, each bounded by yv::mtext::kBufferBytes.
struct Rdwg_Text_Buffers_Record {
  std::string source, work, spare;
  int allocated = 0;
  int cutReported = 0;  // a cut text was named once
  // The length a rewritten text (the formatting pass, a paragraph) would
  // have had when it was cut at the bound; 0 while none was cut (cleared
  // by the formatting pass at the start of each text).
  int cut = 0;
};
extern Rdwg_Text_Buffers_Record Rdwg_Text_Buffers;

int rdwg_read_mtext(int& error);
int rdwg_read_rtext(int& error);
// Lays out the content of a TEXT that needs it, left by the caller as
// Rdwg_Text_Buffers.source, and hands its pieces to the engine; 1 done,
// 2 nothing to place.
int rdwg_layout_text(const double (&point)[3], double boxWidth, double height,
                     const std::string& style, const std::string& font, const std::string& face);
// The engine's MTEXT converter takes the pieces one by one.
void rdwg_mtext_next(int& more, int& spare, int& length, int keepFont);
int rdwg_mtext_piece(int& more, int& spare, int keepFont);
void rdwg_mtext_restore_height();
int rdwg_alloc_text_buffers();
void rdwg_free_text_buffers();
int rdwg_new_layout();
int rdwg_add_line();
int rdwg_add_paragraph();
int rdwg_grow_paragraph(int paragraph, int bytes);
int rdwg_add_piece(int line);
void rdwg_mtext_xdata(double& spacingFactor, int& spacingStyle);
int rdwg_font_at(int paragraph, int position, int& nextChange);
double rdwg_height_at(int paragraph, int position, int& nextChange);
// Enters a style, font and face combination in the layout's font table
// (the known entry when it is there); its index.
int rdwg_layout_font(const std::string& style, const std::string& font, const std::string& face);
