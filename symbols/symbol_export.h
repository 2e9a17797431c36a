#pragma once
// The symbol-definition text export.
void YVUnpk(int& mode, int& status);
