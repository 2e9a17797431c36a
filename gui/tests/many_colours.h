#pragma once
// The colour list of a display with many colours, for tests that look at the
// pens' colours on the device.
namespace yv::test {
void useManyColourList();
}
