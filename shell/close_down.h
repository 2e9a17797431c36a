#pragma once
// The orderly close-down of the whole program; ends the process with exit
// code 0.
[[noreturn]] void mainCloseDown();
