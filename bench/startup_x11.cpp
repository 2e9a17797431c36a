// Start-up of the program to a settled main window on an X server of its own
// (Xvfb), against a plain Xlib program that shows a window of the same size
// on the same server. Figures: the image bytes the program sent the server in
// its first 3 s (its debug counter, YV_DISPLAY_TRAFFIC) in MB and in full
// window images, and the time until each window's pixels stop changing.
// Skipped when Xvfb or the program is absent.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFirstSeconds = 3;
constexpr int kQuietMs = 1500;  // unchanged this long: settled
// Bounds the watch of a window that keeps changing or is not shown.
constexpr int kGiveUpMs = 15000;
constexpr int kPollMs = 20;

double msSince(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

// Empty PATH entries, which a shell would read as the current folder, are passed over; an unset
// PATH finds nothing.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((fs::path(dir) / program).c_str(), X_OK) == 0) return true;
  return false;
}

// Starts a program with exactly the given environment; nothing is inherited from this process. The
// program is still looked up in this process's own PATH, so Xvfb is found although its environment
// is empty. Output goes to /dev/null unless stdoutFd is given, and -1 is returned when the start
// fails.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            int stdoutFd = -1) {
  // These arrays borrow the strings' storage, which lives until the call returns; posix_spawnp
  // needs the closing null pointer in both.
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  const int devnull = ::open("/dev/null", O_WRONLY);
  posix_spawn_file_actions_adddup2(&files, stdoutFd >= 0 ? stdoutFd : devnull, 1);
  posix_spawn_file_actions_adddup2(&files, devnull, 2);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&files);
  ::close(devnull);
  return pid;
}

void end(pid_t pid) {
  // A failed spawn gives -1, and kill with -1 would signal every process this user may signal. The
  // wait after the kill reaps the child, so no zombie stays behind.
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

// An Xvfb of our own: it picks a free display and writes its number.
struct OwnServer {
  pid_t pid = -1;
  std::string display;
  bool start() {
    int fds[2];
    if (::pipe(fds) != 0) return false;
    // -displayfd 1 makes Xvfb write its display number to descriptor 1, which spawn joins to the
    // pipe.
    pid = spawn(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
        {}, fds[1]);
    ::close(fds[1]);
    char text[16] = {};
    std::size_t got = 0;
    while (pid > 0 && got < sizeof text - 1) {
      // The number may arrive in pieces, so reading goes on to the newline. The write end is
      // already closed here, so if Xvfb exits early the read returns 0 instead of blocking. One
      // byte of the zeroed buffer is kept back, so the text stays terminated.
      const ssize_t n = ::read(fds[0], text + got, sizeof text - 1 - got);
      if (n <= 0 || std::strchr(text, '\n')) break;
      got += static_cast<std::size_t>(n);
    }
    ::close(fds[0]);
    // A failed spawn or an early exit leaves the buffer zeroed and ends here. Otherwise "99" and a
    // newline become ":99".
    if (text[0] < '0' || text[0] > '9') return false;
    display = ":" + std::to_string(std::atoi(text));
    return true;
  }
  // Runs when start failed too; end ignores a pid of -1.
  ~OwnServer() { end(pid); }
};

// The biggest shown window on the server, its place on the screen.
bool biggestWindow(::Display* d, XWindowAttributes& found, int& x, int& y) {
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned n = 0;
  // The root's direct children are the top-level windows; when none of them qualifies, best stays
  // 0 and the result is false.
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return false;
  long best = 0;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable ||
        a.c_class != InputOutput)
      continue;
    const long area = static_cast<long>(a.width) * a.height;
    if (area > best) {
      best = area;
      found = a;
      ::Window child = 0;
      // Gives the window's corner in root coordinates, because watch reads the pixels from the
      // root window.
      XTranslateCoordinates(d, children[i], root, 0, 0, &x, &y, &child);
    }
  }
  if (children) XFree(children);
  return best > 0;
}

// An ms of -1 means that no pixels were ever read.
struct Settled {
  double ms = -1;  // from the start to the last change of the window's pixels
  int width = 0, height = 0;
};

