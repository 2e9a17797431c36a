// The X11 backend (Xlib): each shown top-level window is an X window that
// shows the window's client area; X input becomes display input of the
// window layer, so the same script gives the same messages as headless.
// Our headers first: Xlib defines macros (None, Bool) that our names use.
#include "platform/window/backend.h"
#include "platform/controls/controls.h"
#include "platform/window/clipboard.h"
#include "platform/window/cursor.h"
#include "platform/window/menu_bar.h"
#include "platform/window/uri_list.h"
#include "platform/gdi/dib.h"
#include "platform/window/x11_images.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace pl::detail {

namespace {

// The drag-and-drop protocol version we speak as a drop target.
constexpr long kXdndVersion = 5;
// _NET_ACTIVE_WINDOW's source word: asked by an application.
constexpr long kActivationByProgram = 1;

struct KeyMap {
  KeySym sym;
  int key;
};
constexpr KeyMap kKeys[] = {
    {XK_BackSpace, key::backspace}, {XK_Tab, key::tab},           {XK_ISO_Left_Tab, key::tab},
    {XK_Return, key::enter},        {XK_KP_Enter, key::enter},    {XK_Shift_L, key::shift},
    {XK_Shift_R, key::shift},       {XK_Control_L, key::control}, {XK_Control_R, key::control},
    {XK_Alt_L, key::alt},           {XK_Alt_R, key::alt},         {XK_Pause, key::pause},
    {XK_Caps_Lock, key::capsLock},  {XK_Escape, key::escape},     {XK_space, key::space},
    {XK_Prior, key::pageUp},        {XK_Next, key::pageDown},     {XK_End, key::end},
    {XK_Home, key::home},           {XK_Left, key::left},         {XK_Up, key::up},
    {XK_Right, key::right},         {XK_Down, key::down},         {XK_Insert, key::insert},
    {XK_Delete, key::del},
};

int keyCodeOf(KeySym sym) {
  if (sym >= XK_a && sym <= XK_z) return static_cast<int>('A' + (sym - XK_a));
  if (sym >= XK_A && sym <= XK_Z) return static_cast<int>('A' + (sym - XK_A));
  if (sym >= XK_0 && sym <= XK_9) return static_cast<int>('0' + (sym - XK_0));
  if (sym >= XK_F1 && sym <= XK_F12) return key::f1 + static_cast<int>(sym - XK_F1);
  for (const auto& k : kKeys)
    if (k.sym == sym) return k.key;
  return 0;
}

struct XCursorFor {
  CursorKind kind;
  unsigned font;
};
constexpr XCursorFor kCursors[] = {
    {CursorKind::arrow, XC_left_ptr},  {CursorKind::wait, XC_watch},
    {CursorKind::cross, XC_crosshair}, {CursorKind::sizeAll, XC_fleur},
    {CursorKind::hand, XC_hand2},      {CursorKind::ibeam, XC_xterm},
};

void (*errorSink)(const char*) = nullptr;

// Set by noteRefusal: the server refused a request made while it was the
// error handler.
bool requestRefused = false;
int noteRefusal(::Display*, XErrorEvent*) {
  requestRefused = true;
  return 0;
}

// A request the server refused (a window gone meanwhile, a window manager
// that reparented ours): reported, and the program goes on.
int reportXError(::Display* d, XErrorEvent* e) {
  char text[160] = {}, request[24] = {}, requestName[80] = {};
  XGetErrorText(d, e->error_code, text, sizeof text);
  std::snprintf(request, sizeof request, "%d", e->request_code);
  XGetErrorDatabaseText(d, "XRequest", request, request, requestName, sizeof requestName);
  char line[320];
  std::snprintf(line, sizeof line, "X error %s (%s), resource 0x%lx, serial %lu", text, requestName,
                e->resourceid, e->serial);
  if (errorSink)
    errorSink(line);
  else
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line);
  return 0;
}

// The connection is gone: nothing more can be shown or asked, and nothing
// is written on the way out, so no file is left half-saved by a close-down
// that cannot finish.
int lostDisplay(::Display* d) {
  std::fprintf(stderr, "%s: the connection to the X display \"%s\" was lost; ending\n",
               program_invocation_short_name, DisplayString(d));
  std::fflush(stderr);
  ::_exit(kDisplayExitCode);
}

// What a top-level window is to a window manager and a compositor.
enum class Role {
  normal,    // a main window of the program
  dialog,    // a window with a caption owned by another
  tool,      // a tool window of its owner (a floating toolbox)
  tip,       // a tooltip
  menu,      // a pop-up menu
  dropDown,  // the list a combo box drops
  popup,     // any other window without a caption
};

bool hasCaption(const WindowData& d) { return (d.style & ws::caption) == ws::caption; }

Role roleOf(const WindowData& d) {
  const bool topMost = (d.exStyle & wsx::topMost) != 0;
  const bool toolWindow = (d.exStyle & wsx::toolWindow) != 0;
  if (toolWindow && !topMost && d.owner != kNoWindow) return Role::tool;
  if (hasCaption(d)) return d.owner != kNoWindow ? Role::dialog : Role::normal;
  const std::string cls = d.cls ? lowerCase(d.cls->wc.name) : std::string();
  if (cls == controlClass::tooltip) return Role::tip;
  if (cls == controlClass::comboList) return Role::dropDown;
  if (toolWindow) return Role::menu;
  return Role::popup;
}

// Windows a window manager frames and stacks: the main windows, their
// dialogs and their tool windows (which it keeps above their owner and
// below other programs' windows). The others are shown where and as they
// are (override-redirect), above every other window.
bool managedRole(Role r) { return r == Role::normal || r == Role::dialog || r == Role::tool; }

