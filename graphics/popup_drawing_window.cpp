/*
 * Registers a window class with its own device context and the shared procedure, then creates a
 * visible popup of that class and returns its handle.
 */
#include "graphics/popup_drawing_window.h"

#include "graphics/window_messages.h"

namespace yv {

pl::Window openPopupDrawingWindow(int x, int y, int width, int height) {
  pl::WindowClass wc;
  wc.name = "yv2dwindow";
  wc.style = pl::cs::ownDC;
  wc.proc = yv2dwindow_proc;
  pl::registerClass(wc);
  pl::CreateParams p;
  p.className = "yv2dwindow";
  p.style = pl::ws::popup | pl::ws::visible;
  p.x = x;
  p.y = y;
  p.width = width;
  p.height = height;
  return pl::createWindow(p);
}

}  // namespace yv
