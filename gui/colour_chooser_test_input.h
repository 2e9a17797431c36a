#pragma once
// Answers of the colour chooser for tests, as the user gives them.

namespace yv::test {
// The next colour chooser ends with OK on that colour (0 .. 255 each).
void answerColourChooser(int red, int green, int blue);
// The next colour chooser is cancelled.
void cancelColourChooser();
}  // namespace yv::test
