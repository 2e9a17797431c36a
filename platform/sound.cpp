/*
 * Starts the first installed player program as a child process and keeps that child in one shared
 * Playing record, which its mutex guards. A single sound runs as one child; a loop adds a thread
 * that starts a new child whenever the last one ends. Starting a sound goes through stopSound
 * first, which ends the child, joins the thread and clears the stop flag for the next loop. A
 * waited sound keeps its child in a local variable instead of the record.
 */
#include "platform/sound.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/system.h"

namespace pl {
namespace {

constexpr const char* kPlayers[] = {"paplay", "pw-play", "aplay"};
constexpr int kPollMillis = 20;

// The one sound that plays: its player process, and for a loop the thread
// that starts the player again.
struct Playing {
  std::mutex lock;
  Process player;
  std::thread looper;
  std::atomic<bool> stop{false};
};

// Never destroyed: a loop may still run while the program exits.
Playing& playing() {
  static Playing* p = new Playing;
  return *p;
}

// running() collects a child that has already ended, so the signal goes only to a pid that is
// still ours. The wait leaves no zombie, and the empty Process makes started() false again.
void endPlayer(Process& player) {
  if (player.started() && player.running()) ::kill(player.pid(), SIGTERM);
  if (player.started()) player.wait();
  player = Process();
}

// Starts the player for the file again each time it ends, until stopped.
void loopSound(std::vector<std::string> argv) {
  Playing& p = playing();
  while (!p.stop) {
    {
      std::lock_guard<std::mutex> guard(p.lock);
      // The second test, under the lock, keeps a new player from starting after stopSound has set
      // the flag and ended the old one.
      if (p.stop || !p.player.start(argv)) return;
    }
    while (!p.stop) {
      std::lock_guard<std::mutex> guard(p.lock);
      if (!p.player.running()) break;
      if (p.player.waitFor(kPollMillis)) break;
    }
    std::lock_guard<std::mutex> guard(p.lock);
    if (!p.stop) p.player = Process();
  }
}

}  // namespace

std::string soundPlayer() {
  for (const char* name : kPlayers) {
    std::string found = findProgram(name);
    if (!found.empty()) return found;
  }
  return std::string();
}

void stopSound() {
  Playing& p = playing();
  p.stop = true;
  {
    std::lock_guard<std::mutex> guard(p.lock);
    endPlayer(p.player);
  }
  // Joined without the lock, because the loop thread needs it to reach its own end.
  if (p.looper.joinable()) p.looper.join();
  std::lock_guard<std::mutex> guard(p.lock);
  endPlayer(p.player);
  p.stop = false;
}

bool soundPlaying() {
  Playing& p = playing();
  // Between two rounds of a loop no child runs, so the thread alone counts as playing.
  if (p.looper.joinable()) return true;
  std::lock_guard<std::mutex> guard(p.lock);
  return p.player.started() && p.player.running();
}

Sound_Result playSoundFile(const std::string& path, Sound_Mode mode) {
  if (path.empty() || ::access(path.c_str(), R_OK) != 0) return Sound_Result::noFile;
  const std::string player = soundPlayer();
  if (player.empty()) return Sound_Result::noPlayer;
  // Tested before stopSound, so a busy result leaves the current sound alone.
  if (mode == Sound_Mode::wait && soundPlaying()) return Sound_Result::busy;
  stopSound();
  const std::vector<std::string> argv{player, path};
  Playing& p = playing();
  if (mode == Sound_Mode::loop) {
    p.looper = std::thread(loopSound, argv);
    return Sound_Result::started;
  }
  Process child;
  if (!child.start(argv)) return Sound_Result::failed;
  if (mode == Sound_Mode::wait) {
    child.wait();
    return Sound_Result::played;
  }
  std::lock_guard<std::mutex> guard(p.lock);
  p.player = std::move(child);
  return Sound_Result::started;
}

}  // namespace pl
