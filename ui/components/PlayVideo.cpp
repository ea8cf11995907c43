/*
 * Passes the player's current frame on to the sprite beside it at each update.
 */
#include "ui/components/PlayVideo.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "ui/components/VideoPlayer.h"

namespace gb {

void PlayVideo::Update(double) {
  engine::Node& node = GetNode();
  const auto* player = node.Get<VideoPlayer>();
  auto* image = node.Get<engine::Sprite>();
  if (player == nullptr || image == nullptr) return;
  const auto frame = player->CurrentFrame();
  // The texture is set only when the frame name changes, since a frame usually stays up for
  // several updates.
  if (!frame || image->Texture() == *frame) return;
  image->SetTexture(std::string(*frame));
}

}  // namespace gb
