/*
 * Offers typed loading calls on top of one shared loader and cache. A call builds the logical
 * path, gets a generic asset at once or through a completion, and unwraps it into the type the
 * caller wants. The unwrapping helpers are shared by both routes, so a miss or an asset of the
 * wrong kind looks the same in either. The shared object is made by the first call that needs it,
 * and Reset replaces it whole.
 */
#include "resources/ResourceManager.h"

#include "engine/scene/Node.h"
#include "resources/TemplateInstancer.h"

namespace gb {
namespace {

// The process-wide object that carries the loader and the cache. Never destroyed at exit: its
// loader unschedules itself from the main scheduler, which may already be gone by then.
struct ResourceManagerObject {
  std::string name = "ResourceManager";
  // Declared before the loader because the loader keeps a plain pointer to it: members are
  // destroyed in reverse order, so the cache outlives the loader.
  ResourceCache cache;
  ResourceLoading loading;
  ResourceManagerObject() { loading.Initialize(BundleType::Full, &cache); }
};

// Returns a reference to the pointer itself, so that Object and Reset can both assign a new object
// through it.
ResourceManagerObject*& Slot() {
  static ResourceManagerObject* object = nullptr;
  return object;
}

ResourceManagerObject& Object() {
  if (!Slot()) Slot() = new ResourceManagerObject();
  return *Slot();
}

// The store is looked up when the asset is unwrapped, not when it was requested. A template that
// arrives after SetCustomHandler is therefore instantiated with the new store.
std::unique_ptr<engine::Node> UnwrapTemplate(const AssetPtr& asset) {
  return InstantiateTemplateAsset(asset, Object().loading.Handler());
}

// Textures and sprites sit in different containers, and `type` chooses which one is accepted; a
// value other than Texture is treated as Sprite. A dynamic_cast of a null pointer gives null, so a
// miss needs no check of its own and ends in nullopt like a wrong kind.
std::optional<PictureRef> UnwrapPicture(const AssetPtr& asset, ResourceType type) {
  if (type == ResourceType::Texture) {
    if (const auto* t = dynamic_cast<const TextureContainer*>(asset.get())) return t->texture;
  } else if (const auto* s = dynamic_cast<const SpriteContainer*>(asset.get())) {
    return s->sprite;
  }
  return std::nullopt;
}

std::shared_ptr<const AudioClip> UnwrapClip(const AssetPtr& asset) {
  const auto* c = dynamic_cast<const ClipContainer*>(asset.get());
  // The caller gets shared ownership of the clip, so it does not depend on the container staying
  // alive.
  return c ? c->Clip : nullptr;
}

std::optional<FontRef> UnwrapFont(const AssetPtr& asset) {
  const auto* f = dynamic_cast<const FontContainer*>(asset.get());
  return f ? std::optional<FontRef>(f->font) : std::nullopt;
}

// The type is used twice: it shapes the path, and it tells the store what to make of the file. For
// "Tetris", "Block/0" and Texture, the loader receives "BuildOut/Tetris/Textures/Block/0.asset"
// and asks the store for the same path without ".asset".
AssetPtr LoadNow(std::string_view moduleName, std::string_view assetPath, ResourceType type) {
  return Object().loading.Load(ResourceManager::GetRealPath(moduleName, assetPath, type), type);
}

void LoadLater(std::string_view moduleName, std::string_view assetPath, ResourceType type,
               ResourceLoading::Completion completion) {
  Object().loading.AsyncLoad(ResourceManager::GetRealPath(moduleName, assetPath, type), type,
                             std::move(completion));
}

// Wraps a typed action in the untyped completion the loader expects. Unwrapping happens inside
// that completion, so each caller gets its own result even when the asset comes from the cache;
// for templates that means a separate tree. Without an action nothing is unwrapped, but the load
// still runs and fills the cache, which makes an empty action usable as a preload.
template <typename T, typename Unwrap>
void LoadLaterAs(std::string_view moduleName, std::string_view assetPath, ResourceType type,
                 ResourceManager::Action<T> action, Unwrap unwrap) {
  LoadLater(moduleName, assetPath, type,
            [action = std::move(action), unwrap](const AssetPtr& asset) {
              if (action) action(unwrap(asset));
            });
}

}  // namespace

std::string ResourceManager::GetRealPath(std::string_view moduleName, std::string_view assetPath,
                                         ResourceType type) {
  return RealPath(moduleName, assetPath, type);
}

ResourceManager::NodePtr ResourceManager::LoadTemplate(std::string_view moduleName,
                                                       std::string_view assetPath) {
  return UnwrapTemplate(LoadNow(moduleName, assetPath, ResourceType::Template));
}

void ResourceManager::AsyncLoadTemplate(std::string_view moduleName, std::string_view assetPath,
                                        Action<NodePtr> action) {
  LoadLaterAs<NodePtr>(moduleName, assetPath, ResourceType::Template, std::move(action),
                       UnwrapTemplate);
}

std::optional<PictureRef> ResourceManager::LoadSprite(std::string_view moduleName,
                                                      std::string_view assetPath) {
  // Sprite is named twice on purpose: the first selects path and load, the second selects the
  // container to accept. They must agree, or a found picture would be turned down.
  return UnwrapPicture(LoadNow(moduleName, assetPath, ResourceType::Sprite), ResourceType::Sprite);
}

void ResourceManager::AsyncLoadSprite(std::string_view moduleName, std::string_view assetPath,
                                      Action<std::optional<PictureRef>> action) {
  LoadLaterAs<std::optional<PictureRef>>(
      moduleName, assetPath, ResourceType::Sprite, std::move(action),
      [](const AssetPtr& a) { return UnwrapPicture(a, ResourceType::Sprite); });
}

std::optional<PictureRef> ResourceManager::LoadTexture(std::string_view moduleName,
                                                       std::string_view assetPath) {
  return UnwrapPicture(LoadNow(moduleName, assetPath, ResourceType::Texture),
                       ResourceType::Texture);
}

void ResourceManager::AsyncLoadTexture(std::string_view moduleName, std::string_view assetPath,
                                       Action<std::optional<PictureRef>> action) {
  LoadLaterAs<std::optional<PictureRef>>(
      moduleName, assetPath, ResourceType::Texture, std::move(action),
      [](const AssetPtr& a) { return UnwrapPicture(a, ResourceType::Texture); });
}

ResourceManager::ClipPtr ResourceManager::LoadSound(std::string_view moduleName,
                                                    std::string_view assetPath) {
  return UnwrapClip(LoadNow(moduleName, assetPath, ResourceType::Sound));
}

void ResourceManager::AsyncLoadSound(std::string_view moduleName, std::string_view assetPath,
                                     Action<ClipPtr> action) {
  LoadLaterAs<ClipPtr>(moduleName, assetPath, ResourceType::Sound, std::move(action), UnwrapClip);
}

std::optional<FontRef> ResourceManager::LoadFont(std::string_view moduleName,
                                                 std::string_view assetPath) {
  return UnwrapFont(LoadNow(moduleName, assetPath, ResourceType::Font));
}

void ResourceManager::AsyncLoadFont(std::string_view moduleName, std::string_view assetPath,
                                    Action<std::optional<FontRef>> action) {
  LoadLaterAs<std::optional<FontRef>>(moduleName, assetPath, ResourceType::Font, std::move(action),
                                      UnwrapFont);
}

ResourceManager::MaterialPtr ResourceManager::LoadMaterial(std::string_view moduleName,
                                                           std::string_view assetPath) {
  // A material needs no unwrapping. The pointer cast shares ownership with the asset and gives
  // null for a miss or another kind.
  return std::dynamic_pointer_cast<const Material>(
      LoadNow(moduleName, assetPath, ResourceType::Material));
}

ResourceManager::NodePtr ResourceManager::SpawnTemplateAt(const std::string& storePath) {
  // Goes straight to the store, skipping the module layout and the dropping of endings, so the
  // path must already be in store form. The cache is not involved.
  return UnwrapTemplate(Object().loading.Handler().Load(storePath, ResourceType::Template));
}

ResourceLoading& ResourceManager::Loader() {
  return Object().loading;
}

ResourceCache& ResourceManager::Cache() {
  return Object().cache;
}

void ResourceManager::Reset(std::unique_ptr<ResourceHandler> handler) {
  // Deleting the old object cancels its booked walk and drops its pending requests without
  // completing them. References obtained earlier from Loader() or Cache() are invalid from here
  // on. Inside a completion this would destroy the loader whose walk is still running.
  delete Slot();
  Slot() = new ResourceManagerObject();
  // With a null handler, the built-in store set up by the constructor stays in place.
  if (handler) Slot()->loading.SetCustomHandler(std::move(handler));
}

}  // namespace gb
