#pragma once
// Trace channels of the system layers.

#define YV_PRINTF_LIKE(f, a) __attribute__((format(printf, f, a)))

void ctracePrintf(const char* format, ...) YV_PRINTF_LIKE(1, 2);
