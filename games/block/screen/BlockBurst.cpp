/*
 * Plays the burst of a cleared block in two stages. PlayBurst requests the colour's template and
 * returns; when the template arrives, its callback hangs it under the block and Animate starts the
 * tweens. The block may be gone by then, so the callback checks it first.
 */
#include "games/block/screen/BlockBurst.h"

#include <cmath>
#include <string>

#include "core/ModuleDefs.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "resources/ResourceManager.h"

namespace gb::block {
namespace {

constexpr double kBurstSeconds = 0.45;
constexpr float kSparkDistance = 0.9f;  // world units: a little beyond the block's own cell

// Each spark flies the way its own rotation in the template points: 0 degrees ends at (0.9, 0), 90
// degrees at about (0, 0.9). That is the end position itself, not a distance added to where the
// spark starts.
void Animate(engine::Node& burst) {
  for (const auto& child : burst.Children()) {
    engine::Node& spark = *child;
    const float rad = spark.Rotation() * 3.14159265f / 180.0f;
    const engine::Vec2 to{std::cos(rad) * kSparkDistance, std::sin(rad) * kSparkDistance};
    engine::RunTween(spark, engine::tw::Parallel({
                                engine::MoveTo(spark, to, kBurstSeconds, engine::Ease::OutCubic),
                                engine::ScaleTo(spark, 0.2f, kBurstSeconds, engine::Ease::InQuad),
                                engine::FadeTo(spark, 0.0f, kBurstSeconds, engine::Ease::InQuad),
                            }));
  }
  // The whole burst swells and settles in 0.12 + 0.2 = 0.32 seconds, before the sparks finish at
  // 0.45.
  engine::RunTween(burst, engine::tw::Sequence({engine::ScaleTo(burst, 1.3f, 0.12),
                                                engine::ScaleTo(burst, 1.0f, 0.2)}));
}

}  // namespace

void PlayBurst(engine::Node& block, std::string_view blockId) {
  ResourceManager::AsyncLoadTemplate(ModuleDefs::Tetris, "Block/" + std::string(blockId),
                                     [handle = block.Handle()](ResourceManager::NodePtr burst) {
                                       engine::Node* owner = handle.Get();
                                       if (owner == nullptr || owner->IsDestroyed() || !burst)
                                         return;
                                       burst->SetName("Effect");
                                       // The move hands the burst to the block, so from here on it
                                       // is reached through the returned pointer.
                                       engine::Node* added = owner->AddChild(std::move(burst));
                                       if (added != nullptr) Animate(*added);
                                     });
}

}  // namespace gb::block
