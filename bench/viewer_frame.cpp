// One frame of a 1,000,000-triangle model in the viewer's model view at
// 1024 x 768 under Mesa's off-screen renderer, beside a plain GL program that
// draws the same triangles in the same context: one display list with their
// normals and colours under the lights, projection and viewport the viewer
// set. Also the model with the floor shadow and with the model shadow (both
// with the environment shown), and the time from the viewer's start
// (configuration, model file, display lists) to its first frame.
// The ratios of the viewer's frames to the plain one, medians over the
// repetitions (--benchmark_repetitions), are printed at the end. The
// repetitions of the benchmarks run interleaved in a random order unless
// --benchmark_enable_random_interleaving=false is given, so that a change in
// the machine's load during the run falls on the viewer's frames and the
// plain ones alike rather than on whichever ran at the time.
// Instructions per frame, which the machine's load does not change: run one
// frame benchmark under valgrind --tool=callgrind with LP_NUM_THREADS=0 (Mesa
// draws on the calling thread), --toggle-collect and --dump-after naming
// '*onDisplay*' (the viewer's frame) or '*drawPlainFrame*' (the plain one);
// the last dump is one timed frame.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/y3b_file.h"
#include "platform/profile.h"
#include "platform/system.h"
#include "viewer/command_line.h"
#include "viewer/data_model.h"
#include "viewer/display_groups.h"
#include "viewer/glut_app.h"
#include "viewer/glut_seam.h"
#include "viewer/message_pool.h"
#include "viewer/viewer_app.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
// A height field of 1000 x 500 cells, two triangles each.
constexpr int kColumns = 1000, kRows = 500, kPens = 64;
constexpr int kTriangles = 2 * kColumns * kRows;

struct Facet {
  float corner[3][3];
  float normal[3];
  int pen;
};

float height(float x, float y) { return 2.0f + 0.5f * std::sin(x) * std::cos(y); }

const std::vector<Facet>& facets() {
  static const std::vector<Facet> all = [] {
    std::vector<Facet> out;
    out.reserve(kTriangles);
    // Neighbouring cells meet at the very same corners, as the facets of
    // one surface do.
    const float step = 0.1f;
    auto corner = [&](int column, int row, float* p) {
      p[0] = -50 + column * step;
      p[1] = -25 + row * step;
      p[2] = height(p[0], p[1]);
    };
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        float p[4][3];
        corner(column, row, p[0]);
        corner(column + 1, row, p[1]);
        corner(column + 1, row + 1, p[2]);
        corner(column, row + 1, p[3]);
        const int halves[2][3] = {{0, 1, 2}, {0, 2, 3}};
        for (const auto& half : halves) {
          Facet f;
          for (int k = 0; k < 3; ++k)
            for (int c = 0; c < 3; ++c) f.corner[k][c] = p[half[k]][c];
          float u[3], v[3];
          for (int c = 0; c < 3; ++c) {
            u[c] = f.corner[1][c] - f.corner[0][c];
            v[c] = f.corner[2][c] - f.corner[0][c];
          }
          float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                        u[0] * v[1] - u[1] * v[0]};
          const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
          for (int c = 0; c < 3; ++c) f.normal[c] = n[c] / length;
          f.pen = 1 + static_cast<int>(out.size() / 2) % kPens;
          out.push_back(f);
        }
      }
    }
    return out;
  }();
  return all;
}

// The model file, written once per run.
const std::string& modelFile() {
  static const std::string path = [] {
    using namespace benchy3b;
    std::string bytes;
    colourTable(bytes, kPens);
    for (const Facet& f : facets()) {
      ints(bytes, {f.pen});
      ints(bytes, {0, 0});
      ints(bytes, {1, 3, 0, 0, 0, 0});
      reals(bytes, {f.normal[0], f.normal[1], f.normal[2]});
      for (const auto& c : f.corner) reals(bytes, {c[0], c[1], c[2]});
    }
    return saveTemporary(bytes, "vuzo3d-frame-bench");
  }();
  return path;
}

