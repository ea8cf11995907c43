/*
 * Turns store paths into assets by reading files below the resource root. LoadFromFiles picks a
 * loader by the requested type, and templates, fonts and materials share ReadJson. Load does this
 * at once, while StartLoad returns an object that does the same work when first polled. Failures
 * come back as null; a file that cannot be read or parsed as JSON is also logged.
 */
#include "resources/FileResourceHandler.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "core/LogDebug.h"
#include "engine/device/ResourceRoot.h"

namespace gb {
namespace {

constexpr const char* kTag = "ResourceLoading";

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogDebug::LogError(kTag, "cannot read " + file.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false argument turns parse exceptions off; bad input yields a discarded value, tested
  // next.
  auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    LogDebug::LogError(kTag, "not valid JSON: " + file.string());
    return std::nullopt;
  }
  return doc;
}

// "BuildOut/Tetris/Templates/UI/GamePage" -> "Tetris/UI/GamePage", as templates name each other.
std::string TemplateRef(const std::string& storePath) {
  std::string_view rest = storePath;
  // The lengths 9 and 10 removed here and below are those of "BuildOut/" and "Templates/" and must
  // change with them.
  if (rest.starts_with("BuildOut/")) rest.remove_prefix(9);
  auto slash = rest.find('/');
  if (slash == std::string_view::npos) return std::string(rest);
  std::string_view module = rest.substr(0, slash), below = rest.substr(slash + 1);
  if (below.starts_with("Templates/")) below.remove_prefix(10);
  return std::string(module) + "/" + std::string(below);
}

AssetPtr LoadTemplate(const std::string& storePath) {
  auto file = engine::ResolveResource(storePath, {".json"});
  if (file.empty()) return nullptr;
  auto tree = ReadJson(file);
  if (!tree) return nullptr;
  return std::make_shared<TemplateAsset>(TemplateRef(storePath), std::move(*tree));
}

AssetPtr LoadFont(const std::filesystem::path& file) {
  auto doc = ReadJson(file);
  if (!doc) return nullptr;
  FontRef font;
  // Missing keys fall back to the FontRef defaults, "EN" and not bold.
  font.language = doc->value("language", font.language);
  font.bold = doc->value("bold", false);
  return std::make_shared<FontContainer>(font);
}

// The file's ending decides the container for sounds and fonts; the requested type only separates
// textures from sprites. A sprite request that finds a .wav therefore returns a ClipContainer, and
// the caller has to check Kind.
AssetPtr LoadContainer(const std::string& storePath, ResourceType type) {
  auto file = engine::ResolveResource(storePath, {".svg", ".png", ".wav", ".ogg", ".font"});
  if (file.empty()) return nullptr;
  auto ending = file.extension().string();
  if (ending == ".wav" || ending == ".ogg")
    return std::make_shared<ClipContainer>(std::make_shared<AudioClip>(file));
  if (ending == ".font") return LoadFont(file);
  // The picture keeps its store path without the ending, not the resolved file, as PictureRef
  // expects.
  PictureRef picture{storePath};
  if (type == ResourceType::Texture) return std::make_shared<TextureContainer>(picture);
  return std::make_shared<SpriteContainer>(picture);
}

AssetPtr LoadMaterial(const std::string& storePath) {
  std::string name = std::filesystem::path(storePath).filename().string();
  // A .mat file takes precedence over the built-in materials of the same name. If it is broken the
  // load fails and does not fall back to them.
  if (auto file = engine::ResolveResource(storePath, {".mat"}); !file.empty()) {
    auto doc = ReadJson(file);
    if (!doc || !doc->is_object()) return nullptr;
    return std::make_shared<Material>(name, doc->value("grey", false));
  }
  // The two materials every module draws with need no file.
  if (storePath.find("/Materials/") == std::string::npos) return nullptr;
  if (name == "grey") return std::make_shared<Material>(name, true);
  if (name == "default") return std::make_shared<Material>(name, false);
  return nullptr;
}

AssetPtr LoadFromFiles(const std::string& storePath, ResourceType type) {
  switch (type) {
    case ResourceType::Template:
      return LoadTemplate(storePath);
    case ResourceType::Material:
      return LoadMaterial(storePath);
    default:
      return LoadContainer(storePath, type);
  }
}

// A load in the polling form that does its work inside the first IsDone call, which blocks until
// the file is read. Result is null before that call.
class FileLoad final : public PendingLoad {
 public:
  FileLoad(std::string path, ResourceType type) : path_(std::move(path)), type_(type) {}
  bool IsDone() override {
    // A separate flag is needed because a failed load also leaves result_ null; testing the result
    // would read the file again on each poll.
    if (!done_) {
      result_ = LoadFromFiles(path_, type_);
      done_ = true;
    }
    return true;
  }
  AssetPtr Result() override { return result_; }

 private:
  std::string path_;
  ResourceType type_;
  bool done_ = false;
  AssetPtr result_;
};

}  // namespace

AssetPtr FileResourceHandler::Load(const std::string& storePath, ResourceType type) {
  return LoadFromFiles(storePath, type);
}

std::unique_ptr<PendingLoad> FileResourceHandler::StartLoad(const std::string& storePath,
                                                            ResourceType type) {
  // Nothing is read yet; the path and type are kept for the first poll.
  return std::make_unique<FileLoad>(storePath, type);
}

}  // namespace gb