class X11Backend final : public Backend {
 public:
  explicit X11Backend(::Display* d) : dpy_(d) {
    screen_ = DefaultScreen(dpy_);
    root_ = RootWindow(dpy_, screen_);
    visual_ = DefaultVisual(dpy_, screen_);
    depth_ = DefaultDepth(dpy_, screen_);
    wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
    wmPing_ = XInternAtom(dpy_, "_NET_WM_PING", False);
    wmPid_ = XInternAtom(dpy_, "_NET_WM_PID", False);
    wmName_ = XInternAtom(dpy_, "_NET_WM_NAME", False);
    clipboard_ = XInternAtom(dpy_, "CLIPBOARD", False);
    targets_ = XInternAtom(dpy_, "TARGETS", False);
    utf8_ = XInternAtom(dpy_, "UTF8_STRING", False);
    property_ = XInternAtom(dpy_, "PL_SELECTION", False);
    bmp_ = XInternAtom(dpy_, "image/bmp", False);
    for (auto& [atom, name] : {std::pair{&xdndAware_, "XdndAware"},
                               {&xdndEnter_, "XdndEnter"},
                               {&xdndPosition_, "XdndPosition"},
                               {&xdndStatus_, "XdndStatus"},
                               {&xdndLeave_, "XdndLeave"},
                               {&xdndDrop_, "XdndDrop"},
                               {&xdndFinished_, "XdndFinished"},
                               {&xdndSelection_, "XdndSelection"},
                               {&xdndTypeList_, "XdndTypeList"},
                               {&xdndActionCopy_, "XdndActionCopy"},
                               {&uriList_, "text/uri-list"},
                               {&dropProperty_, "PL_DROP"},
                               {&frameExtents_, "_NET_FRAME_EXTENTS"},
                               {&requestFrameExtents_, "_NET_REQUEST_FRAME_EXTENTS"},
                               {&wmCheck_, "_NET_SUPPORTING_WM_CHECK"},
                               {&windowType_, "_NET_WM_WINDOW_TYPE"},
                               {&typeDialog_, "_NET_WM_WINDOW_TYPE_DIALOG"},
                               {&typeNormal_, "_NET_WM_WINDOW_TYPE_NORMAL"},
                               {&typeUtility_, "_NET_WM_WINDOW_TYPE_UTILITY"},
                               {&typeTooltip_, "_NET_WM_WINDOW_TYPE_TOOLTIP"},
                               {&typePopupMenu_, "_NET_WM_WINDOW_TYPE_POPUP_MENU"},
                               {&typeCombo_, "_NET_WM_WINDOW_TYPE_COMBO"},
                               {&activeWindow_, "_NET_ACTIVE_WINDOW"},
                               {&userTime_, "_NET_WM_USER_TIME"},
                               {&motifHints_, "_MOTIF_WM_HINTS"},
                               {&wmState_, "WM_STATE"}})
      *atom = XInternAtom(dpy_, name, False);
    Bool supported = False;
    XkbSetDetectableAutoRepeat(dpy_, True, &supported);
    XSetWindowAttributes a{};
    a.override_redirect = True;
    selectionOwner_ = XCreateWindow(dpy_, root_, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
                                    CopyFromParent, CWOverrideRedirect, &a);
    images_ = std::make_unique<X11Images>(dpy_, visual_, depth_);
    // A debug aid for benchmarks: what was sent, rewritten after each flush.
    if (const char* path = std::getenv("YV_DISPLAY_TRAFFIC"); path && *path)
      trafficFile_ = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  }

  ~X11Backend() override {
    images_.reset();
    if (trafficFile_ >= 0) ::close(trafficFile_);
    for (auto& [ours, xw] : windows_) XDestroyWindow(dpy_, xw);
    for (auto& [id, c] : cursors_) XFreeCursor(dpy_, c);
    XDestroyWindow(dpy_, selectionOwner_);
    XCloseDisplay(dpy_);
  }

  std::string_view name() const override { return "x11"; }
  bool showsWindows() const override { return true; }

  Size screenSize() override { return {DisplayWidth(dpy_, screen_), DisplayHeight(dpy_, screen_)}; }

