/*
 * Keeps assets in two maps that are filled together: logical path to assets, and asset address
 * back to path. The addresses stay usable as keys because the first map holds a shared reference
 * to each asset and drops none.
 */
#include "resources/ResourceCache.h"

namespace gb {

AssetPtr ResourceCache::GetResource(const std::string& path,
                                    std::optional<ResourceType> type) const {
  auto it = cache.find(path);
  if (it == cache.end()) return nullptr;
  const Entry& entry = it->second;
  if (!type || entry.defaultType == *type) return entry.defaultAsset;
  for (const auto& [asset, kind] : entry.others)
    if (kind == *type) return asset;
  return nullptr;
}

void ResourceCache::AddResource(const std::string& path, AssetPtr asset,
                                std::optional<ResourceType> type) {
  if (!asset) return;
  ResourceType kind = type.value_or(asset->Kind());
  // Must come before the moves below, which leave `asset` empty.
  assetPathCache[asset.get()] = path;
  auto it = cache.find(path);
  if (it == cache.end()) {
    cache.emplace(path, Entry{std::move(asset), kind, {}});
    return;
  }
  // The first asset stays the default; later ones, repeats included, queue behind it.
  it->second.others.emplace_back(std::move(asset), kind);
}

std::string ResourceCache::PathOf(const Asset* asset) const {
  auto it = assetPathCache.find(asset);
  return it == assetPathCache.end() ? std::string() : it->second;
}

}  // namespace gb
