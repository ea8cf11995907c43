/*
 * Publishes the placed component through a static pointer and spawns templates for it, logging a
 * path that yields nothing.
 */
#include "resources/TemplateManager.h"

#include "core/LogDebug.h"
#include "engine/scene/Node.h"
#include "resources/ResourceManager.h"

namespace gb {

TemplateManager* TemplateManager::inst_ = nullptr;

TemplateManager::~TemplateManager() {
  // Clears the pointer only if it is still this one, so a newer instance stays published.
  if (inst_ == this) inst_ = nullptr;
}

void TemplateManager::OnAdded() {
  inst_ = this;
}

void TemplateManager::OnDestroy() {
  if (inst_ == this) inst_ = nullptr;
}

std::unique_ptr<engine::Node> TemplateManager::SpawnTemplate(std::string_view Path) const {
  auto node = ResourceManager::SpawnTemplateAt(std::string(Path));
  if (!node) LogDebug::LogError("TemplateManager", "no template at " + std::string(Path));
  return node;
}

}  // namespace gb
