#pragma once
// The three-item option dialogs of the line constructions: each item with
// the answer characters "+-" and no value range.

namespace yv {
// Shows the dialog; the values are written back on OK. The dialog's answer:
// 0 OK, the number of an item that ends it, negative when cancelled.
int showThreeItemDialog(int title, const int (&kinds)[3], const int (&labels)[3],
                        double (&values)[3]);
}  // namespace yv
