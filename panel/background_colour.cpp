// The background colour chooser: the platform's colour dialog on the
// current view's background; OK sets it and stores it in SYSTEM
// "background_color" of the viewer's profile.
#include "panel/panel_dialogs.h"
#include "platform/dialogs/colour_dialog.h"
#include "viewer/data_model.h"
#include "viewer/view_mode.h"

namespace panelos {
namespace {

// A byte of the chosen colour times this single-precision 1/255.
constexpr double kByteScale = static_cast<double>(1.0f / 255.0f);

int byteOf(double value) { return static_cast<int>(value * 255); }

}  // namespace

void runBackgroundColour(vz::CDataModelBase& dataModel) {
  vz::CViewMode* mode = currentMode(dataModel);
  if (mode == nullptr) return;
  const vz::Colour4 start = mode->backgroundColour();
  pl::ChooseColour choose;
  const ViewerOwner owner(dataModel.window());
  choose.owner = owner.window();
  choose.flags = pl::cc::rgbInit | pl::cc::fullOpen | pl::cc::showHelp;
  choose.result = pl::rgb(byteOf(start.red), byteOf(start.green), byteOf(start.blue));
  for (int i = 0; i < 16; ++i)
    choose.custom[static_cast<std::size_t>(i)] = pl::rgb(255 - 10 * i, i, 10 * i);
  if (!pl::chooseColour(choose)) return;
  const double colour[3] = {pl::redOf(choose.result) * kByteScale,
                            pl::greenOf(choose.result) * kByteScale,
                            pl::blueOf(choose.result) * kByteScale};
  // The mode may have changed its colour while the dialog ran: read it again.
  mode = currentMode(dataModel);
  if (mode == nullptr) return;
  mode->setBackgroundColour(colour[0], colour[1], colour[2], start.alpha);
  if (vz::CProfile* profile = dataModel.getProfile())
    profile->setDouble3("SYSTEM", "background_color", colour);
}

}  // namespace panelos