// Watches the biggest window's pixels until they stay the same for a while;
// at kFirstSeconds the hook runs once.
Settled watch(const std::string& display, Clock::time_point t0,
              const std::function<void()>& atFirstSeconds) {
  Settled s;
  ::Display* d = XOpenDisplay(display.c_str());
  if (!d) return s;
  std::vector<char> last;
  Clock::time_point changed = t0;
  bool hookRan = false;
  for (;;) {
    const auto now = Clock::now();
    // Tested before the time limit, so once the display is open the hook runs even when no window
    // appears: 3 s pass before the 15 s limit does.
    if (!hookRan && msSince(t0, now) >= kFirstSeconds * 1000.0) {
      atFirstSeconds();
      hookRan = true;
    }
    if (msSince(t0, now) > kGiveUpMs) break;
    XWindowAttributes a;
    int x = 0, y = 0;
    if (biggestWindow(d, a, x, y)) {
      XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(a.width),
                              static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
      if (img) {
        // XDestroyImage frees the pixel data, so the bytes are copied out first for comparison
        // with the next poll.
        std::vector<char> bytes(img->data,
                                img->data + static_cast<std::size_t>(img->bytes_per_line) *
                                                static_cast<std::size_t>(img->height));
        XDestroyImage(img);
        // The size is compared as well, since blank windows of 100 x 200 and 200 x 100 have equal
        // bytes at four bytes a pixel.
        if (bytes != last || a.width != s.width || a.height != s.height) {
          last.swap(bytes);
          // Uses the time taken before the image was fetched, so the fetch itself does not count
          // as settling time.
          changed = now;
          s.width = a.width;
          s.height = a.height;
        }
      }
      // A window that last changed at 400 ms is quiet at 1900 ms, but the watch goes on to 3000 ms
      // so that the hook can run. The result is still 400 ms.
      if (!last.empty() && msSince(changed, now) >= kQuietMs && hookRan) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  }
  XCloseDisplay(d);
  if (!last.empty()) s.ms = msSince(t0, changed);
  return s;
}

struct Traffic {
  double imageBytes = 0, imageRequests = 0, requests = 0, lastImageMs = 0, shm = 0;
};

// Reads pairs of a name and a number. Unknown names are skipped, a repeated name keeps its last
// value, and a file that cannot be opened gives zeros.
Traffic readTraffic(const fs::path& file) {
  Traffic t;
  std::ifstream in(file);
  std::string word;
  while (in >> word) {
    double v = 0;
    if (!(in >> v)) break;
    if (word == "image_bytes") t.imageBytes = v;
    if (word == "image_requests") t.imageRequests = v;
    if (word == "requests") t.requests = v;
    if (word == "last_image_ms") t.lastImageMs = v;
    if (word == "shm") t.shm = v;
  }
  return t;
}

// Goes by the running benchmark's own path, so the neighbouring programs are found from any
// current folder.
fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void BM_StartupToSettledWindow(benchmark::State& state) {
  const fs::path program = binDir() / "yorvane";
  const fs::path reference = binDir() / "plain_x11_window";
  if (!onPath("Xvfb")) {
    state.SkipWithError("Xvfb is absent: nothing to measure");
    return;
  }
  if (!fs::exists(program) || !fs::exists(reference)) {
    state.SkipWithError("build yorvane and plain_x11_window first");
    return;
  }
  for (auto _ : state) {
    OwnServer server;
    if (!server.start()) {
      state.SkipWithError("Xvfb did not start");
      return;
    }
    // mkdtemp replaces the six X's in place, so it needs a writable string that ends in them.
    std::string pattern = (fs::temp_directory_path() / "yvstartupXXXXXX").string();
    const fs::path home = ::mkdtemp(pattern.data());
    const fs::path trafficFile = home / "traffic";
    // An empty home for each run keeps settings and data of earlier runs from affecting the start.
    const std::vector<std::string> env{"DISPLAY=" + server.display,
                                       "HOME=" + home.string(),
                                       "XDG_DATA_HOME=" + (home / "data").string(),
                                       "XDG_RUNTIME_DIR=" + home.string(),
                                       "YV_DISPLAY_TRAFFIC=" + trafficFile.string(),
                                       "PATH=/usr/bin:/bin"};
    Traffic first;
    // Taken before the spawn, so loading the program counts towards its settling time.
    const auto t0 = Clock::now();
    const pid_t pid = spawn({program.string()}, env);
    const Settled ours = watch(server.display, t0, [&] { first = readTraffic(trafficFile); });
    // Read while the program still runs; unlike first, it also covers what was sent between 3 s
    // and the end of the watch.
    const Traffic total = readTraffic(trafficFile);
    end(pid);

    const auto t1 = Clock::now();
    // Starts after the program has been ended, so the watch does not take the program's window for
    // this one. A size of 0, when no window was seen, is raised to 1.
    const pid_t ref = spawn({reference.string(), std::to_string(std::max(ours.width, 1)),
                             std::to_string(std::max(ours.height, 1))},
                            {"DISPLAY=" + server.display});
    const Settled plain = watch(server.display, t1, [] {});
    end(ref);
    std::error_code ec;
    fs::remove_all(home, ec);

    // Four bytes a pixel: a 1280 x 1024 window is 5,242,880 bytes, so 10,485,760 bytes sent count
    // as 2 images.
    const double image = 4.0 * ours.width * ours.height;
    state.counters["window_w"] = ours.width;
    state.counters["window_h"] = ours.height;
    state.counters["MB_first_3s"] = first.imageBytes / 1e6;
    state.counters["images_first_3s"] = image > 0 ? first.imageBytes / image : 0;
    state.counters["puts_first_3s"] = first.imageRequests;
    state.counters["requests_first_3s"] = first.requests;
    state.counters["MB_total"] = total.imageBytes / 1e6;
    state.counters["shm"] = total.shm;
    state.counters["settle_ms"] = ours.ms;
    // The file's last_image_ms is taken as milliseconds on the steady clock, so subtracting t0
    // gives the time since the spawn; -1 stands for no image.
    state.counters["last_put_ms"] =
        total.lastImageMs > 0
            ? total.lastImageMs -
                  static_cast<double>(
                      std::chrono::duration_cast<std::chrono::milliseconds>(t0.time_since_epoch())
                          .count())
            : -1;
    state.counters["plain_settle_ms"] = plain.ms;
    state.counters["settle_ratio"] = plain.ms > 0 ? ours.ms / plain.ms : 0;
  }
}
// The timed loop includes the waiting in both watches, so the results to read are the counters.
BENCHMARK(BM_StartupToSettledWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
