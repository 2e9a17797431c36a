#pragma once
// Entity references of the KIRN built-ins and the editor bridge (a point
// is +n, a line -n, the other kinds -(band base + n)), and the attribute
// and placement queries on them.
#include <string>

namespace yv::entity_ref {
// Kind flags, in this order.
enum Kind_Flag { kLine, kCircle, kCurve, kPlane, kSymbol, kDimension, kFlagCount };
inline constexpr int kBandSize = 10000000;
inline constexpr int kPointBand = 40000000;  // references below are points and lines
}  // namespace yv::entity_ref

void Encode_Entity_Ref(int value, const int* flags, int& result);
void Encode_Entity_Ref_Alt(int value, const int* flags, int& result);
void Entity_Ref_In_Range(int reference, const int* flags, int& valid);
// A line-style code outside 0..31 comes back as 0; a point leaves the layer alone.
void Get_Entity_Attributes(int reference, int& pen, int& code, int& lineType, int& layer);
void Get_Entity_Placement(int n, double& x, double& y, double& z);
// Layout data of text symbol n; nothing is written for bitmaps and
// reference symbols (codes 990-999). font keeps its size (256 characters);
// text gets the text and one blank, the rest of it left as it was.
void Place_Symbol_Data(int n, std::string& font, std::string& text, double& height, double& angle,
                       double& width, double& pairHigh, double& pairLow, int& justification,
                       int& flag1, int& flag2, int& classDigit);

namespace yv {
// A symbol file's name as a font name: trimmed, without ".SYM" (any case).
std::string fontNameOfSymbolFile(const std::string& fileName);
}  // namespace yv
