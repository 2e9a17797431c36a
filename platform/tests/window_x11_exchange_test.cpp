// What the X11 backend exchanges with other programs on the same display:
// clipboard bitmaps both ways, and files dragged onto a window. The other
// program is a second X connection run on its own thread, speaking the
// display's selection and drag-and-drop conventions as any program does.
#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <functional>
#include <thread>

#include "platform/gdi/dib.h"
#include "platform/window/clipboard.h"
#include "platform/window/uri_list.h"
#include "platform/tests/x11_fixture.h"

#include <X11/Xatom.h>

using namespace x11test;

namespace {

// Pixels all differ and channels stay within 0..255: x = 4, y = 2 gives red 160, green 180, blue
// 135. A flipped row order or swapped channel therefore shows up in the comparison. The odd width
// matters too: at 24 bits a row is 15 bytes, which a bitmap file pads to 16.
pl::Surface sampleBitmap() {
  pl::Surface s(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) s.setPixel(x, y, pl::rgb(40 * x, 90 * y, 255 - 30 * x));
  return s;
}

// The sizes are compared first, so the loops read only pixels that both surfaces have. The mask
// drops the top byte, which carries no colour and may differ after a trip through a file.
bool samePixels(const pl::Surface& a, const pl::Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
  return true;
}

// Another program on the display, with one window of its own.
class OtherProgram {
 public:
  // The window is never mapped; it exists to own selections, receive pasted data and stand as the
  // source of a drag. If the display can't be opened both fields stay empty, so callers check ok()
  // before using anything else.
  explicit OtherProgram(const std::string& display) {
    dpy_ = XOpenDisplay(display.c_str());
    if (dpy_) win_ = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 0, 0, 1, 1, 0, 0, 0);
  }
  ~OtherProgram() {
    if (dpy_) XCloseDisplay(dpy_);
  }
  bool ok() const { return dpy_ != nullptr; }
  // Atoms belong to the server, not to a connection, so the same name gives the same number here
  // and in the backend. Passing False creates the atom if nobody has used the name yet.
  Atom atom(const char* name) { return XInternAtom(dpy_, name, False); }

  // Waits for an event the test wants; false when none comes in time.
  bool waitFor(const std::function<bool(XEvent&)>& wanted, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      // XPending keeps XNextEvent from blocking, so the deadline is still checked. Events that the
      // predicate turns down are taken off the queue and lost to later waits.
      while (XPending(dpy_)) {
        XEvent ev;
        XNextEvent(dpy_, &ev);
        if (wanted(ev)) return true;
      }
      struct timespec t {
        0, 2'000'000
      };
      nanosleep(&t, nullptr);
    }
    return false;
  }

  // Pastes: asks the clipboard's owner for the target and returns the bytes.
  bool paste(const char* target, std::string& bytes) {
    const Atom into = atom("OTHER_PASTE");
    // The owner is expected to write the data into this property on win_ and then send
    // SelectionNotify. A notify whose property is None is a refusal, which is why an answer and a
    // successful answer are tracked apart.
    XConvertSelection(dpy_, atom("CLIPBOARD"), atom(target), into, win_, CurrentTime);
    XFlush(dpy_);
    bool got = false;
    const bool answered = waitFor([&](XEvent& ev) {
      if (ev.type != SelectionNotify) return false;
      got = ev.xselection.property != None;
      return true;
    });
    if (!answered || !got) return false;
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    // The length is counted in 32-bit units, so up to 64 MiB is read in one go. True deletes the
    // property once it is read to its end, leaving the name free for the next paste.
    XGetWindowProperty(dpy_, win_, into, 0, 1L << 24, True, AnyPropertyType, &type, &format, &n,
                       &after, &data);
    if (!data) return false;
    // Xlib hands back format 32 items as longs, whatever their size on the wire. With 8-byte
    // longs, two atoms arrive as n = 2 and fill 16 bytes.
    bytes.assign(reinterpret_cast<char*>(data), n * (format == 32 ? sizeof(long) : 1));
    XFree(data);
    return true;
  }

  // Answers one selection request with the bytes of its target, if it has them.
  void answer(const XSelectionRequestEvent& req,
              const std::map<Atom, std::pair<Atom, std::string>>& offers) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.requestor = req.requestor;
    reply.selection = req.selection;
    reply.target = req.target;
    reply.time = req.time;
    // None means refused, and it stays that way unless the target is found among the offers below.
    reply.property = None;
    if (auto it = offers.find(req.target); it != offers.end()) {
      const auto& [type, bytes] = it->second;
      const int format = type == XA_ATOM ? 32 : 8;
      // The count is in items, not bytes: a list of two atoms held as 8-byte longs is 16 bytes but
      // a count of 2.
      const int count = static_cast<int>(format == 32 ? bytes.size() / sizeof(long) : bytes.size());
      // The data has to be on the requestor's window before the notify goes out, because the
      // requestor reads the property as soon as it hears of it.
      XChangeProperty(dpy_, req.requestor, req.property, type, format, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(bytes.data()), count);
      reply.property = req.property;
    }
    XSendEvent(dpy_, req.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
    XFlush(dpy_);
  }

  // The X window of the window layer's top-level with this title.
  ::Window findWindow(const std::string& title) {
    ::Window rootOut, parent, *children = nullptr;
    unsigned n = 0;
    ::Window found = 0;
    // Only direct children of the root are looked at, and the first one with the exact title wins.
    // The result is 0 when there is none.
    if (XQueryTree(dpy_, DefaultRootWindow(dpy_), &rootOut, &parent, &children, &n)) {
      for (unsigned i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(dpy_, children[i], &name) && name) {
          if (title == name) found = children[i];
          XFree(name);
        }
      }
      if (children) XFree(children);
    }
    return found;
  }

  void sendClient(::Window to, const char* type, std::array<long, 5> data) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = to;
    ev.xclient.message_type = atom(type);
    ev.xclient.format = 32;
    // Xlib keeps format 32 client data in longs, so the values are copied slot by slot as longs.
    for (std::size_t i = 0; i < data.size(); ++i) ev.xclient.data.l[i] = data[i];
    XSendEvent(dpy_, to, False, NoEventMask, &ev);
    XFlush(dpy_);
  }

  ::Display* dpy_ = nullptr;
  ::Window win_ = 0;
};

