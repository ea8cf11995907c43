#pragma once
// One running copy per data folder. Each copy keeps the key store in memory, so two copies on one
// folder would each write their own view over the other's (coins bought in one lost by the next
// write of the other). The first copy holds the folder's lock for as long as it runs; the lock
// goes with the process, however it ends. On the desktop it is a file lock in the folder; the
// browser build keeps its own behind this same interface.
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class InstanceLock {
 public:
  virtual ~InstanceLock() = default;
};

struct InstanceClaim {
  // Held while the program runs; null when another copy holds the folder.
  std::unique_ptr<InstanceLock> lock;
  // The process that holds it, when another does and it could be told.
  std::optional<long> holder;
  bool Granted() const { return lock != nullptr; }
};

// Takes `dir` for this process. A folder where no lock can be made at all (read-only, say) is
// granted without one: nothing can be written there, so nothing can be overwritten either.
InstanceClaim ClaimDataDirectory(const std::filesystem::path& dir);

}  // namespace engine
