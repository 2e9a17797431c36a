#pragma once
// Release of the toolbox model's blocks.

// Frees a block of the toolbox model with its size. A size below 1 means the
// toolbox file is corrupt: a box says so and the program closes down with
// exit code yv::kExitCorruptToolbox.
void tbFree(void* block, long size);
