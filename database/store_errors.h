#pragma once
// Fatal conditions of the drawing stores.

// Shows the store's fatal messages, waits for a key and ends the program
// (code 1: a store asked to grow beyond its bound, a stack underflow, or a
// store write whose memory could not be had).
[[noreturn]] void Fatal_Store_Error(int& code);