using X11ExchangeTest = X11Test;

// Runs the other program's part on its own thread while this one pumps our
// queue, so both sides of the conversation can answer.
template <class Part>
bool runBeside(X11Test& t, Part part, int ms = 8000) {
  // The flag is set after result is written, and result is read only after the join, so the plain
  // bool needs no lock of its own.
  std::atomic<bool> done{false};
  bool result = false;
  std::thread other([&] {
    result = part();
    done = true;
  });
  const bool finished = t.pumpUntil([&] { return done.load(); }, ms);
  // The join comes even after the pump has timed out, so the part must end by itself; the waits
  // inside the parts used here have their own time limits.
  other.join();
  return finished && result;
}

TEST_F(X11ExchangeTest, AnotherProgramPastesOurBitmapAsABitmapFile) {
  const pl::Window w = popup(10, 10, 40, 30);
  ASSERT_NE(w, pl::kNoWindow);
  ASSERT_TRUE(pl::openClipboard(w));
  ASSERT_TRUE(pl::emptyClipboard());
  ASSERT_TRUE(pl::setClipboardBitmap(sampleBitmap()));
  ASSERT_TRUE(pl::closeClipboard());
  pl::test::syncDisplay();

  OtherProgram other(display_);
  ASSERT_TRUE(other.ok());
  std::string targets, file;
  ASSERT_TRUE(runBeside(
      *this, [&] { return other.paste("TARGETS", targets) && other.paste("image/bmp", file); }));
  // The bytes came from a format 32 property, so they are an array of longs, the same size as
  // Atom.
  const auto* atoms = reinterpret_cast<const Atom*>(targets.data());
  const Atom bmp = other.atom("image/bmp");
  EXPECT_NE(std::find(atoms, atoms + targets.size() / sizeof(Atom), bmp),
            atoms + targets.size() / sizeof(Atom));
  pl::Surface pasted;
  std::string error;
  ASSERT_TRUE(pl::readBmpFileBytes(
      {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, pasted, &error))
      << error;
  EXPECT_TRUE(samePixels(pasted, sampleBitmap()));
}

TEST_F(X11ExchangeTest, ABitmapCopiedByAnotherProgramIsOnOurClipboard) {
  const pl::Window w = popup(10, 10, 40, 30);
  ASSERT_NE(w, pl::kNoWindow);
  OtherProgram other(display_);
  ASSERT_TRUE(other.ok());
  // The file is written at 24 bits, so no colour is lost to a palette and the pixels can be
  // compared exactly.
  const std::vector<std::uint8_t> file = pl::bmpFileBytes(sampleBitmap(), 24);
  const long bmpAtom = static_cast<long>(other.atom("image/bmp"));
  const long targetsList[] = {static_cast<long>(other.atom("TARGETS")), bmpAtom};
  const std::map<Atom, std::pair<Atom, std::string>> offers{
      {other.atom("TARGETS"),
       {XA_ATOM, std::string(reinterpret_cast<const char*>(targetsList), sizeof targetsList)}},
      {other.atom("image/bmp"), {other.atom("image/bmp"), std::string(file.begin(), file.end())}}};
  XSetSelectionOwner(other.dpy_, other.atom("CLIPBOARD"), other.win_, CurrentTime);
  // Our side asks over a different connection, so the server must have recorded the new owner
  // before the clipboard is opened.
  XSync(other.dpy_, False);

  // The other program answers on its thread while we ask on ours.
  std::atomic<bool> stop{false};
  // The predicate reads stop only when an event arrives. Until then it keeps answering requests,
  // as a paste may ask for the targets first and the bitmap afterwards.
  std::thread server([&] {
    other.waitFor(
        [&](XEvent& ev) {
          if (ev.type == SelectionRequest) other.answer(ev.xselectionrequest, offers);
          return stop.load();
        },
        15000);
  });
  ASSERT_TRUE(pl::openClipboard(w));
  const bool has = pl::clipboardHas(pl::cf::bitmap);
  const bool hasText = pl::clipboardHas(pl::cf::text);
  const std::optional<pl::Surface> got = pl::clipboardBitmap();
  pl::closeClipboard();
  // This must be set before the wake event is sent, or the wait would see the event, find stop
  // still false and carry on until its time limit.
  stop = true;
  // Wakes the other program's wait with one more event.
  other.sendClient(other.win_, "OTHER_WAKE", {0, 0, 0, 0, 0});
  server.join();
  EXPECT_TRUE(has);
  // The offers name only TARGETS and image/bmp, so text must not be reported.
  EXPECT_FALSE(hasText);
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(samePixels(*got, sampleBitmap()));
}

// Collects the file names and point of the drops a window is given.
struct DropSeen {
  std::vector<std::string> names;
  pl::Point point;
  int count = 0;
};
// The window procedure is a plain function and can't capture a test's variables, so it shares this
// one record with the tests.
DropSeen& dropSeen() {
  static DropSeen d;
  return d;
}

pl::LResult dropProc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m == pl::msg::dropFiles) {
    auto& d = dropSeen();
    ++d.count;
    d.names.clear();
    for (int i = 0; i < pl::dropFileCount(wp); ++i) d.names.push_back(pl::dropFileName(wp, i));
    d.point = pl::dropPoint(wp);
    // The names and the point are copied out before the drop is finished, since the handle is not
    // used after this.
    pl::finishDrop(wp);
    return 0;
  }
  return patternProc(w, m, wp, lp);
}

