#include "engine/sdl/FrontRequest.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>

#include <fstream>
#include <string>
#include <thread>

namespace engine {
namespace {

constexpr int kSignal = SIGUSR1;

// The program's own name as the kernel knows it: a process id read from the lock file is asked
// only when it still belongs to a copy of this program.
bool IsCopyOfThisProgram(long pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name == "gamebox";
}

}  // namespace

void ListenForFrontRequests() {
#ifdef __EMSCRIPTEN__
  return;  // a page hears from no other copy and has no thread to listen on: one tab plays
#endif
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, kSignal);
  // Blocked here, inherited by every thread started later; only the listener takes it.
  if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0) return;
  std::thread([set] {
    for (;;) {
      int received = 0;
      if (sigwait(&set, &received) != 0) continue;
      SDL_Event front{};
      front.type = SDL_USEREVENT;
      front.user.code = kFrontRequestCode;
      SDL_PushEvent(&front);  // refused before the window exists: nothing to raise yet
    }
  }).detach();
}

bool AskToComeToFront(long pid) {
  if (pid <= 0 || !IsCopyOfThisProgram(pid)) return false;
  return ::kill(static_cast<pid_t>(pid), kSignal) == 0;
}

}  // namespace engine
