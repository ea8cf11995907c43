/*
 * Claims a data folder for one running copy by taking a non-blocking flock on a file inside it.
 * The claim ends in one of three ways: a FileLock that holds the descriptor open, a NoLock when
 * the folder cannot be locked and the program may go on, or a null lock with the holder's process
 * id when another copy has it.
 */
#include "engine/base/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kLockName = "gamebox.lock";

// Closing the descriptor, or the process ending, releases the lock.
class FileLock final : public InstanceLock {
 public:
  explicit FileLock(int fd) : fd_(fd) {}
  ~FileLock() override {
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

class NoLock final : public InstanceLock {};

// The holder writes its process id into the file once it has the lock.
std::optional<long> HolderOf(int fd) {
  // One byte stays zero so strtol finds an end; an empty file or text without a positive number
  // gives nullopt.
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return std::nullopt;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  if (end == text || pid <= 0) return std::nullopt;
  return pid;
}

void WriteHolder(int fd) {
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first so that a shorter id leaves no tail of a longer one.
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    LogInfo(std::string("could not note this process in the data folder's lock: ") +
            std::strerror(errno));
  }
}

}  // namespace

InstanceClaim ClaimDataDirectory(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / kLockName;
  bool writable = true;
  // O_CLOEXEC keeps a program started from this one from inheriting the descriptor and holding the
  // lock on.
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EROFS || errno == EACCES)) {
    // A read-only folder can still hold the lock file of a copy that started earlier.
    writable = false;
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    LogInfo("data folder " + dir.string() + " takes no lock (" + std::strerror(errno) +
            "); nothing keeps a second copy off it");
    return {std::make_unique<NoLock>(), std::nullopt};
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      LogInfo("data folder " + dir.string() + " takes no lock (" + std::strerror(errno) + ")");
      ::close(fd);
      return {std::make_unique<NoLock>(), std::nullopt};
    }
    // The id is read through fd, so this must precede close.
    InstanceClaim refused{nullptr, HolderOf(fd)};
    ::close(fd);
    return refused;
  }
  // A descriptor opened read-only can hold the lock but cannot record the id.
  if (writable) WriteHolder(fd);
  return {std::make_unique<FileLock>(fd), std::nullopt};
}

}  // namespace engine
