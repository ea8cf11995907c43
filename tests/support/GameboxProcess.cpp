/*
 * Starts the gamebox binary as a child process on dummy video and audio drivers, collects its
 * output through a pipe until it ends, and gives tests a temporary folder tied to an object's
 * lifetime.
 */
#include "tests/support/GameboxProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace e2e {

RunResult RunGamebox(const std::vector<std::string>& args) {
  return RunGamebox(args, RunSetting{});
}

RunResult RunGamebox(const std::vector<std::string>& args, const RunSetting& setting) {
  std::string binary = std::string(GB_BINARY_DIR) + "/gamebox";
  std::vector<std::string> all = {binary};
  if (setting.headless) all.push_back("--headless");
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, which must not change from here on.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  RunResult result;
  if (pipe(pipeFds) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    dup2(pipeFds[1], STDERR_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Runs after the driver defaults, so a setting can remove or replace them; a name in both
    // lists ends up set.
    for (const std::string& name : setting.unsetEnv) unsetenv(name.c_str());
    for (const auto& [name, value] : setting.setEnv) setenv(name.c_str(), value.c_str(), 1);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  // With this write end left open, the read loop would never see the end of the output.
  close(pipeFds[1]);
  std::array<char, 4096> buf;
  ssize_t n;
  while ((n = read(pipeFds[0], buf.data(), buf.size())) > 0)
    result.output.append(buf.data(), static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  // Waiting comes after draining: a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  // Death by signal 9 gives 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TempDir::TempDir(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("gb_e2e_" + name + "_" + std::to_string(getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  if (!std::getenv("GB_KEEP_E2E")) std::filesystem::remove_all(path_);
}

}  // namespace e2e
