#include "gui/colour_chooser_test_input.h"

#include "platform/dialogs/colour_dialog.h"
#include "platform/dialogs/dialog_test.h"
#include "platform/gdi/types.h"

void yv::test::answerColourChooser(int red, int green, int blue) {
  pl::test::answerColourDialog(pl::rgb(red, green, blue));
}

void yv::test::cancelColourChooser() { pl::test::answerDialogButton(pl::colourDialogId::cancel); }
