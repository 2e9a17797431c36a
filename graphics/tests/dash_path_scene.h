#pragma once
// Random dashed lines through the kernel's 3D draw onto the device, laid
// straight to the device or through the kernel's moves and draws (kept apart
// from the device fixture, whose records share names with the kernel's).
namespace dashscene {
void drawRandomDashedLines(int width, int height, bool direct);
}  // namespace dashscene
