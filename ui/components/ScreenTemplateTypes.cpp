// Template builders of the mask, fitting and screen components (see ComponentTemplateTypes.h).
#include <nlohmann/json.hpp>

#include <string>

#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TemplateBuiltins.h"
#include "engine/scene/TemplateFields.h"
#include "ui/components/ComponentTemplateTypes.h"
#include "ui/components/FitCamera.h"
#include "ui/components/MaskClose.h"
#include "ui/components/PlayVideo.h"
#include "ui/components/ShowFPS.h"
#include "ui/components/TemplateLinks.h"
#include "ui/components/UIDepth.h"
#include "ui/components/UIMask.h"
#include "ui/components/UIScaler.h"
#include "ui/components/VideoPlayer.h"

namespace gb {
namespace {

// A field missing from the entry leaves the present setting alone. The builders below treat their
// optional fields the same way, so component defaults stand unless the template overrides them.
void ReadPassThrough(engine::TemplateFields& f, engine::TouchHandler& handler) {
  if (auto pass = f.Bool("passThrough")) handler.SetPassThrough(*pass);
}

void BuildUIMask(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "UIMask");
  // Reuses a mask already on the node, so a second entry adjusts that one instead of stacking
  // another.
  auto& mask = node.GetOrAdd<UIMask>();
  if (auto c = f.Colour("color")) mask.SetColor(*c);
  if (auto r = f.Bool("canRefresh")) mask.canRefresh = *r;
  ReadPassThrough(f, mask);
  if (auto path = f.String("target")) {
    LinkWhenBuilt(node, "UIMask", *path, [&mask](engine::Node& self, engine::Node& target) {
      // This runs after the builder has returned, when the mask may have been removed although its
      // node lives on. The node is asked by address whether it still has the component before the
      // captured reference is used.
      if (self.HasComponent(&mask)) mask.SetTarget(&target);
    });
  }
}

void BuildMaskClose(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "MaskClose");
  ReadPassThrough(f, node.GetOrAdd<MaskClose>());
}

void BuildUIScaler(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "UIScaler");
  auto& scaler = node.GetOrAdd<UIScaler>();
  if (auto m = f.Number("matchWidthOrHeight")) scaler.matchWidthOrHeight = *m;
  if (auto r = f.Pair("referenceResolution")) scaler.referenceResolution = *r;
}

void BuildFitCamera(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "FitCamera");
  auto& fit = node.GetOrAdd<FitCamera>();
  // The two links are independent. One that is left out or not found leaves its handle as it was,
  // and if that is unset FitCamera searches the tree itself.
  if (auto path = f.String("scaler")) {
    LinkWhenBuilt(node, "FitCamera", *path, [&fit](engine::Node& self, engine::Node& linked) {
      // Kept as a handle, so FitCamera can notice later that the linked node has gone.
      if (self.HasComponent(&fit)) fit.Scaler = linked.Handle();
    });
  }
  if (auto path = f.String("camera")) {
    LinkWhenBuilt(node, "FitCamera", *path, [&fit](engine::Node& self, engine::Node& linked) {
      if (self.HasComponent(&fit)) fit.Camera = linked.Handle();
    });
  }
}

void BuildShowFPS(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "ShowFPS");
  auto& fps = node.GetOrAdd<ShowFPS>();
  if (auto i = f.Number("updateInterval")) fps.UpdateInterval = *i;
}

void BuildPlayVideo(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "PlayVideo");
  // PlayVideo does nothing without a Sprite and a VideoPlayer on its own node, so one entry makes
  // sure of all three.
  node.GetOrAdd<engine::Sprite>();
  auto& player = node.GetOrAdd<VideoPlayer>();
  node.GetOrAdd<PlayVideo>();
  auto prefix = f.String("frames");
  auto count = f.Integer("frameCount");
  // A prefix with a count of 6 sets the frames. A prefix with no count, or a count of 0, is
  // reported against "frameCount", and a count alone against "frames". With neither, the player
  // keeps the frames it has and nothing is reported.
  if (prefix && count && *count > 0) {
    player.SetFrames(VideoPlayer::NumberedFrames(engine::SpriteStorePath(*prefix), *count));
  } else if (prefix || count) {
    f.Error(prefix ? "frameCount" : "frames",
            "\"frames\" and a positive \"frameCount\" go together");
  }
  if (auto rate = f.Number("frameRate")) player.frameRate = *rate;
  if (auto loop = f.Bool("loop")) player.isLooping = *loop;
  if (auto awake = f.Bool("playOnAwake")) player.playOnAwake = *awake;
  // The player joined the node before its fields were filled in, so it is started here, once
  // frames, rate and looping are in place. One that is already playing is not restarted, and an
  // inactive one is left alone.
  if (player.playOnAwake && player.IsActive() && !player.IsPlaying()) player.Play();
}

void BuildUIDepth(engine::Node& node, const nlohmann::json& entry) {
  engine::TemplateFields f(node, entry, "UIDepth");
  auto& depth = node.GetOrAdd<UIDepth>();
  // Without "order" the component is still added and keeps its current order.
  if (auto o = f.Integer("order")) depth.order = *o;
}

}  // namespace

// These names appear again in the builders, and the text given to LinkWhenBuilt ends up in error
// messages, so rename them together.
void RegisterScreenComponentTypes() {
  engine::RegisterComponentType("UIMask", BuildUIMask);
  engine::RegisterComponentType("MaskClose", BuildMaskClose);
  engine::RegisterComponentType("UIScaler", BuildUIScaler);
  engine::RegisterComponentType("FitCamera", BuildFitCamera);
  engine::RegisterComponentType("ShowFPS", BuildShowFPS);
  engine::RegisterComponentType("PlayVideo", BuildPlayVideo);
  engine::RegisterComponentType("UIDepth", BuildUIDepth);
}

}  // namespace gb
