// One toolkit dialog with a widget of each kind the dialog layer draws
// through the standard controls, drawn headless and compared with the
// reference picture (data/dialog_widgets.png; YV_UPDATE_REFERENCES=1 writes
// it anew). Font rendering may differ a little between machines: up to 1 %
// of the pixels may differ.
#include <string>

#include "gui/tests/dialog_fixture.h"

using guitest::Dialogs;

namespace {

const std::string kReference = std::string(YV_TEST_DATA) + "/dialog_widgets.png";

int everyKind() {
  int row = dlgCreate("Every widget", 20, 20, 220, 150, nullptr, nullptr);
  dlgLabel(row, "&Name:", 1, 1, 6, 8, 30, 9);
  dlgEditBox(row, "Wall plan", 1, 2, 38, 6, 80, 12);
  dlgEditBox(row, "secret", 2, 3, 38, 22, 80, 12);
  dlgGroupBox(row, "Options", 6, 38, 112, 46);
  dlgCheckBox(row, "&Colour", 4, 12, 50, 50, 10);
  dlgRadioButton(row, "&Screen", 1, 5, 12, 62, 50, 10);
  dlgRadioButton(row, "&Window", 1, 6, 64, 62, 50, 10);
  dlgLabel(row, "Centred", 2, 7, 12, 72, 100, 9);
  dlgListBox(row, 0, 8, 124, 6, 90, 40);
  dlgComboBox(row, 3, 9, 124, 50, 90, 50);
  dlgFrame(row, 10, 0, 1, 124, 68, 10, 10);
  dlgFrame(row, 11, 0, 0, 140, 68, 74, 10);
  dlgSpinEdit(row, 12, 6, 90, 40, 12, 0, 99, 7);
  dlgPushButton(row, "OK", 1, 1050, 104, 130, 50, 14);
  dlgPushButton(row, "Cancel", 0, 1001, 160, 130, 50, 14);
  for (const char* t : {"Layer 1", "Walls", "Doors", "Roof"}) dlgListAdd(row, 8, t, 0);
  dlgListSelect(row, 8, 1);
  dlgComboAdd(row, 9, "A4");
  dlgComboAdd(row, 9, "A3");
  dlgComboSelect(row, 9, 0);
  dlgSetCheck(row, 4, 1);
  dlgSetRadio(row, 1, 5);
  dlgShow(row, 1);
  return row;
}

}  // namespace

TEST_F(Dialogs, EveryWidgetKindLooksAsTheReference) {
  int row = everyKind();
  pl::Window dialog = dialogWindow(row);
  for (pl::Window c : pl::childrenOf(dialog)) pl::updateWindow(c);
  pl::updateWindow(dialog);
  drain();
  pl::Surface shot = pl::test::windowPixels(dialog);
  EXPECT_EQ(pl::test::differenceFromReference(shot, kReference), "");
}
