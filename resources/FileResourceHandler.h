#pragma once
// The built-in store: the "BuildOut" tree under engine::ResourceRoot().
//   templates  <path>.json                   a node tree (engine/scene/Template.h)
//   pictures   <path>.svg or <path>.png      texture or sprite containers
//   sounds     <path>.wav or <path>.ogg      clip containers
//   fonts      <path>.font                   JSON {"language": "TH", "bold": false}
//   materials  <path>.mat                    JSON {"grey": true}; "grey" and "default" are built in
// A background load reads its file on the first poll, so it finishes on the frame after the
// request, never within it.
#include "resources/ResourceHandler.h"

namespace gb {

class FileResourceHandler final : public ResourceHandler {
 public:
  AssetPtr Load(const std::string& storePath, ResourceType type) override;
  std::unique_ptr<PendingLoad> StartLoad(const std::string& storePath, ResourceType type) override;
};

}  // namespace gb
