#pragma once
// Procedures of the toolkit's classes other than the main window: dialog
// boxes, toolboxes, the status box, graphic areas, icons, and the widget
// classes made from system classes. They keep the event record's rules: the
// toolkit's own classes store the event window and reset the code on entry,
// report closing as G_CLOSE and show the busy cursor while a command runs;
// the widget classes leave the record alone and hand on to the system
// class's procedure.
#include <string_view>

#include "platform/window/types.h"

namespace yv {

pl::LResult dialogBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult toolboxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult statusBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult graphicAreaProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult iconProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);

pl::LResult listBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult staticProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult comboBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult editBoxProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult pushButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult ownerButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult ownerMenuProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult toolboxButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);
pl::LResult bitmapButtonProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp);

// The system class procedure a widget class hands on to.
void setSystemProc(std::string_view widgetClass, pl::WindowProc proc);
// Hands a message on to the widget class's system procedure (the default
// procedure when there is none).
pl::LResult handOnToSystem(const char* widgetClass, pl::Window w, std::uint32_t message,
                           pl::WParam wp, pl::LParam lp);

}  // namespace yv

namespace yv::test {
// Forgets a drag, a pressed close box and the button hint between tests.
void resetToolboxProcs();
}  // namespace yv::test
