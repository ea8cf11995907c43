/*
 * Remembers one process-wide state folder and carries named files into it from an older one. A
 * folder that is set and one that is looked up go through the same XdgFolder object. MoveStateFrom
 * asks for the new folder first, which also tries to create it, then goes file by file and gathers
 * log lines; a failed move does not stop the rest.
 */
#include "engine/base/StateDir.h"

#include <system_error>

#include "engine/base/XdgFolder.h"

namespace engine {
namespace {

XdgFolder& Folder() {
  static XdgFolder folder("XDG_STATE_HOME", ".local/state", "state");
  return folder;
}

// A rename where both folders share a file system, else a copy that is removed once complete.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to,
              std::error_code& ec) {
  std::filesystem::rename(from, to, ec);
  if (!ec) return true;
  ec.clear();
  // The copy grows under a temporary name and takes the real one only when complete, so an
  // interrupted copy never passes for the finished file.
  std::filesystem::path part = to;
  part += ".part";
  if (!std::filesystem::copy_file(from, part, std::filesystem::copy_options::overwrite_existing,
                                  ec))
    return false;
  std::filesystem::rename(part, to, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
    return false;
  }
  std::filesystem::remove(from, ec);
  ec.clear();  // the copy is in place; an old file left behind loses nothing
  return true;
}

}  // namespace

std::filesystem::path StateDirectory() {
  return Folder().Get();
}

void SetStateDirectory(const std::filesystem::path& dir) {
  Folder().Set(dir);
}

std::vector<std::string> MoveStateFrom(const std::filesystem::path& oldDir,
                                       const std::vector<std::string>& names) {
  std::vector<std::string> report;
  const std::filesystem::path newDir = StateDirectory();
  std::error_code ec;
  // An oldDir that does not exist gives false here; its files then fail the regular-file test
  // below and leave no report.
  if (std::filesystem::equivalent(oldDir, newDir, ec)) return report;
  for (const std::string& name : names) {
    const auto from = oldDir / name;
    const auto to = newDir / name;
    if (!std::filesystem::is_regular_file(from, ec)) continue;
    if (std::filesystem::exists(to, ec)) {
      report.push_back(name + " is in " + newDir.string() + " already; the one in " +
                       oldDir.string() + " is left as it was");
      continue;
    }
    if (MoveFile(from, to, ec)) {
      report.push_back("moved " + name + " from " + oldDir.string() + " to " + newDir.string());
    } else {
      report.push_back("cannot move " + name + " to " + newDir.string() + ": " + ec.message());
    }
  }
  return report;
}

}  // namespace engine
