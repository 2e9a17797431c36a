#pragma once
// 3D views for the drawing tests, kept apart from the device records (the
// view records name their own viewport count).

namespace pointingtest {
// Viewport 1 looks in parallel from the eye at the origin with the up vector.
void lookFrom(const double* eye, const double* up);
// The plain view again.
void plainView();
}  // namespace pointingtest
