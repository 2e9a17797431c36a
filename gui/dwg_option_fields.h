#pragma once
// The number fields of the DXF/DWG option dialogs: each is read from its
// edit box and checked against a fixed range before the settings are handed
// back. Unreadable text puts the stored value back without a word; a value
// outside the range is refused with a notice naming the range and the
// stored value is put back; a value inside is stored.

namespace yv::dwg_options {

// A real field; true when its value passed (and is stored).
bool checkRealField(int row, int id, double& stored, double lowest, double highest);
// A whole-number field; the same.
bool checkWholeField(int row, int id, int& stored, int lowest, int highest);
// The stored value as the field shows it.
void showReal(int row, int id, double value);
void showWhole(int row, int id, int value);

// Check box states: 1 checked, else 0.
int checked(int row, int id);

}  // namespace yv::dwg_options
