#pragma once
// The checks commands run before they change the drawing, the current
// layer field of new entities, and the one-line message window output.

namespace yv::permission {
inline constexpr int kStrictColourLimit = 8;
inline constexpr int kStrictMessage = 3356;
inline constexpr int kChangeQuestion = 722;
inline constexpr int kBackgroundQuestion = 773;
inline constexpr int kLayerQuestion = 718;
inline constexpr int kLineBufferChars = 184;
inline constexpr int kMessageChars = 72;
inline constexpr int kMessageLineWidth = 80;
}  // namespace yv::permission

void Set_Current_Layer_Field(int layer);
void Check_Edit_Allowed(int strict, int& declined);
void Check_Layer_Edit_Allowed(int cls, int& declined);
void Window_Message(int n);
