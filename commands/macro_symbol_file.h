#pragma once
// The macro symbol file writer (Options > Macro Symbols > Create Macro
// Symbol File): the selection written as MACSYM.MSY relative to a base
// point, for the macro symbol runner to replay. Points are written as point
// lines whose coordinates may come from the points' attributes; lines, arcs
// and symbols refer to the written points' coordinates ("#p.k": axis k of
// point p).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/units.h"

namespace yv::macro_symbol {
inline constexpr int kUnit = 4;
inline constexpr int kFileKind = 7;  // .MSY
inline constexpr const char* kFileName = "MACSYM.MSY";
// The point numbers a file can name: four digits.
inline constexpr int kPointLimit = 10000;
// Entries of each coordinate source table.
inline constexpr int kTableEntries = 44250;
inline constexpr int kNothingWritten = -9999;  // an empty reference cache
inline constexpr int kPenReset = -999;         // the pen memory after a reset
inline constexpr int kResetPenMemory = -9999;  // Write_Macro_Pen's reset word
// The columns of an entity line that count (the ellipse line its own).
inline constexpr int kLineColumns = 80, kEllipseColumns = 255;
// Messages.
inline constexpr int kTooManyPoints = 3501, kTooManyPointsLines = 2;
inline constexpr int kSelectPrompt = 805, kBasePointMessage = 447;
inline constexpr int kLinesCutMessage = 4061;
inline constexpr int kOptionsTitle = 1137, kNoPromptLocation = 1138, kNoPromptAngle = 1139,
                     kNoPromptRepeat = 1140;
// The selection family of the command (a selection is reused only by it).
inline constexpr int kSelectionOwner = 805;
}  // namespace yv::macro_symbol

// Entry (k, p) of table k (x, y, z) is the number of the point whose
// coordinate k point p uses (index p - 1).
struct Coordinate_Source_Table_Record {
  std::vector<int> x, y, z;
};
extern Coordinate_Source_Table_Record Coordinate_Source_Table;

// What the writer remembers while one file is written; all of it starts
// fresh for each run.
struct Macro_Symbol_Memory_Record {
  std::string lastText[3];  // the coordinate text written last per axis
  // The point number last referenced per axis at the start and at the end
  // of the line written last.
  int startRefs[3] = {yv::macro_symbol::kNothingWritten, yv::macro_symbol::kNothingWritten,
                      yv::macro_symbol::kNothingWritten};
  int endRefs[3] = {yv::macro_symbol::kNothingWritten, yv::macro_symbol::kNothingWritten,
                    yv::macro_symbol::kNothingWritten};
  int lastEnd = 0;  // the end point of the line written last (0 none)
  // The style word and colour of the line or arc written last.
  int entityStyle = yv::macro_symbol::kNothingWritten,
      entityColour = yv::macro_symbol::kNothingWritten;
  // Write_Macro_Pen: pen index, style code, colour, terminator code.
  int pen = yv::macro_symbol::kPenReset, styleCode = yv::macro_symbol::kPenReset,
      colour = yv::macro_symbol::kPenReset, terminators = yv::macro_symbol::kPenReset;
  // Symbols: file number, underline, box, justification, size, direction
  // pair, width scale, pad and slant.
  int symbolFile = 0, underline = -99, boxed = -99, justification = -99;
  double size = 0.0, cosine = -99.0, sine = -99.0, widthScale = -99.0, pad = -99.0, slant = -99.0;
  // The base point.
  double x0 = 0.0, y0 = 0.0, z0 = 0.0;
  int linesCut = 0;  // entity lines longer than their columns
  // Points written to the file (the selected points and the ends of the
  // selected lines and arcs), by number.
  std::vector<char> written;
};
extern Macro_Symbol_Memory_Record Macro_Symbol_Memory;

// The command, Write_Macro_Symbol_File, is declared with the other
// commands of the Options menu (commands/options_menu_commands.h).
// The options dialog: three yes/no items, each preset to yes; when it is
// not cancelled the answers (1 yes, 0 no) are returned, otherwise the flags
// are left as they were.
void Ask_Macro_Symbol_Options(int& location, int& angle, int& repeat);
// The pen directives of a style word and colour that differ from the last
// ones written; the style word -9999 only resets the memory.
void Write_Macro_Pen(int style, int colour);
// Writes circle n's arc or ellipse line. chainEnd in: the point the chain
// reached (0 none), out: the arc's other end. style and colour: the
// remembered pen, updated to the circle's. status 0 written, 1 its centre
// point is missing.
void Write_Macro_Arc(int n, int& chainEnd, int& style, int& colour, int& status);

namespace yv::macro_symbol {
// The memories back to their start, the base point set and the points to
// write collected from the selection.
void startRun(double x0, double y0, double z0);
// The body of the file after the directives, from the current selection:
// the points, the lines and their chains, the circles, then the symbols.
void writeSelection();
// The passes, in the order writeSelection takes them.
void writePoints();
void writeLinesAndChains();
void writeCircles();
void writeSymbols();
// One entity line: its blanks removed, at most `columns` characters kept.
void writeEntityLine(const std::string& line, int columns = kLineColumns);
// The reference "#p.k" of axis k (1 to 3) of point p, seven characters.
std::string reference(int p, int k);
// The point whose coordinate k point p uses, and its setting.
int sourceOf(int k, int p);
void setSource(int k, int p, int q);
// Whether point p is written to the file.
bool pointWritten(int p);
// The coordinate texts of a position: attribute k + 1 of the entity where
// it has one, else the coordinate less the base point's.
void coordinateTexts(int cls, int n, const double* xyz, std::string* texts);
// A formatted record written as one entity line.
void writeEntityRecord(std::string_view format, std::initializer_list<yv::UnitValue> items,
                       int columns = kLineColumns);
}  // namespace yv::macro_symbol
