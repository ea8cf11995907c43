#pragma once
// Loads by (module, asset path, kind), at once or in the background. At once: the store is asked
// every time and the cache is left alone. In the background: the completion runs on a later frame
// (during the loader's walk), or before the call returns when an earlier background load already
// cached the path. Templates come back as new node trees, pictures, sounds and fonts unwrapped
// from their containers, materials as they are; a miss, or an asset of another kind, gives
// nothing (callers decide what to log). Main thread only.
//
// The loader and the cache live in one process-wide object made on first use, initialised with
// BundleType::Full.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "resources/Assets.h"
#include "resources/ResourceCache.h"
#include "resources/ResourceLoading.h"

namespace gb {

class ResourceManager {
 public:
  template <typename T>
  using Action = std::function<void(T)>;
  using NodePtr = std::unique_ptr<engine::Node>;
  using ClipPtr = std::shared_ptr<const AudioClip>;
  using MaterialPtr = std::shared_ptr<const Material>;

  static std::string GetRealPath(std::string_view moduleName, std::string_view assetPath,
                                 ResourceType type);

  static NodePtr LoadTemplate(std::string_view moduleName, std::string_view assetPath);
  static void AsyncLoadTemplate(std::string_view moduleName, std::string_view assetPath,
                                Action<NodePtr> action);
  static std::optional<PictureRef> LoadSprite(std::string_view moduleName,
                                              std::string_view assetPath);
  static void AsyncLoadSprite(std::string_view moduleName, std::string_view assetPath,
                              Action<std::optional<PictureRef>> action);
  static std::optional<PictureRef> LoadTexture(std::string_view moduleName,
                                               std::string_view assetPath);
  static void AsyncLoadTexture(std::string_view moduleName, std::string_view assetPath,
                               Action<std::optional<PictureRef>> action);
  static ClipPtr LoadSound(std::string_view moduleName, std::string_view assetPath);
  static void AsyncLoadSound(std::string_view moduleName, std::string_view assetPath,
                             Action<ClipPtr> action);
  static std::optional<FontRef> LoadFont(std::string_view moduleName, std::string_view assetPath);
  static void AsyncLoadFont(std::string_view moduleName, std::string_view assetPath,
                            Action<std::optional<FontRef>> action);
  static MaterialPtr LoadMaterial(std::string_view moduleName, std::string_view assetPath);

  // A new tree from the template at a store path without ending ("BuildOut/Common/Templates/X").
  static NodePtr SpawnTemplateAt(const std::string& storePath);

  static ResourceLoading& Loader();
  static ResourceCache& Cache();
  // Starts over: empty cache, no pending loads, the given store (null: the built-in one). Not
  // from inside a completion.
  static void Reset(std::unique_ptr<ResourceHandler> handler = nullptr);
};

}  // namespace gb