class X11DropTest : public X11Test {
 protected:
  pl::Window dropWindow(const char* title, bool accepts) {
    pl::WindowClass wc;
    wc.name = "DropTarget";
    wc.proc = dropProc;
    pl::registerClass(wc);
    pl::CreateParams p;
    p.className = "DropTarget";
    p.title = title;
    p.style = pl::ws::popup | pl::ws::visible;
    p.x = 300;
    p.y = 300;
    p.width = 100;
    p.height = 80;
    const pl::Window w = pl::createWindow(p);
    pl::acceptFiles(w, accepts);
    // The record outlives a single test, so it is cleared here, before the drag starts.
    dropSeen() = DropSeen{};
    pump();
    pl::test::syncDisplay();
    return w;
  }

  // The other program drags its list over the point (root coordinates)
  // and drops it; returns what our side said (status and finish).
  struct DragOutcome {
    // The flags start false, so an answer that never came looks like a refusal. A test must check
    // finished to tell the two apart.
    bool found = false, statusAccepted = false, finished = false, finishAccepted = false;
  };
  DragOutcome dragAndDrop(OtherProgram& other, const char* title, const std::string& list, int x,
                          int y) {
    DragOutcome out;
    const Atom uri = other.atom("text/uri-list");
    // The target fetches the file list through this selection, so it is owned before the first
    // drag message goes out.
    XSetSelectionOwner(other.dpy_, other.atom("XdndSelection"), other.win_, CurrentTime);
    // Looks up to 200 times, 10 ms apart, so it gives up after about two seconds if the window
    // doesn't appear.
    for (int i = 0; i < 200 && !out.found; ++i) {
      out.found = other.findWindow(title) != 0;
      if (!out.found) {
        struct timespec t {
          0, 10'000'000
        };
        nanosleep(&t, nullptr);
      }
    }
    if (!out.found) return out;
    const ::Window target = other.findWindow(title);
    const long src = static_cast<long>(other.win_);
    // The top byte of the second value is the protocol version, 5. Its lowest bit is clear,
    // meaning that the types offered fit in the three slots that follow.
    other.sendClient(target, "XdndEnter", {src, 5L << 24, static_cast<long>(uri), 0, 0});
    // The root point is packed into one value, x in the upper half: (330, 340) becomes 330 * 65536
    // + 340 = 21627220.
    other.sendClient(target, "XdndPosition",
                     {src, 0, (static_cast<long>(x) << 16) | y, CurrentTime,
                      static_cast<long>(other.atom("XdndActionCopy"))});
    other.waitFor([&](XEvent& ev) {
      if (ev.type != ClientMessage || ev.xclient.message_type != other.atom("XdndStatus"))
        return false;
      out.statusAccepted = ev.xclient.data.l[1] & 1;
      return true;
    });
    // The drop is sent whatever the status said, so a window that refuses is also made to give its
    // final answer.
    other.sendClient(target, "XdndDrop", {src, 0, CurrentTime, 0, 0});
    const std::map<Atom, std::pair<Atom, std::string>> offers{{uri, {uri, list}}};
    other.waitFor([&](XEvent& ev) {
      // The target may ask for the list before it reports the end, so requests are served inside
      // the same wait.
      if (ev.type == SelectionRequest) other.answer(ev.xselectionrequest, offers);
      if (ev.type != ClientMessage || ev.xclient.message_type != other.atom("XdndFinished"))
        return false;
      out.finished = true;
      out.finishAccepted = ev.xclient.data.l[1] & 1;
      return true;
    });
    return out;
  }
};

