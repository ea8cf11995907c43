#include "engine/scene/Scene.h"

#include "engine/scene/DestroyQueue.h"

namespace engine {

Scene::Scene() : root_(std::make_unique<Node>("Scene")) {}

Scene::~Scene() {
  // Freed through the queue so that a scene dropped mid-frame never frees nodes under a callback.
  if (root_) DestroyLater(std::move(root_));
}

}  // namespace engine
