#pragma once
// A parallel view from the front (u = x, v = z, the line of sight along y)
// for the pick tests, kept apart from the display headers they include.

namespace yv::test {
void useFrontView();
// Back to the plain view every viewport starts with.
void usePlainView();
}  // namespace yv::test