// The viewer's window for the benchmark: an OSMesa buffer with depth and
// stencil; the event loop hands control to the benchmark's body, which
// draws frames through the viewer's own display callback.
class BenchSeam : public vz::CGlutSeam {
 public:
  explicit BenchSeam(std::function<void(BenchSeam&)> body) : body_(std::move(body)) {}
  ~BenchSeam() override {
    if (context_ != nullptr) OSMesaDestroyContext(context_);
  }
  BenchSeam(const BenchSeam&) = delete;
  BenchSeam& operator=(const BenchSeam&) = delete;

  int createWindow(const std::string&, int, int, int width, int height, unsigned) override {
    context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
    if (context_ == nullptr) return -1;
    resize(width, height);
    return 1;
  }
  int windowHandle() override { return context_ != nullptr ? 4242 : 0; }
  void registerCallbacks(const vz::GlutCallbacks& callbacks) override { callbacks_ = callbacks; }
  void addTimer(int, void (*)(int), int) override {}
  void postRedisplay() override {}
  void swapBuffers() override {
    glFinish();
    if (frames_++ == 0) firstFrame_ = std::chrono::steady_clock::now();
    // What the model is drawn under: the scene's projection and turn.
    glGetFloatv(GL_PROJECTION_MATRIX, projection_);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView_);
  }
  void fullScreen() override {}
  void positionWindow(int, int) override {}
  void reshapeWindow(int width, int height) override {
    if (context_ != nullptr) resize(width, height);
  }
  void setWindowTitle(const std::string&) override {}
  void setCursor(int) override {}
  int modifiers() override { return 0; }
  void openPopupMenu(int, int) override {}
  void mainLoop() override {
    if (context_ == nullptr) return;
    if (callbacks_.reshape != nullptr) callbacks_.reshape(width_, height_);
    body_(*this);
    if (callbacks_.close != nullptr) callbacks_.close();
  }
  void leaveMainLoop() override {}
  bool requestClose(int) override { return true; }

  void drawViewerFrame() { callbacks_.display(); }
  int frames() const { return frames_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::chrono::steady_clock::time_point firstFrame() const { return firstFrame_; }
  const GLfloat* projection() const { return projection_; }
  const GLfloat* modelView() const { return modelView_; }

 private:
  void resize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    buffer_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, width_, height_);
  }

  std::function<void(BenchSeam&)> body_;
  vz::GlutCallbacks callbacks_;
  OSMesaContext context_ = nullptr;
  std::vector<unsigned char> buffer_;
  int width_ = 0, height_ = 0, frames_ = 0;
  std::chrono::steady_clock::time_point firstFrame_;
  GLfloat projection_[16] = {}, modelView_[16] = {};
};

// A private folder for one run of the viewer: the shipped configuration
// with a 1024 x 768 window, the folder current and the runtime folder private.
enum class Shadow { None, Floor, Model };