  void topLevelChanged(WindowData& d) override {
    // Another program shows the window this one stands for.
    if (d.foreign) return;
    const Rect area = shownRectOnScreen(d);
    const unsigned w = static_cast<unsigned>(std::max(area.width(), 1));
    const unsigned h = static_cast<unsigned>(std::max(area.height(), 1));
    const Role role = roleOf(d);
    const bool managed = managedRole(role);
    auto it = windows_.find(d.handle);
    if (it == windows_.end()) {
      XSetWindowAttributes a{};
      a.background_pixmap = None;
      // A window that changes size keeps its top-left pixels, as its back
      // buffer does: only what is new is exposed and sent.
      a.bit_gravity = NorthWestGravity;
      a.override_redirect = !managed;
      a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                     KeyPressMask | KeyReleaseMask | StructureNotifyMask | PropertyChangeMask |
                     LeaveWindowMask | FocusChangeMask;
      // A window manager places its frame where the window's outer
      // rectangle is (north-west gravity); without one the X window itself
      // goes where the client area is shown.
      framedByManager_[d.handle] = managed && windowManagerRunning();
      const Point at = requestedOrigin(d, area);
      const ::Window xw =
          XCreateWindow(dpy_, root_, at.x, at.y, w, h, 0, depth_, InputOutput, visual_,
                        CWBackPixmap | CWBitGravity | CWOverrideRedirect | CWEventMask, &a);
      // A close asked by the window manager comes as a message; so does its
      // ping, which is answered whenever the program reads its events: a
      // window manager (or anyone else) tells by it that the program still
      // answers, and by the process number which program to end if not.
      Atom protocols[] = {wmDelete_, wmPing_};
      XSetWMProtocols(dpy_, xw, protocols, 2);
      const long pid = ::getpid();
      XChangeProperty(dpy_, xw, wmPid_, XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&pid), 1);
      // Other programs may drop files on every top-level window; whether
      // one takes them is decided at the point of the drop.
      const long version = kXdndVersion;
      XChangeProperty(dpy_, xw, xdndAware_, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&version), 1);
      askPlace(xw, at);
      describeToManager(d, role, xw);
      if (shownCursor_) XDefineCursor(dpy_, xw, shownCursor_);
      it = windows_.emplace(d.handle, xw).first;
      byX_[xw] = d.handle;
      awaitSize(d.handle, area);
    } else if (xArea_[d.handle] != area) {
      // Only real changes are asked for: asking again for what the
      // display itself reported would make a window manager move its
      // frame by the decoration once more.
      const Point at = requestedOrigin(d, area);
      XMoveResizeWindow(dpy_, it->second, at.x, at.y, w, h);
      if (xArea_[d.handle].width() != area.width() || xArea_[d.handle].height() != area.height())
        awaitSize(d.handle, area);
    }
    xArea_[d.handle] = area;
    XStoreName(dpy_, it->second, d.title.c_str());
    const bool shown = (d.style & ws::visible) && d.showState != sw::minimized;
    if (shown && !mapped_[d.handle]) {
      if (managed && shownBefore_.count(d.handle)) {
        awaitWithdrawal(it->second);
        placeAgain(d, it->second, area);
      }
      shownBefore_.insert(d.handle);
      XMapRaised(dpy_, it->second);
      mapped_[d.handle] = true;
    } else if (!shown && mapped_[d.handle]) {
      // Withdrawn, not only unmapped: the synthetic report that goes with
      // it tells a window manager that has not framed the window yet.
      keepKeyboard(d.handle, it->second);
      XWithdrawWindow(dpy_, it->second, screen_);
      mapped_[d.handle] = false;
      viewable_.erase(d.handle);
    } else if (shown) {
      restack();
    }
    XFlush(dpy_);
  }

  void topLevelDestroyed(Window w) override {
    auto it = windows_.find(w);
    if (it == windows_.end()) return;
    keepKeyboard(w, it->second);
    byX_.erase(it->second);
    images_->forget(it->second);
    XDestroyWindow(dpy_, it->second);
    windows_.erase(it);
    mapped_.erase(w);
    shownBefore_.erase(w);
    inFrame_.erase(w);
    framedByManager_.erase(w);
    awaited_.erase(w);
    framedKnown_.erase(w);
    extents_.erase(w);
    viewable_.erase(w);
    unsent_.erase(w);
    xArea_.erase(w);
    moved_.erase(w);
    XFlush(dpy_);
  }

  // A window that has the keyboard as it goes would take the releases of
  // the keys still down with it (the server sends them nowhere), and the
  // next press of such a key would look like its repeat. The keyboard goes
  // first to the window the program made active in its place, as the
  // window manager would give it a moment later.
  void keepKeyboard(Window going, ::Window xw) {
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(dpy_, &focus, &revert);
    if (focus != xw) return;
    const Window next = activeWindow();
    auto it = windows_.find(next);
    if (next == going || it == windows_.end() || !viewable_.count(next)) return;
    XSetInputFocus(dpy_, it->second, RevertToParent, CurrentTime);
  }

  bool activateProgram(int pid) override {
    ::Window best = None;
    long largest = 0;
    ::Window root = None, parent = None, *frames = nullptr;
    unsigned n = 0;
    // Windows of other programs may go while they are looked at.
    XSync(dpy_, False);
    const auto reporter = XSetErrorHandler(noteRefusal);
    if (!XQueryTree(dpy_, root_, &root, &parent, &frames, &n)) n = 0;
    // A window manager's frames hold the programs' windows one level down.
    for (unsigned i = 0; i < n; ++i) {
      considerProgramWindow(frames[i], pid, best, largest);
      ::Window* inner = nullptr;
      unsigned m = 0;
      if (!XQueryTree(dpy_, frames[i], &root, &parent, &inner, &m)) continue;
      for (unsigned j = 0; j < m; ++j) considerProgramWindow(inner[j], pid, best, largest);
      if (inner) XFree(inner);
    }
    if (frames) XFree(frames);
    XSync(dpy_, False);
    XSetErrorHandler(reporter);
    if (best == None) return false;
    if (windowManagerRunning()) {
      askManagerToActivate(best);
    } else {
      XRaiseWindow(dpy_, best);
      XSetInputFocus(dpy_, best, RevertToPointerRoot, CurrentTime);
    }
    XFlush(dpy_);
    return true;
  }

  // The top-level windows of every program, a window manager's frames and
  // the windows they hold one level down, by their title (the UTF-8 title
  // a toolkit sets, else the plain one).
  bool titledWindowShown(std::string_view title) override {
    ::Window root = None, parent = None, *frames = nullptr;
    unsigned n = 0;
    // Windows of other programs may go while they are looked at.
    XSync(dpy_, False);
    const auto reporter = XSetErrorHandler(noteRefusal);
    if (!XQueryTree(dpy_, root_, &root, &parent, &frames, &n)) n = 0;
    bool found = false;
    for (unsigned i = 0; i < n && !found; ++i) {
      found = titled(frames[i], title);
      ::Window* inner = nullptr;
      unsigned m = 0;
      if (found || !XQueryTree(dpy_, frames[i], &root, &parent, &inner, &m)) continue;
      for (unsigned j = 0; j < m && !found; ++j) found = titled(inner[j], title);
      if (inner) XFree(inner);
    }
    if (frames) XFree(frames);
    XSync(dpy_, False);
    XSetErrorHandler(reporter);
    return found;
  }

  // Without a window manager nobody gives the keyboard to a window: keys
  // would go to whatever lies under the pointer. A window manager is asked
  // to activate the window instead (it may refuse, as it sees fit).
  void topLevelActivated(Window w) override {
    auto it = windows_.find(w);
    if (it == windows_.end() || !mapped_[w]) return;
    if (windowManagerRunning()) {
      askManagerToActivate(it->second);
    } else {
      XSetInputFocus(dpy_, it->second, RevertToPointerRoot, CurrentTime);
    }
    XFlush(dpy_);
  }

  void present(WindowData& d, const Surface& image, const std::vector<Rect>& parts) override {
    auto it = windows_.find(d.handle);
    if (it == windows_.end()) return;
    Region& unsent = unsent_[d.handle];
    unsent = unsent.unite(Region::fromRects(parts));
    // Until the server shows the window (its first expose), what it is sent
    // is lost; the expose asks for the whole window then.
    if (!viewable_.count(d.handle)) return;
    const Region all = unsent.intersect(Region(image.bounds()));
    unsent = Region();
    images_->put(it->second, image, all.rects());
    writeTraffic();
  }

  bool hasReadEvents() override { return XQLength(dpy_) > 0; }
  test::DisplayTraffic traffic() override { return images_->traffic(); }

  void fetchEvents() override {
    while (XPending(dpy_)) {
      XEvent ev;
      XNextEvent(dpy_, &ev);
      handle(ev);
    }
    // Frames a window manager put around our windows, then the moves and
    // sizes made by it or the user, the last of each window, applied once
    // the events are read.
    auto framed = std::move(extents_);
    extents_.clear();
    for (auto& [w, ext] : framed) {
      if (auto m = moved_.find(w); m != moved_.end()) {
        xArea_[w] = m->second;
        moved_.erase(m);
      } else if (WindowData* d = find(w); d && framedByManager_[w]) {
        // Not reported yet: the manager puts its frame's corner where it
        // was asked to, the outer rectangle's.
        const Rect was = xArea_[w];
        const int x = d->rect.left + ext.left, y = d->rect.top + ext.top;
        xArea_[w] = Rect{x, y, x + was.width(), y + was.height()};
      }
      displayFramedTopLevel(w, ext, xArea_[w]);
    }
    auto moved = std::move(moved_);
    moved_.clear();
    for (auto& [w, area] : moved) {
      xArea_[w] = area;
      displayMovedTopLevel(w, area);
    }
    if (focusToCheck_) checkFocus();
    XFlush(dpy_);
  }

  int eventDescriptor() override { return ConnectionNumber(dpy_); }

  void showCursor(Cursor c) override {
    const ::Cursor xc = xCursor(c);
    shownCursor_ = xc;
    for (auto& [ours, xw] : windows_) XDefineCursor(dpy_, xw, xc);
    XFlush(dpy_);
  }

  void movePointer(Point p) override {
    XWarpPointer(dpy_, None, root_, 0, 0, 0, 0, p.x, p.y);
    XFlush(dpy_);
  }

  void clipboardOwned() override {
    XSetSelectionOwner(dpy_, clipboard_, selectionOwner_, CurrentTime);
    XFlush(dpy_);
  }

  bool foreignClipboardText(std::string& out) override {
    return foreignSelection(clipboard_, utf8_, out) || foreignSelection(clipboard_, XA_STRING, out);
  }

  bool foreignClipboardBitmap(Surface& out) override {
    std::string bytes;
    if (!foreignSelection(clipboard_, bmp_, bytes)) return false;
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return readBmpFileBytes(std::span<const std::uint8_t>(b, bytes.size()), out);
  }

  bool foreignClipboardHas(int format) override {
    std::string bytes;
    if (!foreignSelection(clipboard_, targets_, bytes)) return false;
    const auto* atoms = reinterpret_cast<const Atom*>(bytes.data());
    for (std::size_t i = 0; i < bytes.size() / sizeof(Atom); ++i) {
      const Atom a = atoms[i];
      if (format == cf::text && (a == utf8_ || a == XA_STRING)) return true;
      if (format == cf::bitmap && a == bmp_) return true;
    }
    return false;
  }

  void sync() override { XSync(dpy_, False); }

  // The foreign window's area on the screen. An id that names no window is
  // an answer, not a fault: the server's refusal is kept from the error
  // report.
  std::optional<Rect> foreignWindowRect(std::uintptr_t id) override {
    const auto xw = static_cast<::Window>(id);
    XSync(dpy_, False);
    requestRefused = false;
    const auto reporter = XSetErrorHandler(noteRefusal);
    XWindowAttributes a{};
    int x = 0, y = 0;
    ::Window child = None;
    const bool known = XGetWindowAttributes(dpy_, xw, &a) != 0 &&
                       XTranslateCoordinates(dpy_, xw, root_, 0, 0, &x, &y, &child) != 0;
    XSync(dpy_, False);
    XSetErrorHandler(reporter);
    if (!known || requestRefused) return std::nullopt;
    return Rect{x, y, x + a.width, y + a.height};
  }

 private:
  void askManagerToActivate(::Window xw) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = xw;
    ev.xclient.message_type = activeWindow_;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = kActivationByProgram;
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
  }

  // A shown window of the process, kept when it is the largest so far.
  bool titled(::Window xw, std::string_view title) {
    std::string name;
    if (peekProperty(xw, wmName_, utf8_, name)) return name == title;
    return peekProperty(xw, XA_WM_NAME, XA_STRING, name) && name == title;
  }

  void considerProgramWindow(::Window xw, int pid, ::Window& best, long& largest) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy_, xw, &a) || a.map_state != IsViewable || a.override_redirect)
      return;
    std::string words;
    if (!peekProperty(xw, wmPid_, XA_CARDINAL, words) || words.size() < sizeof(long)) return;
    if (*reinterpret_cast<const long*>(words.data()) != pid) return;
    const long area = static_cast<long>(a.width) * a.height;
    if (area > largest) {
      largest = area;
      best = xw;
    }
  }

  // Where a reported window stands on the screen. A window manager tells
  // moves in screen places (a sent report); the server tells them in its
  // parent's, which is the screen's until the window is framed. A framed
  // window's place is asked of the server: the report tells the frame's
  // inside, and by the time it is read the window may be framed anew.
  Point screenPlace(Window w, const XConfigureEvent& c) {
    if (c.send_event || !inFrame_.count(w)) return {c.x, c.y};
    int x = 0, y = 0;
    ::Window child = None;
    XTranslateCoordinates(dpy_, c.window, root_, 0, 0, &x, &y, &child);
    return {x, y};
  }

  // A size was asked for: reports of other sizes made before the window
  // manager saw the request are not taken for a resize by the user (which
  // would shrink or grow the window by what is in flight), for a while.
  void awaitSize(Window w, const Rect& area) {
    awaited_[w] = Awaited{area, framedKnown_.count(w) > 0, nowMs() + kAwaitMs};
  }
  bool staleSize(Window w, const Rect& reported) {
    auto a = awaited_.find(w);
    if (a == awaited_.end()) return false;
    const Rect& asked = a->second.area;
    const bool sameSize = reported.width() == asked.width() && reported.height() == asked.height();
    if (sameSize && (!a->second.place || reported == asked)) {
      awaited_.erase(a);
      return false;
    }
    if (nowMs() > a->second.until) {
      awaited_.erase(a);
      return false;
    }
    return true;
  }

  // The keyboard went to or came from another program's window (a move of
  // it between our own windows changes nothing): the window layer is told.
  void checkFocus() {
    focusToCheck_ = false;
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(dpy_, &focus, &revert);
    const bool ours = byX_.count(focus) > 0;
    if (ours == programFocused_) return;
    programFocused_ = ours;
    InputEvent e;
    e.kind = ours ? InputEvent::Kind::focusGained : InputEvent::Kind::focusLost;
    e.time = tickCount();
    queueInput(e);
  }

  // Whether a window manager that follows the desktop conventions runs:
  // it names its own check window on the root.
  bool windowManagerRunning() {
    std::string words;
    if (!peekProperty(root_, wmCheck_, XA_WINDOW, words) || words.size() < sizeof(long))
      return false;
    const auto check = static_cast<::Window>(*reinterpret_cast<const long*>(words.data()));
    std::string again;
    return peekProperty(check, wmCheck_, XA_WINDOW, again) && again == words;
  }

  // A window hidden is let go by its window manager (put back on the root
  // where its frame had its corner) and framed anew when shown again, placed
  // as the manager sees fit unless told: it is asked for where the program
  // has it, its frame's corner, as a position the user chose.
  void placeAgain(const WindowData& d, ::Window xw, const Rect& area) {
    framedByManager_[d.handle] = windowManagerRunning();
    framedKnown_.erase(d.handle);
    const Point at = requestedOrigin(d, area);
    XMoveWindow(dpy_, xw, at.x, at.y);
    askPlace(xw, at);
  }

  // A window shown again right after it was hidden is mapped only once its
  // window manager has let it go (WM_STATE removed or Withdrawn); mapped
  // while the manager still holds it, the request can be lost and the
  // window stays hidden. Without a manager nothing is waited for, and a
  // manager that never answers is waited for a short while only.
  void awaitWithdrawal(::Window xw) {
    static constexpr std::uint64_t kWithdrawalMs = 500;
    const std::uint64_t until = nowMs() + kWithdrawalMs;
    for (;;) {
      XSync(dpy_, False);
      std::string words;
      const bool held = peekProperty(xw, wmState_, wmState_, words) &&
                        words.size() >= sizeof(long) &&
                        *reinterpret_cast<const long*>(words.data()) != WithdrawnState;
      if (!held || nowMs() > until) return;
      ::usleep(2000);
    }
  }

  // Tells a window manager that the window's frame goes where it is put.
  void askPlace(::Window xw, Point at) {
    XSizeHints hints{};
    hints.flags = PPosition | USPosition | PWinGravity;
    hints.x = at.x;
    hints.y = at.y;
    hints.win_gravity = NorthWestGravity;
    XSetWMNormalHints(dpy_, xw, &hints);
  }

  // Where an X window is asked to go: its frame's corner under a window
  // manager, the client area itself on a bare server.
  Point requestedOrigin(const WindowData& d, const Rect& shown) const {
    auto f = framedByManager_.find(d.handle);
    if (f != framedByManager_.end() && f->second) return {d.rect.left, d.rect.top};
    return {shown.left, shown.top};
  }

  // What a window manager needs to frame our window well: a dialog stays
  // above the window that owns it and is decorated as a dialog; and the
  // frame's extents are asked for before the window is mapped. A window the
  // manager leaves alone (a tool window, a tooltip, a menu) is only named
  // for what it is and, when owned, for whose it is.
  void describeToManager(const WindowData& d, Role role, ::Window xw) {
    static constexpr std::pair<Role, Atom X11Backend::*> kTypes[] = {
        {Role::normal, &X11Backend::typeNormal_},  {Role::dialog, &X11Backend::typeDialog_},
        {Role::tool, &X11Backend::typeUtility_},   {Role::tip, &X11Backend::typeTooltip_},
        {Role::menu, &X11Backend::typePopupMenu_}, {Role::dropDown, &X11Backend::typeCombo_}};
    if (const ::Window owner = ownerXWindow(d.owner); owner != None && role != Role::normal)
      XSetTransientForHint(dpy_, xw, owner);
    for (const auto& [r, atom] : kTypes) {
      if (r != role) continue;
      Atom type = this->*atom;
      XChangeProperty(dpy_, xw, windowType_, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(&type), 1);
    }
    if (role == Role::tool) {
      // A toolbox is clicked, never typed into: the keyboard stays with the
      // window that had it, when the toolbox is shown and when it is used.
      XWMHints input{};
      input.flags = InputHint;
      input.input = False;
      XSetWMHints(dpy_, xw, &input);
      const long never = 0;
      XChangeProperty(dpy_, xw, userTime_, XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(&never), 1);
      // Its small caption is its own: the manager draws no frame around it.
      constexpr long kDecorationsGiven = 2;
      const long motif[5] = {kDecorationsGiven, 0, 0, 0, 0};
      XChangeProperty(dpy_, xw, motifHints_, motifHints_, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(motif), 5);
    }
    if (!managedRole(role)) return;
    XClassHint cls{program_invocation_short_name, program_invocation_short_name};
    XSetClassHint(dpy_, xw, &cls);
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = xw;
    ev.xclient.message_type = requestFrameExtents_;
    ev.xclient.format = 32;
    XSendEvent(dpy_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
  }

  // The X window of an owner: ours, or the foreign one it stands for.
  ::Window ownerXWindow(Window owner) const {
    if (owner == kNoWindow) return None;
    if (auto it = windows_.find(owner); it != windows_.end()) return it->second;
    if (const WindowData* d = find(owner); d && d->foreign)
      return static_cast<::Window>(d->foreign);
    return None;
  }

  // Reads a property without deleting it.
  bool peekProperty(::Window w, Atom property, Atom type, std::string& out) {
    Atom actual = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy_, w, property, 0, 64, False, type, &actual, &format, &n, &after,
                           &data) != Success ||
        !data)
      return false;
    const std::size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
    out.assign(reinterpret_cast<char*>(data), n * unit);
    XFree(data);
    return actual == type;
  }

  // The frame the window manager drew: left, right, top, bottom widths.
  void frameExtentsChanged(Window w, ::Window xw) {
    std::string words;
    if (!peekProperty(xw, frameExtents_, XA_CARDINAL, words) || words.size() < 4 * sizeof(long))
      return;
    const auto* v = reinterpret_cast<const long*>(words.data());
    auto fit = [](long x) { return static_cast<int>(std::clamp(x, 0L, 1000L)); };
    extents_[w] = Rect{fit(v[0]), fit(v[2]), fit(v[1]), fit(v[3])};
    framedKnown_.insert(w);
  }

  // Asks another program for its selection in the target form and waits
  // (half a second at most) for the answer. Format-32 properties come back
  // as arrays of longs, as Xlib gives them.
  bool foreignSelection(Atom selection, Atom target, std::string& out) {
    const ::Window owner = XGetSelectionOwner(dpy_, selection);
    if (owner == None || owner == selectionOwner_) return false;
    XDeleteProperty(dpy_, selectionOwner_, property_);
    XConvertSelection(dpy_, selection, target, property_, selectionOwner_, CurrentTime);
    XFlush(dpy_);
    for (int i = 0; i < 100; ++i) {
      XEvent ev;
      if (XCheckTypedWindowEvent(dpy_, selectionOwner_, SelectionNotify, &ev)) {
        if (ev.xselection.property == None) return false;
        return readProperty(selectionOwner_, property_, out);
      }
      struct timespec t {
        0, 5'000'000
      };
      nanosleep(&t, nullptr);
    }
    return false;
  }

  // Reads and deletes a window property whole.
  bool readProperty(::Window w, Atom property, std::string& out) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(dpy_, w, property, 0, 1L << 24, True, AnyPropertyType, &type, &format, &n,
                       &after, &data);
    if (!data) return false;
    const std::size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
    out.assign(reinterpret_cast<char*>(data), n * unit);
    XFree(data);
    return true;
  }

  void writeTraffic() {
    if (trafficFile_ < 0) return;
    const test::DisplayTraffic t = images_->traffic();
    char line[160];
    const int n =
        std::snprintf(line, sizeof line,
                      "requests %20llu image_requests %20llu image_bytes %20llu "
                      "last_image_ms %20llu shm %d\n",
                      static_cast<unsigned long long>(t.requests),
                      static_cast<unsigned long long>(t.imageRequests),
                      static_cast<unsigned long long>(t.imageBytes),
                      static_cast<unsigned long long>(t.lastImageMs), t.sharedMemory ? 1 : 0);
    if (n > 0 && ::pwrite(trafficFile_, line, static_cast<std::size_t>(n), 0) < 0) return;
  }

  // X windows stacked as the window layer orders top-level windows, when
  // that order changed. Each is raised from the bottom up: a window manager
  // that framed our windows turns each raise into a raise of the frame
  // (stacking relative to a sibling would be refused, the frames and not
  // our windows being siblings then).
  void restack() {
    std::vector<::Window> order;
    for (Window t : registry().topLevels)
      if (auto it = windows_.find(t); it != windows_.end() && mapped_[t])
        order.push_back(it->second);
    if (order == stacked_) return;
    stacked_ = order;
    for (auto x = order.rbegin(); x != order.rend(); ++x) XRaiseWindow(dpy_, *x);
  }

  void handle(XEvent& ev) {
    auto target = [&](::Window xw) {
      auto it = byX_.find(xw);
      return it == byX_.end() ? kNoWindow : it->second;
    };
    switch (ev.type) {
      case Expose:
        if (Window w = target(ev.xexpose.window); w != kNoWindow) {
          viewable_.insert(w);
          displayExposed(w, Rect{ev.xexpose.x, ev.xexpose.y, ev.xexpose.x + ev.xexpose.width,
                                 ev.xexpose.y + ev.xexpose.height});
        }
        break;
      case UnmapNotify:
        if (Window w = target(ev.xunmap.window); w != kNoWindow) viewable_.erase(w);
        break;
      case LeaveNotify: {
        // The pointer left our window for one that is not inside it: the
        // window layer forgets the window under it until it moves again
        // (a crossing of a grab or an ungrab is no leaving).
        const XCrossingEvent& c = ev.xcrossing;
        if (target(c.window) == kNoWindow || c.detail == NotifyInferior) break;
        if (c.mode != NotifyNormal) break;
        InputEvent e;
        e.kind = InputEvent::Kind::leave;
        e.screen = {c.x_root, c.y_root};
        e.time = tickCount();
        queueInput(e);
        break;
      }
      case FocusIn:
      case FocusOut:
        if (target(ev.xfocus.window) != kNoWindow) focusToCheck_ = true;
        break;
      case ButtonPress:
      case ButtonRelease: {
        if (target(ev.xbutton.window) == kNoWindow) break;
        InputEvent e;
        e.screen = {ev.xbutton.x_root, ev.xbutton.y_root};
        e.time = tickCount();
        const unsigned b = ev.xbutton.button;
        if (b == 4 || b == 5) {
          if (ev.type == ButtonRelease) break;
          e.kind = InputEvent::Kind::wheel;
          e.delta = b == 4 ? kWheelDelta : -kWheelDelta;
        } else if (b >= 1 && b <= 3) {
          e.kind =
              ev.type == ButtonPress ? InputEvent::Kind::buttonDown : InputEvent::Kind::buttonUp;
          e.button = b == 1 ? 1 : b == 2 ? 3 : 2;
        } else {
          break;
        }
        queueInput(e);
        break;
      }
      case MotionNotify: {
        if (target(ev.xmotion.window) == kNoWindow) break;
        InputEvent e;
        e.kind = InputEvent::Kind::move;
        e.screen = {ev.xmotion.x_root, ev.xmotion.y_root};
        e.time = tickCount();
        queueInput(e);
        break;
      }
      case KeyPress:
      case KeyRelease: {
        char text[8] = {};
        KeySym sym = NoSymbol;
        const int n = XLookupString(&ev.xkey, text, sizeof text, &sym, nullptr);
        KeySym base = XLookupKeysym(&ev.xkey, 0);
        InputEvent e;
        e.kind = ev.type == KeyPress ? InputEvent::Kind::keyDown : InputEvent::Kind::keyUp;
        e.keyCode = keyCodeOf(base != NoSymbol ? base : sym);
        e.character = n == 1 ? static_cast<unsigned char>(text[0]) : 0;
        e.screen = {ev.xkey.x_root, ev.xkey.y_root};
        e.time = tickCount();
        if (e.keyCode == 0 && e.character == 0) break;
        queueInput(e);
        break;
      }
      case ConfigureNotify:
        // A hidden window's places are the manager letting it go, not moves.
        if (Window w = target(ev.xconfigure.window); w != kNoWindow && mapped_[w]) {
          const Point at = screenPlace(w, ev.xconfigure);
          const Rect reported{at.x, at.y, at.x + ev.xconfigure.width, at.y + ev.xconfigure.height};
          // Under a window manager, places reported before it told its
          // frame are where the frame was not yet put.
          const bool unframed = framedByManager_[w] && !framedKnown_.count(w);
          if (!unframed && !staleSize(w, reported)) moved_[w] = reported;
        }
        break;
      case ReparentNotify:
        if (Window w = target(ev.xreparent.window); w != kNoWindow) {
          const bool framed = ev.xreparent.parent != root_;
          framedByManager_[w] = framed;
          if (framed)
            inFrame_.insert(w);
          else
            inFrame_.erase(w);
        }
        break;
      case PropertyNotify:
        if (ev.xproperty.atom == frameExtents_)
          if (Window w = target(ev.xproperty.window); w != kNoWindow)
            frameExtentsChanged(w, ev.xproperty.window);
        break;
      case ClientMessage:
        if (ev.xclient.message_type == wmProtocols_ &&
            static_cast<Atom>(ev.xclient.data.l[0]) == wmDelete_) {
          if (Window w = target(ev.xclient.window); w != kNoWindow)
            postMessage(w, msg::sysCommand, sc::close, 0);
        } else if (ev.xclient.message_type == wmProtocols_ &&
                   static_cast<Atom>(ev.xclient.data.l[0]) == wmPing_) {
          answerPing(ev.xclient);
        } else if (target(ev.xclient.window) != kNoWindow) {
          dragMessage(ev.xclient);
        }
        break;
      case SelectionNotify:
        if (ev.xselection.selection == xdndSelection_) dropArrived(ev.xselection);
        break;
      case SelectionRequest: answerSelection(ev.xselectionrequest); break;
      case SelectionClear:
        if (ev.xselectionclear.selection == clipboard_) clipboardLost();
        break;
      default: break;
    }
  }

  // The ping goes back to the root window, as it came, for whoever listens
  // there.
  void answerPing(XClientMessageEvent m) {
    if (m.window == root_) return;  // our own answer, seen again
    m.window = root_;
    XSendEvent(dpy_, root_, False, SubstructureNotifyMask | SubstructureRedirectMask,
               reinterpret_cast<XEvent*>(&m));
    XFlush(dpy_);
  }

  void answerSelection(const XSelectionRequestEvent& req) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = req.display;
    reply.requestor = req.requestor;
    reply.selection = req.selection;
    reply.target = req.target;
    reply.time = req.time;
    reply.property = None;
    const auto text = clipboardTextForDisplay();
    const auto bitmap = clipboardBitmapForDisplay();
    // Old clients name no property: the target is the property then.
    const Atom property = req.property == None ? req.target : req.property;
    if (req.target == targets_) {
      std::vector<Atom> list{targets_};
      if (text) list.insert(list.end(), {utf8_, XA_STRING});
      if (bitmap) list.push_back(bmp_);
      XChangeProperty(dpy_, req.requestor, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<unsigned char*>(list.data()), static_cast<int>(list.size()));
      reply.property = property;
    } else if (text && (req.target == utf8_ || req.target == XA_STRING)) {
      XChangeProperty(dpy_, req.requestor, property, req.target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text->data()),
                      static_cast<int>(text->size()));
      reply.property = property;
    } else if (bitmap && req.target == bmp_) {
      // Other programs take a whole bitmap file, 24 bits a pixel.
      const std::vector<std::uint8_t> file = bmpFileBytes(*bitmap, 24);
      if (!file.empty() && file.size() <= maxPropertyBytes()) {
        XChangeProperty(dpy_, req.requestor, property, bmp_, 8, PropModeReplace, file.data(),
                        static_cast<int>(file.size()));
        reply.property = property;
      }
    }
    XSendEvent(dpy_, req.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
    XFlush(dpy_);
  }

  // What one request may carry (the server's limit, big requests included).
  std::size_t maxPropertyBytes() const {
    return static_cast<std::size_t>(XExtendedMaxRequestSize(dpy_) ? XExtendedMaxRequestSize(dpy_)
                                                                  : XMaxRequestSize(dpy_)) *
               4 -
           64;
  }

  // The drop-target side of drag and drop: another program drags files
  // over our window and drops them. Only file lists are taken.
  void dragMessage(const XClientMessageEvent& m) {
    const auto source = static_cast<::Window>(m.data.l[0]);
    if (m.message_type == xdndEnter_) {
      drag_ = Drag{};
      drag_.source = source;
      drag_.window = m.window;
      if (m.data.l[1] & 1) {
        std::string types;
        if (readListedTypes(source, types)) {
          const auto* a = reinterpret_cast<const Atom*>(types.data());
          for (std::size_t i = 0; i < types.size() / sizeof(Atom); ++i)
            drag_.files = drag_.files || a[i] == uriList_;
        }
      } else {
        for (int i = 2; i <= 4; ++i)
          drag_.files = drag_.files || static_cast<Atom>(m.data.l[i]) == uriList_;
      }
    } else if (m.message_type == xdndPosition_ && source == drag_.source) {
      drag_.root = {static_cast<int>((m.data.l[2] >> 16) & 0xFFFF),
                    static_cast<int>(m.data.l[2] & 0xFFFF)};
      drag_.accepted = drag_.files && dropTargetAt(drag_.root) != kNoWindow;
      sendDrag(source, xdndStatus_,
               {static_cast<long>(m.window), drag_.accepted ? 3L : 2L, 0, 0,
                drag_.accepted ? static_cast<long>(xdndActionCopy_) : 0L});
    } else if (m.message_type == xdndLeave_ && source == drag_.source) {
      drag_ = Drag{};
    } else if (m.message_type == xdndDrop_ && source == drag_.source) {
      if (!drag_.accepted) {
        sendDrag(source, xdndFinished_, {static_cast<long>(m.window), 0, 0, 0, 0});
        drag_ = Drag{};
        return;
      }
      XDeleteProperty(dpy_, m.window, dropProperty_);
      XConvertSelection(dpy_, xdndSelection_, uriList_, dropProperty_, m.window,
                        static_cast<Time>(m.data.l[2]));
      XFlush(dpy_);
    }
  }

  bool readListedTypes(::Window source, std::string& out) {
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(dpy_, source, xdndTypeList_, 0, 1024, False, XA_ATOM, &type, &format, &n,
                       &after, &data);
    if (!data) return false;
    out.assign(reinterpret_cast<char*>(data), n * sizeof(long));
    XFree(data);
    return true;
  }

  void dropArrived(const XSelectionEvent& e) {
    if (drag_.source == 0 || e.requestor != drag_.window) return;
    std::string list;
    bool taken = false;
    if (e.property != None && readProperty(drag_.window, dropProperty_, list))
      taken = postDrop(drag_.root, filesOfUriList(list, localHostName()));
    sendDrag(drag_.source, xdndFinished_,
             {static_cast<long>(drag_.window), taken ? 1L : 0L,
              taken ? static_cast<long>(xdndActionCopy_) : 0L, 0, 0});
    drag_ = Drag{};
  }

  void sendDrag(::Window to, Atom type, std::array<long, 5> data) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.display = dpy_;
    ev.xclient.window = to;
    ev.xclient.message_type = type;
    ev.xclient.format = 32;
    for (std::size_t i = 0; i < data.size(); ++i) ev.xclient.data.l[i] = data[i];
    XSendEvent(dpy_, to, False, NoEventMask, &ev);
    XFlush(dpy_);
  }

  ::Cursor xCursor(Cursor c) {
    const auto id = static_cast<std::uint32_t>(c);
    if (auto it = cursors_.find(id); it != cursors_.end()) return it->second;
    ::Cursor xc = None;
    const CursorKind kind = cursorKind(c);
    for (const auto& s : kCursors)
      if (s.kind == kind) xc = XCreateFontCursor(dpy_, s.font);
    if (xc == None) {
      CursorImage blank{1, 1, {0, 0}, {CursorImage::transparent}};
      const CursorImage* img = kind == CursorKind::program ? cursorImage(c) : &blank;
      if (!img) img = &blank;
      xc = pixmapCursor(*img);
    }
    cursors_[id] = xc;
    return xc;
  }

  ::Cursor pixmapCursor(const CursorImage& img) {
    const int stride = (img.width + 7) / 8;
    std::vector<char> source(static_cast<std::size_t>(stride) * img.height, 0);
    std::vector<char> mask(source.size(), 0);
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const auto v = img.shape[static_cast<std::size_t>(y) * img.width + x];
        const std::size_t byte = static_cast<std::size_t>(y) * stride + x / 8;
        const char bit = static_cast<char>(1 << (x % 8));
        if (v != CursorImage::transparent) mask[byte] |= bit;
        if (v == CursorImage::black || v == CursorImage::invert) source[byte] |= bit;
      }
    const unsigned w = static_cast<unsigned>(img.width), h = static_cast<unsigned>(img.height);
    Pixmap sp = XCreateBitmapFromData(dpy_, root_, source.data(), w, h);
    Pixmap mp = XCreateBitmapFromData(dpy_, root_, mask.data(), w, h);
    XColor black{}, white{};
    white.red = white.green = white.blue = 0xFFFF;
    ::Cursor xc =
        XCreatePixmapCursor(dpy_, sp, mp, &black, &white, static_cast<unsigned>(img.hotSpot.x),
                            static_cast<unsigned>(img.hotSpot.y));
    XFreePixmap(dpy_, sp);
    XFreePixmap(dpy_, mp);
    return xc;
  }

  ::Display* dpy_;
  int screen_ = 0;
  ::Window root_ = 0;
  Visual* visual_ = nullptr;
  int depth_ = 24;
  Atom wmPing_ = 0, wmPid_ = 0, wmName_ = 0;
  Atom wmProtocols_ = 0, wmDelete_ = 0, clipboard_ = 0, targets_ = 0, utf8_ = 0, property_ = 0;
  Atom bmp_ = 0;
  Atom xdndAware_ = 0, xdndEnter_ = 0, xdndPosition_ = 0, xdndStatus_ = 0, xdndLeave_ = 0,
       xdndDrop_ = 0, xdndFinished_ = 0, xdndSelection_ = 0, xdndTypeList_ = 0, xdndActionCopy_ = 0,
       uriList_ = 0, dropProperty_ = 0;
  Atom frameExtents_ = 0, requestFrameExtents_ = 0, wmCheck_ = 0, windowType_ = 0, typeDialog_ = 0,
       typeNormal_ = 0, activeWindow_ = 0, userTime_ = 0, motifHints_ = 0;
  Atom typeUtility_ = 0, typeTooltip_ = 0, typePopupMenu_ = 0, typeCombo_ = 0;
  Atom wmState_ = 0;
  // The keyboard is with one of our windows (as the display last said), and
  // the display told of a change to look at.
  bool programFocused_ = true;
  bool focusToCheck_ = false;
  // The drag another program has over one of our windows.
  struct Drag {
    ::Window source = 0;
    ::Window window = 0;  // ours, under the pointer
    bool files = false;   // it offers a file list
    bool accepted = false;
    Point root;
  };
  Drag drag_;
  ::Window selectionOwner_ = 0;
  ::Cursor shownCursor_ = None;
  std::map<Window, ::Window> windows_;
  std::map<::Window, Window> byX_;
  std::map<Window, bool> mapped_;
  std::set<Window> shownBefore_;  // mapped once at least
  std::set<Window> inFrame_;      // inside a window manager's frame now
  std::unique_ptr<X11Images> images_;
  int trafficFile_ = -1;
  std::set<Window> viewable_;               // exposed since last mapped
  std::map<Window, Region> unsent_;         // changed while not viewable
  std::map<Window, Rect> xArea_;            // where the X window is, as asked or reported
  std::map<Window, Rect> moved_;            // reported while reading events
  std::map<Window, Rect> extents_;          // frames reported while reading events
  std::map<Window, bool> framedByManager_;  // placed by a window manager
  std::vector<::Window> stacked_;           // the order last asked for, top first
  struct Awaited {
    Rect area;
    bool place = false;  // the place is known too (the frame is)
    std::uint64_t until = 0;
  };
  static constexpr std::uint64_t kAwaitMs = 1000;
  std::map<Window, Awaited> awaited_;
  std::set<Window>
      framedKnown_;  // the manager told its frame  // sizes asked for and not yet reported
  std::map<std::uint32_t, ::Cursor> cursors_;
};

}  // namespace

std::unique_ptr<Backend> makeX11Backend(const std::string& displayName) {
  static const bool threads = XInitThreads() != 0;
  (void)threads;
  XSetErrorHandler(reportXError);
  XSetIOErrorHandler(lostDisplay);
  ::Display* d = XOpenDisplay(displayName.c_str());
  if (!d) return nullptr;
  if (DefaultDepth(d, DefaultScreen(d)) < 24 ||
      DefaultVisual(d, DefaultScreen(d))->c_class != TrueColor) {
    XCloseDisplay(d);
    return nullptr;
  }
  return std::make_unique<X11Backend>(d);
}

}  // namespace pl::detail

namespace pl {
void setDisplayErrorSink(void (*sink)(const char* line)) { detail::errorSink = sink; }
}  // namespace pl