TEST_F(X11DropTest, FilesDraggedFromAnotherProgramAreDroppedOnTheWindow) {
  dropWindow("yv-drop-target", true);
  OtherProgram other(display_);
  ASSERT_TRUE(other.ok());
  DragOutcome outcome;
  // Four lines test the parsing: a comment, an escaped space, a file on another host and a plain
  // path. Only the second and the fourth are expected as names.
  const std::string list =
      "# dragged from a file "
      "manager\r\nfile:///tmp/plan%20A.dta\r\nfile://elsewhere/x.dta\r\nfile:///tmp/b.dxf\r\n";
  ASSERT_TRUE(runBeside(*this, [&] {
    outcome = dragAndDrop(other, "yv-drop-target", list, 330, 340);
    return outcome.finished;
  }));
  ASSERT_TRUE(pumpUntil([] { return dropSeen().count > 0; }, 3000));
  EXPECT_TRUE(outcome.statusAccepted);
  EXPECT_TRUE(outcome.finishAccepted);
  EXPECT_EQ(dropSeen().names, (std::vector<std::string>{"/tmp/plan A.dta", "/tmp/b.dxf"}));
  // The window's corner is at (300, 300), so the root point (330, 340) is (30, 40) inside it.
  EXPECT_EQ(dropSeen().point, (pl::Point{30, 40}));
}

TEST_F(X11DropTest, AWindowThatTakesNoFilesRefusesTheDrag) {
  dropWindow("yv-drop-refuser", false);
  OtherProgram other(display_);
  ASSERT_TRUE(other.ok());
  DragOutcome outcome;
  ASSERT_TRUE(runBeside(*this, [&] {
    outcome = dragAndDrop(other, "yv-drop-refuser", "file:///tmp/a.dta\r\n", 330, 340);
    // Even a refused drag must be answered to the end; without this check a silent window would
    // pass as a refusing one.
    return outcome.finished;
  }));
  // Gives a drop message that was wrongly queued the chance to arrive before the count is checked.
  pump();
  EXPECT_FALSE(outcome.statusAccepted);
  EXPECT_FALSE(outcome.finishAccepted);
  EXPECT_EQ(dropSeen().count, 0);
}

}  // namespace
