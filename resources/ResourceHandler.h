#pragma once
// The resource store as the loader sees it: a path without ending in, an asset (or nothing) out,
// at once or through a load that finishes later. The type asked for tells the store which asset
// to make of a file that could serve several kinds (a picture is a texture or a sprite); what it
// finds decides the asset's kind, so a sprite asked of a sound's path comes back as a sound.
#include <memory>
#include <string>

#include "resources/Assets.h"

namespace gb {

class PendingLoad {
 public:
  virtual ~PendingLoad() = default;
  virtual bool IsDone() = 0;
  virtual AssetPtr Result() = 0;  // meaningful once done; null when nothing was found
};

class ResourceHandler {
 public:
  virtual ~ResourceHandler() = default;
  virtual AssetPtr Load(const std::string& storePath, ResourceType type) = 0;
  virtual std::unique_ptr<PendingLoad> StartLoad(const std::string& storePath,
                                                 ResourceType type) = 0;
};

}  // namespace gb
