/*
 * Turns logical paths into store paths and passes them to the current store, either directly or
 * through a list of pending requests. The list is polled by a walk that the scheduler runs and
 * that books its successor while requests remain. A finished request is cached first and then
 * completed, so the cache answers later background requests for that path.
 */
#include "resources/ResourceLoading.h"

#include <algorithm>
#include <exception>

#include "core/LogDebug.h"
#include "engine/time/Scheduler.h"
#include "resources/FileResourceHandler.h"

namespace gb {
namespace {

constexpr const char* kTag = "ResourceLoading";

}  // namespace

ResourceLoading::ResourceLoading() : customHandler(std::make_unique<FileResourceHandler>()) {}

ResourceLoading::~ResourceLoading() {
  // The scheduled walk captures `this`, so it must not outlive the loader.
  engine::MainScheduler().CancelOwner(this);
}

void ResourceLoading::Initialize(BundleType bundleType, ResourceCache* resourceCache) {
  cache = resourceCache;
  if (bundleType == BundleType::Split)
    LogDebug::Log("separately packaged bundles are not used here; loading from the built-in store");
  customHandler = std::make_unique<FileResourceHandler>();
}

void ResourceLoading::SetCustomHandler(std::unique_ptr<ResourceHandler> handler) {
  customHandler = handler ? std::move(handler) : std::make_unique<FileResourceHandler>();
}

AssetPtr ResourceLoading::Load(const std::string& logicalPath, ResourceType type) {
  return customHandler->Load(StorePath(logicalPath), type);
}

void ResourceLoading::AsyncLoad(const std::string& logicalPath, ResourceType type,
                                Completion completion) {
  if (cache) {
    // No type is passed, so the path's default asset is returned. Logical paths already contain
    // the kind name, which keeps a sprite and a texture of the same name apart.
    if (AssetPtr cached = cache->GetResource(logicalPath)) {
      RunCompletion(completion, cached, logicalPath);
      return;
    }
  }
  auto pending = customHandler->StartLoad(StorePath(logicalPath), type);
  asyncRequests.push_back({logicalPath, type, std::move(completion), std::move(pending), false});
  ScheduleWalk();
}

void ResourceLoading::Update() {
  // Completions may add requests (and grow the list under us): walk by index, up to the requests
  // that were there when the walk began.
  const std::size_t count = asyncRequests.size();
  for (std::size_t i = 0; i < count; ++i) {
    AsyncRequest& request = asyncRequests[i];
    if (request.finished || !request.pending || !request.pending->IsDone()) continue;
    AssetPtr asset = request.pending->Result();
    // Path and callback are taken out of the request because the completion may call AsyncLoad,
    // whose push_back can move the list and leave `request` dangling.
    std::string path = request.path;
    Completion callback = std::move(request.callback);
    request.finished = true;
    // A miss is not cached, so the next request asks the store again.
    if (asset && cache) cache->AddResource(path, asset);
    RunCompletion(callback, asset, path);
  }
  std::erase_if(asyncRequests, [](const AsyncRequest& r) { return r.finished; });
  if (!asyncRequests.empty()) ScheduleWalk();
}

void ResourceLoading::ScheduleWalk() {
  if (walkScheduled_) return;
  walkScheduled_ = true;
  engine::MainScheduler().NextAdvance(this, [this] {
    // Cleared before the walk, otherwise Update could not book the next one.
    walkScheduled_ = false;
    Update();
  });
}

void ResourceLoading::RunCompletion(const Completion& completion, const AssetPtr& asset,
                                    const std::string& path) {
  if (!completion) return;
  try {
    completion(asset);
  } catch (const std::exception& e) {
    LogDebug::LogError(kTag, "a load completion failed (" + path + "): " + e.what());
  } catch (...) {
    LogDebug::LogError(kTag, "a load completion failed (" + path + ")");
  }
}

}  // namespace gb