class ViewerRun {
 public:
  explicit ViewerRun(Shadow shadow) {
    char pattern[] = "/tmp/vuzo3d-frame-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    std::filesystem::create_directories(folder_ + "/run");
    std::filesystem::create_directories(folder_ + "/work/INIFILES");
    pl::setEnv("XDG_RUNTIME_DIR", folder_ + "/run");
    config_ = folder_ + "/work/INIFILES/VUZO3D.INI";
    std::filesystem::copy_file(installDir() + "/INIFILES/VUZO3D.INI", config_);
    pl::profileWrite(config_, "SYSTEM", "window_mode", "1");
    pl::profileWrite(config_, "SYSTEM", "window_width", std::to_string(kWidth));
    pl::profileWrite(config_, "SYSTEM", "window_height", std::to_string(kHeight));
    pl::profileWrite(config_, "MODEL_VIEW_MODE", "shadow_state",
                     shadow == Shadow::Floor ? "1" : "0");
    pl::profileWrite(config_, "MODEL_VIEW_MODE", "new_shadow_state",
                     shadow == Shadow::Model ? "1" : "0");
    // The shadows fall on the environment's ground.
    if (shadow != Shadow::None) {
      pl::profileWrite(config_, "MODELS", "num", "2");
      pl::profileWrite(config_, "MODELS", "1", "SCENE3D");
    }
  }
  ~ViewerRun() {
    std::error_code ec;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  ViewerRun(const ViewerRun&) = delete;
  ViewerRun& operator=(const ViewerRun&) = delete;

  // Runs the viewer on the model through the seam; false when it fails.
  bool run(BenchSeam& seam) {
    if (folder_.empty()) return false;
    vz::displayGroupTable() = vz::DisplayGroupTable();
    vz::viewerWindowState() = vz::ViewerWindowState();
    vz::configurationPaths() = vz::ConfigurationPaths();
    vz::CMessagePool::instance().clear();
    vz::glutSeam() = &seam;
    vz::runViewer(folder_ + "/prog/vuzo3d_c/vuzo3d.exe", {"-c=" + config_, modelFile()});
    vz::glutSeam() = nullptr;
    vz::glutApplication() = nullptr;
    return seam.frames() > 0;
  }

 private:
  static std::string installDir() {
    const char* dir = std::getenv("YV_INSTALL_DIR");
    return dir != nullptr ? dir : YV_INSTALL_DIR;
  }
  std::string folder_, config_;
  std::filesystem::path previous_;
};

// Seconds per frame of each run of each frame benchmark, by the clock and in
// CPU time of the whole process (Mesa's rendering threads included), which a
// loaded machine disturbs less.
struct FrameTimes {
  benchmark::IterationCount frames = 0;
  double wall = 0, cpu = 0;
};
std::map<std::string, std::vector<FrameTimes>>& frameSeconds() {
  static std::map<std::string, std::vector<FrameTimes>> seconds;
  return seconds;
}

// The runs the library reports: it first runs a benchmark with fewer frames
// to find how many to time; the reported repetitions are the runs with the
// frame count of the last one.
std::vector<FrameTimes> reportedRuns(const std::vector<FrameTimes>& runs) {
  std::vector<FrameTimes> reported;
  for (const FrameTimes& run : runs)
    if (run.frames == runs.back().frames) reported.push_back(run);
  return reported;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

double processCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Runs the frames of the loop and adds their mean times to the name's runs.
template <typename Draw>
void timeFrames(benchmark::State& state, const char* name, Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  const double cpuStart = processCpuSeconds();
  for (auto _ : state) draw();
  const std::chrono::duration<double> total = std::chrono::steady_clock::now() - start;
  const double cpu = processCpuSeconds() - cpuStart;
  if (state.iterations() > 0) {
    const auto frames = static_cast<double>(state.iterations());
    frameSeconds()[name].push_back({state.iterations(), total.count() / frames, cpu / frames});
    state.counters["process_cpu_ms_per_frame"] = 1e3 * cpu / frames;
  }
  state.counters["triangles_per_second"] = benchmark::Counter(
      static_cast<double>(kTriangles) * state.iterations(), benchmark::Counter::kIsRate);
}

void viewerFrames(benchmark::State& state, Shadow shadow, const char* name) {
  ViewerRun run(shadow);
  BenchSeam seam([&](BenchSeam& window) {
    window.drawViewerFrame();  // the first frame builds what later ones reuse
    timeFrames(state, name, [&] { window.drawViewerFrame(); });
  });
  if (!run.run(seam)) state.SkipWithError("the viewer drew no frame");
}

void BM_ViewerModelViewFrame(benchmark::State& state) {
  viewerFrames(state, Shadow::None, "viewer");
}
BENCHMARK(BM_ViewerModelViewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ViewerFloorShadowFrame(benchmark::State& state) {
  viewerFrames(state, Shadow::Floor, "floor shadow");
}
BENCHMARK(BM_ViewerFloorShadowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first frame also collects the shadow volumes; the timed ones refill
// them only when the light moves, which it does not here.
void BM_ViewerModelShadowFrame(benchmark::State& state) {
  viewerFrames(state, Shadow::Model, "model shadow");
}
BENCHMARK(BM_ViewerModelShadowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The plain program: the same triangles with their normals and pen colours
// in one display list, drawn in the viewer's context under the viewer's
// lights, projection and viewport.
GLuint compilePlainList() {
  const GLuint list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  for (const Facet& f : facets()) {
    glColor3ub(static_cast<GLubyte>(f.pen), static_cast<GLubyte>(2 * f.pen % 256),
               static_cast<GLubyte>(3 * f.pen % 256));
    glNormal3fv(f.normal);
    for (const auto& c : f.corner) glVertex3fv(c);
  }
  glEnd();
  glEndList();
  return list;
}

void drawPlainFrame(const BenchSeam& window, GLuint list) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glViewport(0, 0, window.width(), window.height());
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(window.projection());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(window.modelView());
  for (GLenum cap : {GL_BLEND, GL_STENCIL_TEST, GL_POLYGON_OFFSET_FILL, GL_TEXTURE_2D})
    glDisable(cap);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glShadeModel(GL_SMOOTH);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glEnable(GL_LIGHTING);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glCallList(list);
  glPopAttrib();
  glFinish();
}

void BM_PlainGlFrame(benchmark::State& state) {
  ViewerRun run(Shadow::None);
  BenchSeam seam([&](BenchSeam& window) {
    window.drawViewerFrame();  // sets the lights and matrices the plain frame takes
    const GLuint list = compilePlainList();
    drawPlainFrame(window, list);
    timeFrames(state, "plain", [&] { drawPlainFrame(window, list); });
    glDeleteLists(list, 1);
  });
  if (!run.run(seam)) state.SkipWithError("the viewer drew no frame");
}
BENCHMARK(BM_PlainGlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the call of the viewer to its first swapped frame: configuration,
// the model file read, its display lists built and the frame drawn.
void BM_ViewerStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    ViewerRun run(Shadow::None);
    BenchSeam seam([](BenchSeam& window) { window.drawViewerFrame(); });
    const auto start = std::chrono::steady_clock::now();
    if (!run.run(seam)) {
      state.SkipWithError("the viewer drew no frame");
      break;
    }
    const std::chrono::duration<double> elapsed = seam.firstFrame() - start;
    state.SetIterationTime(elapsed.count());
  }
}
BENCHMARK(BM_ViewerStartToFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The command line with the repetitions interleaved, unless it says how.
std::vector<char*> interleavedArguments(int argc, char** argv) {
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> arguments(argv, argv + argc);
  const std::string flag = "--benchmark_enable_random_interleaving";
  const bool given = std::any_of(arguments.begin(), arguments.end(), [&](const char* a) {
    return std::string(a).compare(0, flag.size(), flag) == 0;
  });
  if (!given) arguments.insert(arguments.begin() + std::min(argc, 1), interleave);
  arguments.push_back(nullptr);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("LP_NUM_THREADS=%s\n", threads != nullptr ? threads : "(Mesa's default)");
  std::vector<char*> arguments = interleavedArguments(argc, argv);
  int count = static_cast<int>(arguments.size()) - 1;
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  modelFile();  // written before any timing
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Medians of the reported runs, by the clock and in CPU time.
  std::map<std::string, std::pair<double, double>> medians;
  std::map<std::string, std::size_t> counts;
  for (const auto& [name, runs] : frameSeconds()) {
    if (runs.empty()) continue;
    std::vector<double> wall, cpu;
    for (const FrameTimes& run : reportedRuns(runs)) {
      wall.push_back(run.wall);
      cpu.push_back(run.cpu);
    }
    medians[name] = {median(wall), median(cpu)};
    counts[name] = wall.size();
  }
  const auto plain = medians.find("plain");
  if (plain != medians.end() && plain->second.first > 0 && plain->second.second > 0) {
    for (const auto& [name, perFrame] : medians)
      if (name != "plain")
        std::printf("%s frame / plain frame, medians of %zu and %zu runs: %.2f (CPU time: %.2f)\n",
                    name.c_str(), counts[name], counts["plain"],
                    perFrame.first / plain->second.first, perFrame.second / plain->second.second);
  }
  std::remove(modelFile().c_str());
  return 0;
}
