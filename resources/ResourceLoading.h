#pragma once
// The loader: asks the store at once, or starts a background load and completes it during the
// once-per-frame walk (scheduled on engine::MainScheduler() only while requests are pending, so an
// idle program can sleep). Completions of one walk run in request order; a completion that throws
// is logged and the others still run. A request made during a walk waits for the next one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/ResourceCache.h"
#include "resources/ResourceHandler.h"

namespace gb {

enum class BundleType { Full = 0, Split = 1 };

class ResourceLoading {
 public:
  using Completion = std::function<void(AssetPtr)>;

  ResourceLoading();
  ~ResourceLoading();
  ResourceLoading(const ResourceLoading&) = delete;
  ResourceLoading& operator=(const ResourceLoading&) = delete;

  // Full: the built-in store. Split (separately packaged bundles) has no store of its own here and
  // falls back to the built-in one with an information line.
  void Initialize(BundleType bundleType, ResourceCache* resourceCache);
  // Replaces the store (tests, tools); pending requests keep the loads they started.
  void SetCustomHandler(std::unique_ptr<ResourceHandler> handler);
  ResourceHandler& Handler() { return *customHandler; }

  // Logical path in (its ending is dropped); the cache is neither read nor filled.
  AssetPtr Load(const std::string& logicalPath, ResourceType type);
  // Completes before returning when the cache holds the path, else on a later walk.
  void AsyncLoad(const std::string& logicalPath, ResourceType type, Completion completion);

  void Update();  // the walk
  std::size_t PendingCount() const { return asyncRequests.size(); }

 private:
  struct AsyncRequest {
    std::string path;
    ResourceType type;
    Completion callback;
    std::unique_ptr<PendingLoad> pending;
    bool finished = false;
  };

  void ScheduleWalk();
  static void RunCompletion(const Completion& completion, const AssetPtr& asset,
                            const std::string& path);

  ResourceCache* cache = nullptr;
  std::unique_ptr<ResourceHandler> customHandler;
  std::vector<AsyncRequest> asyncRequests;
  bool walkScheduled_ = false;
};

}  // namespace gb
