#pragma once
// Adding chains of lines: by clicks or typed coordinates, with start and end
// offsets, snapping input, relative placements of the next point, angle
// steps, construction lines and multi-lines.

namespace yv::add_lines {
// Modes of the command: 1 at once, 2 the option dialog before each chain,
// 3 the multi-line dialog before each chain.
inline constexpr int kPlain = 1, kOptions = 2, kMultiLine = 3;
// Relative placements of the next point (dialog items 5 to 9).
inline constexpr int kNoRelative = 0, kAlongPickedLine = 1, kAlongLastSegment = 2,
                     kDistancesPickedLine = 3, kDistancesLastSegment = 4, kFromLastPlacement = 5;
// Tolerances of the stored points: reuse within 0.00001 (0.00002), marked.
inline constexpr double kPointTolerance = -0.01, kEndTolerance = -0.02;
inline constexpr double kNoSegment = -1e19;  // previous-segment start while there is none
inline constexpr double kNoIncrement = 1e-20;
// Context words of the point input: undo keys on (waiting for a chain's
// first point) or off (a chain is open).
inline constexpr int kContextChainStart = 1, kContextChainOpen = 3;
// Messages.
inline constexpr int kNewPointMessage = 267, kChainStartMessage = 450, kReferenceMessage = 420,
                     kSideMessage = 455, kSnappingMessage = 530, kPolarMessage = 557,
                     kDistancesMessage = 558, kFromXAxisMessage = 593, kSnappedMessage = 603,
                     kIncrementPrompt = 674, kStepMessage = 714, kFirstTypedMessage = 1049,
                     kNextTypedMessage = 1050, kNotOnLineMessage = 170, kDialogTitle = 2155,
                     kFirstItemMessage = 1987;
// The option dialog: 21 items; item n chosen (0 OK).
inline constexpr int kDialogItems = 21, kStartOffsetItem = 1, kEndOffsetItem = 2,
                     kRedisplayItem = 3, kSnappingItem = 4, kFirstRelativeItem = 5,
                     kLastRelativeItem = 9, kFirstConstructionItem = 10, kLastConstructionItem = 21;
inline constexpr int kRealField = 3, kButton = -6, kPlainItem = 0;
}  // namespace yv::add_lines

// What the command keeps between runs.
struct Add_Lines_Settings_Record {
  double startOffset = 0.0;  // moves each line's first end towards its second
  double endOffset = 0.0;    // moves its second end along the same direction
  double offsetsInForce[2] = {0.0, 0.0};
  double along = 10.0, across = 10.0;  // the last values typed for a relative placement
  // The reference of the last relative placement or segment: its first
  // point and the new point it gave (what relative mode 5 measures from).
  double lastReference[2] = {0.0, 0.0};
  double lastNewPoint[2] = {0.0, 0.0};
  int lastReferenceSet = 0;
  double constructionAngle = 45.0;  // degrees, of the construction lines at an angle
};
extern Add_Lines_Settings_Record Add_Lines_Settings;

void Add_Lines_Command(int& mode, int& xAxisReference);
void Angle_Constraint_Lines(int& xAxisReference);
// The line from points[0] to points[1], its ends moved by the offsets along
// the line; status as Add_Line leaves it.
void Store_Line_Segment(const int* points, int& line, double startOffset, double endOffset,
                        int& status);
