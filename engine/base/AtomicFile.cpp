/*
 * Replaces whole files by writing a temporary one in the same folder and renaming it over the
 * target, and reads files back under a size cap. The three public writers share WriteAndReplace
 * and differ in whether the bytes are flushed before the rename and the folder after it. A failed
 * write step ends in Fail, which logs errno and deletes the temporary file. The sweep of leftovers
 * recognises files by the name pattern CreateTemporary makes.
 */
#include "engine/base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string ErrnoText() {
  return std::strerror(errno);
}

// write may take only part of the bytes, so the loop advances by what was taken; a call
// interrupted by a signal (EINTR) is repeated.
bool WriteAll(int fd, const std::byte* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// A bare name such as "save.gd" has an empty parent path, which open would reject.
std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  return dir.empty() ? std::filesystem::path(".") : dir;
}

// Some file systems cannot sync a directory (EINVAL); the rename is then as durable as they allow.
void SyncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    LogError("cannot open directory " + dir.string() + " to flush it: " + ErrnoText());
    return;
  }
  if (::fsync(fd) != 0 && errno != EINVAL) {
    LogError("cannot flush directory " + dir.string() + ": " + ErrnoText());
  }
  ::close(fd);
}

// A unique name, so two writers never share a temporary file.
int CreateTemporary(const std::filesystem::path& file, std::string& tempName) {
  std::string pattern = file.string() + ".tmp.XXXXXX";
  // mkostemp overwrites the six X's in place, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
  tempName.assign(buffer.data());
  return fd;
}

bool Fail(const std::filesystem::path& file, const std::string& step, const std::string& temp) {
  // Taken before unlink, which may set errno itself.
  std::string why = ErrnoText();
  if (!temp.empty()) ::unlink(temp.c_str());
  LogError("cannot write " + file.string() + " (" + step + "): " + why);
  return false;
}

}  // namespace

namespace {

bool WriteAndReplace(const std::filesystem::path& file, std::span<const std::byte> bytes,
                     bool durable) {
  std::string temp;
  int fd = CreateTemporary(file, temp);
  if (fd < 0) return Fail(file, "create temporary file", "");
  // mkstemp makes the file private; keep the usual permissions of a data file.
  ::fchmod(fd, 0644);
  if (!WriteAll(fd, bytes.data(), bytes.size())) {
    // close may overwrite errno, from which Fail takes its message.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail(file, "write", temp);
  }
  // Comes before the rename: otherwise a power cut could leave the new name on disk without its
  // contents.
  if (durable && ::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return Fail(file, "flush", temp);
  }
  // Some file systems report a delayed write error only here, so the old file is not replaced
  // until close succeeds.
  if (::close(fd) != 0) return Fail(file, "close", temp);
  if (::rename(temp.c_str(), file.c_str()) != 0) return Fail(file, "replace", temp);
  // The file is already replaced by now, so a failed directory flush is logged but the result
  // stays true.
  if (durable) SyncDirectory(DirectoryOf(file));
  return true;
}

// The name CreateTemporary gives: the file's name, ".tmp." and the six characters mkstemp adds.
bool IsOurTemporary(const std::string& name) {
  const std::size_t mark = name.rfind(".tmp.");
  // "a.gd.tmp.Ab12Cd" has 15 characters with the mark at 4, leaving 11 = 5 + 6; a mark at 0 means
  // no file name precedes it.
  if (mark == std::string::npos || mark == 0 || name.size() - mark != 5 + 6) return false;
  for (std::size_t i = mark + 5; i < name.size(); ++i) {
    const char c = name[i];
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> RemoveLeftoverTemporaries(const std::filesystem::path& dir) {
  std::vector<std::string> removed;
  std::error_code ec;
  // A folder that cannot be opened gives the end iterator, so the result is empty.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (!IsOurTemporary(name) || !entry.is_regular_file(ec)) continue;
    if (std::filesystem::remove(entry.path(), ec)) removed.push_back(name);
  }
  return removed;
}

bool WriteFileAtomic(const std::filesystem::path& file, std::span<const std::byte> bytes) {
  return WriteAndReplace(file, bytes, true);
}

bool WriteFileReplacing(const std::filesystem::path& file, std::string_view bytes) {
  return WriteAndReplace(file, std::as_bytes(std::span<const char>(bytes.data(), bytes.size())),
                         false);
}

bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes) {
  return WriteFileAtomic(file, std::as_bytes(std::span<const char>(bytes.data(), bytes.size())));
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file, std::size_t maxBytes) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) LogError("cannot open " + file.string() + ": " + ErrnoText());
    return std::nullopt;
  }
  std::string out;
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      LogError("cannot read " + file.string() + ": " + ErrnoText());
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    // Checked before appending, so out never exceeds maxBytes; a file of exactly maxBytes is
    // accepted.
    if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
      LogError("refusing to read " + file.string() + ": larger than " + std::to_string(maxBytes) +
               " bytes");
      ::close(fd);
      return std::nullopt;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace engine
