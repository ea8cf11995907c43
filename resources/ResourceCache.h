#pragma once
// What background loads found, by logical path, for the rest of the process: a second background
// request for a path completes at once from here. Nothing is ever evicted.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "resources/Assets.h"

namespace gb {

class ResourceCache {
 public:
  struct Entry {
    AssetPtr defaultAsset;
    ResourceType defaultType = ResourceType::None;
    std::vector<std::pair<AssetPtr, ResourceType>> others;  // loaded later under the same path
  };

  // The default asset when `type` is absent, else the first asset of that kind; null when the
  // path has no entry (or none of that kind).
  AssetPtr GetResource(const std::string& path, std::optional<ResourceType> type = {}) const;
  // Without a type the asset's own kind is recorded.
  void AddResource(const std::string& path, AssetPtr asset, std::optional<ResourceType> type = {});
  // The logical path an asset was cached under; empty when it was not.
  std::string PathOf(const Asset* asset) const;

  std::size_t Size() const { return cache.size(); }

 private:
  std::map<std::string, Entry, std::less<>> cache;
  std::map<const Asset*, std::string> assetPathCache;
};

}  // namespace gb
