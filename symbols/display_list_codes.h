#pragma once
// The item codes of a held drawing's display list, as the drawing
// primitives record them and the replay carries them out.

namespace yv::list_code {
inline constexpr int kEnd = 0, kLastCode = 999;  // 0 or 999 and above end the list
// Moves and draws: styled ones to model points, and plain model points.
inline constexpr int kMove3D = 1, kDraw3D = 2, kMoveModel = 101, kDrawModel = 102;
inline constexpr int kLastPointCode = 120;
// An arc (five raw records follow), the planes of circles and texts.
inline constexpr int kArc = 121, kEntityPlane = 127, kDashReset = 128, kFlatPlane = 129;
// A text: five raw records follow, then its character records.
inline constexpr int kText = 151, kTextPlane = 157, kTextShadow = 158;
inline constexpr int kPenColours = 167;  // eight raw records follow
inline constexpr int kTerminatedStart = 201, kTerminatedEnd = 202, kFillVertex = 233,
                     kStyledSegment = 241;
// A nested placement and the drawn extents.
inline constexpr int kNestedScales = 281, kNestedPoint = 282, kNestedAngles = 283, kNestedEnd = 284,
                     kExtentsMax = 291, kExtentsMin = 292;
// Pens and styles.
inline constexpr int kLineStyle = 301, kAreaLineWidth = 302, kPenSubstitution = 305,
                     kAreaPenMode = 306, kColourLock = 307, kPenLock = 308, kThinLines = 309,
                     kPenByIndex = 311, kWholeStyle = 312, kPenStyle = 313, kAuxCode = 314,
                     kColourCode = 315, kResetPenCache = 316, kBackgroundPen = 317,
                     kSpecialStyle = 318, kClearSpecial = 319, kClearSpecial2 = 320,
                     kCurrentPen = 330, kStyleOverride = 338, kPenTest = 346, kPenTestEnd = 347;
inline constexpr int kLayer = 360, kLayerEnd = 361;
inline constexpr int kDashScale = 370, kDashScaleFactor = 371, kDisplayFactor = 372,
                     kPatternPair = 373;
inline constexpr int kFillValue = 401, kFillPen = 402, kFillEnd = 404;
// Raw records: 32 bytes; a text's characters 24 to a record.
inline constexpr int kRecordBytes = 32, kTextCharsPerRecord = 24;
inline constexpr int kTextCharsMost = 512, kTextRecordsMost = (512 + 23) / 24;
inline constexpr int kColourRecords = 8;
inline constexpr int kNoInterruptPolling = -99;
}  // namespace yv::list_code

// The pair of values item 373 gives the styled-line renderer.
extern double Replay_Pattern_Pair[2];
