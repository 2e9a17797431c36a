#pragma once
// The toolbox button table and the button frame images ("1up.bmp",
// "1down.bmp" in the program folder) as the toolkit's start and end use them,
// and the drawing of toolbox buttons.
#include <string>

#include "gui/window_table.h"
#include "platform/gdi/surface.h"
#include "platform/controls/controls.h"

// Makes the button table with room for n buttons; frees it.
void tbMakeButtonTable(int room);
void tbFreeButtonTable();
// Loads the two button frame images; a missing one is reported (message
// 2767 with its path) and user pictures are then drawn without it. Frees
// them (and the user pictures read so far).
void tbLoadButtonFrames();
void tbFreeButtonFrames();
// A bitmap of the image file (0 when it cannot be read); its size becomes
// the last image size. While the size check is armed, a picture that is not
// 21 x 21 pixels is reported once (message 2765, caption 2766) and the check
// disarmed.
GxObject gxLoadButtonImage(int index, const char* path);
void gxArmButtonSizeCheck();
// The size of the image loaded last (-1 x -1 after arming).
void gxLastImageSize(int& w, int& h);
// The user pictures are read again the next time they are drawn (after a
// button's picture changed).
void gxForgetUserPictures();
// Draws a toolbox button item of the toolbox window (other items are
// ignored); a newly selected button becomes the last pressed one.
void gxDrawToolboxButton(GxHandle toolbox, const pl::DrawItem& item);
// Draws the button image of the id (framed by the up frame when it is a user
// image) into the rectangle of the context; the dialog layer's owner-drawn
// buttons use it.
void gxDrawButtonImage(GxDc dc, int imageId, int x, int y, int w, int h);
// The picture a dialog's bitmap control shows: the button picture whose
// number its name is (0 when the name is no number).
int gxBitmapControlPicture(GxHandle control);
// The window of the toolbox button pressed last (0 none).
GxHandle gxLastPressedButton();
// True while the 250 ms fly-out timer of a pressed fly-out button runs.
bool gxFlyoutTimerRuns();

namespace yv {
void setLastPressedButton(GxHandle button);
// The up or down frame (nullptr when it could not be loaded).
pl::SurfacePtr buttonFrame(bool down);
// An image file as a surface, with the size check of gxLoadButtonImage.
pl::SurfacePtr loadButtonImage(const std::string& path);
// A BMP file as a surface (nullptr when it cannot be read), without the
// size check.
pl::SurfacePtr readBmpImage(const std::string& path);
// The program folder in the engine's form, with a closing backslash.
std::string programFolder();
// A user's button picture, read once per file (nullptr when unreadable).
pl::SurfacePtr userButtonPicture(const std::string& path);
}  // namespace yv
