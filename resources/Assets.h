#pragma once
// What the store hands out. Templates come as their JSON tree (each load instantiates a new node
// tree from it); pictures, sounds and fonts come wrapped in containers, which the loads unwrap;
// materials come as they are. A load that expects one kind and finds another yields nothing.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "resources/AudioClip.h"
#include "resources/ResourceType.h"

namespace engine {
class Node;
}

namespace gb {

class Asset {
 public:
  virtual ~Asset() = default;
  virtual ResourceType Kind() const = 0;
};

using AssetPtr = std::shared_ptr<const Asset>;

// A picture by its store path ("BuildOut/Tetris/Sprites/Block/0"): what a Sprite component draws;
// the backend rasterises the SVG or PNG when it is first drawn.
struct PictureRef {
  std::string path;
  friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

// A font is the face chain of a language (see engine/text/FontChoice.h), picked by a Label's
// language and boldness.
struct FontRef {
  std::string language = "EN";
  bool bold = false;
  friend bool operator==(const FontRef&, const FontRef&) = default;
};

class TemplateAsset final : public Asset {
 public:
  TemplateAsset(std::string ref, nlohmann::json tree)
      : ref(std::move(ref)), tree(std::move(tree)) {}
  ResourceType Kind() const override { return ResourceType::Template; }

  std::string ref;  // "Module/Path", named in the error lines of its instances
  nlohmann::json tree;
};

class TextureContainer final : public Asset {
 public:
  explicit TextureContainer(PictureRef texture) : texture(std::move(texture)) {}
  ResourceType Kind() const override { return ResourceType::Texture; }
  PictureRef texture;
};

class SpriteContainer final : public Asset {
 public:
  explicit SpriteContainer(PictureRef sprite) : sprite(std::move(sprite)) {}
  ResourceType Kind() const override { return ResourceType::Sprite; }
  PictureRef sprite;
};

class ClipContainer final : public Asset {
 public:
  explicit ClipContainer(std::shared_ptr<const AudioClip> clip) : Clip(std::move(clip)) {}
  ResourceType Kind() const override { return ResourceType::Sound; }
  std::shared_ptr<const AudioClip> Clip;
};

class FontContainer final : public Asset {
 public:
  explicit FontContainer(FontRef font) : font(std::move(font)) {}
  ResourceType Kind() const override { return ResourceType::Font; }
  FontRef font;
};

// How a picture is drawn: "grey" desaturates the node and its subtree, "default" draws it as it is.
class Material final : public Asset {
 public:
  Material(std::string name, bool grey) : name(std::move(name)), grey(grey) {}
  ResourceType Kind() const override { return ResourceType::Material; }
  void ApplyTo(engine::Node& node) const;

  std::string name;
  bool grey = false;
};

}  // namespace gb
