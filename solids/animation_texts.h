#pragma once
// The entity numbers inside the animation attributes of a symbol: its
// keyframe rows (attributes 104-113, "(i10,i3,i2,i2,i3,3f10.3,3f8.3)", the
// first field a curve) and its motion record (attribute 90: kind 1
// "(i2,5i6)" with its line and symbol in the third and fourth fields; other
// kinds "(i2,3i6,6a10)" with the followed symbol, the followed curve and a
// line or option code). They follow the entities when a drawing is saved
// under new numbers or read after the drawing's own entities.
#include <functional>
#include <string>

namespace yv::animation {
inline constexpr int kMotionRecord = 90, kMarker = 91, kFirstRow = 104, kLastRow = 113;
inline constexpr const char* kMarkerText = "Anirfs";
inline constexpr int kDrawingAlongLine = 1;

// The new number of an entity (the number as it is, 0 unchanged).
using Renumber = std::function<int(int)>;
// A keyframe row with its curve renumbered; false when the row does not
// read (it stays as it is).
bool renumberRow(std::string& text, const Renumber& curve);
// A motion record with its entity numbers renumbered; codes is false when
// the code field of the kinds other than 1 stays (it may be an option).
bool renumberMotion(std::string& text, const Renumber& line, const Renumber& symbol,
                    const Renumber& curve, bool codes);
}  // namespace yv::animation

// The keyframe row (a 256-character field or shorter) with the curve's new
// number of the save being written; on a format error the text stays.
void Renumber_Keyframe_Row(std::string& text);
// Adds the numbers of symbols, curves and lines the drawing held before a
// merge to what the keyframe rows and motion records of every symbol above
// the symbol offset name (nothing when all three are 0; status 0).
void Offset_Keyframes(int symbolOffset, int curveOffset, int lineOffset, int& status);
// The motion record's own renumbering is Renumber_Motion_Record
// (solids/motion_records.h).
