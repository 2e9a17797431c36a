/*
 * Passes once the test program compiles, links with GoogleTest and starts.
 */
#include <gtest/gtest.h>
TEST(Smoke, Builds) { SUCCEED(); }
