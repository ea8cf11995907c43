/*
 * Runs a timed advert panel from opening to a single answer. Show puts the overlay on a new node,
 * OnOpen builds its parts and starts a one-second tick, and each tick lowers left_ and redraws the
 * number, the ring and the text line. ShowCount finds those parts by their path under the root, so
 * Build has to run first and the names in both must agree. The close button and the last tick both
 * end in ClosePanel, which picks one of the two callbacks, destroys the node and then calls it.
 */
#include "shell/host/AdvertOverlay.h"

#include <algorithm>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TouchBlocker.h"
#include "engine/text/FontChoice.h"
#include "engine/time/Scheduler.h"
#include "shell/ShellLook.h"
#include "shell/host/HostTexts.h"

namespace gb {
namespace {

// Room for the badge's word at its bold 28 size: CJK and Thai glyphs are wider than Latin ones.
float BadgeWidth(const std::string& word) {
  float width = 24;
  // Code points from 0x2E80 up count as wide, which covers the CJK blocks; Thai lies below that
  // and gets the 18 of a Latin letter. "Werbung" gives 24 + 7 * 18 = 150, while "AD" gives 60 and
  // is raised to the minimum of 96.
  for (char32_t cp : engine::DecodeUtf8(word)) width += cp >= 0x2E80 ? 30.0f : 18.0f;
  return std::clamp(width, 96.0f, 300.0f);
}

}  // namespace

using hosttext::Line;

// Both counters start at one or more: seconds_ divides in ShowCount, and a left_ of 0 would make
// Finished() true before the first tick. A request for 0 seconds therefore runs as 1.
AdvertOverlay::AdvertOverlay(AdvertKind kind, int seconds, std::function<void()> onWatched,
                             std::function<void()> onClosedEarly)
    : kind_(kind),
      seconds_(std::max(seconds, 1)),
      left_(std::max(seconds, 1)),
      onWatched_(std::move(onWatched)),
      onClosedEarly_(std::move(onClosedEarly)) {}

AdvertOverlay* AdvertOverlay::Show(engine::Node& layer, AdvertKind kind, int seconds,
                                   std::function<void()> onWatched,
                                   std::function<void()> onClosedEarly) {
  engine::Node* node = layer.CreateChild("HostAdvert");
  node->SetSize({750, 1334});
  node->SetDrawingOrder(5000);
  return &node->Add<AdvertOverlay>(kind, seconds, std::move(onWatched), std::move(onClosedEarly));
}

void AdvertOverlay::OnOpen() {
  Build();
  ShowCount();
  // With seconds_ at 3 the ticks take left_ through 2 and 1 to 0, and the third one closes the
  // panel.
  engine::MainScheduler().Every(
      1.0, this, [this] { Tick(); }, seconds_);
}

void AdvertOverlay::Build() {
  engine::Node& root = GetNode();
  engine::Node& mask = look::AddRect(root, "Mask", {0, 0}, {750, 1334}, {12, 14, 24, 235}, 0);
  mask.Add<engine::TouchBlocker>();
  engine::Node& content = *root.CreateChild("Content");
  content.SetSize({750, 1334});

  engine::Node& card =
      look::AddRaised(content, "Card", {0, 20}, {640, 900}, {91, 99, 217, 255}, 48);
  look::AddRect(card, "Inner", {0, 60}, {580, 620}, {140, 150, 255, 255}, 36);
  engine::Node& friendNode = look::AddSprite(card, "Friend", {0, 90}, {380, 380}, "AdvertFriend");
  // The two moves cancel out, so the figure comes back to its starting height after each 0.9
  // second round and does not drift.
  engine::RunTween(
      friendNode,
      engine::tw::Repeat(
          engine::tw::Sequence({engine::MoveBy(friendNode, {0, 28}, 0.45, engine::Ease::OutQuad),
                                engine::MoveBy(friendNode, {0, -28}, 0.45, engine::Ease::InQuad)}),
          -1));
  for (int i = 0; i < 3; ++i) {
    const engine::Vec2 at[3] = {{-220, 290}, {230, 200}, {-190, -120}};
    engine::Node& spark =
        look::AddSprite(card, "Sparkle" + std::to_string(i), at[i], {56, 56}, "AdvertSparkle");
    // The turn times differ, 2, 3 and 4 seconds, so the sparkles do not spin in step.
    engine::RunTween(spark, engine::tw::Repeat(engine::RotateTo(spark, -360, 2.0 + i), -1));
  }
  // The badge grows with its word ("AD", "Werbung", "Διαφήμιση") and keeps its left edge.
  const std::string badgeWord = hosttext::Get(Line::AdvertBadge);
  const float badgeWidth = BadgeWidth(badgeWord);
  // The position is the badge's centre, so half the width is added to the fixed left edge at -298:
  // a width of 150 puts the centre at -223.
  engine::Node& badge = look::AddRect(card, "Badge", {-298 + badgeWidth / 2, 400}, {badgeWidth, 52},
                                      look::kPrimary, 16);
  auto& badgeText =
      look::AddLabel(badge, "Text", {0, 0}, {badgeWidth - 12, 48}, 28, look::kPrimaryInk, true);
  look::SetPlainText(badgeText, badgeWord);
  auto& standIn = look::AddLabel(card, "StandIn", {0, -300}, {560, 100}, 32, look::kWhite, true);
  look::SetPlainText(standIn, hosttext::Get(Line::AdvertStandIn));
  look::AddLabel(card, "Count", {0, -380}, {560, 60}, 30, {255, 227, 138, 255}, true);

  engine::Node& ringTrack =
      look::AddRect(content, "RingBack", {290, 560}, {110, 110}, {0, 0, 0, 90}, 55);
  engine::Node& ring = look::AddSprite(ringTrack, "Ring", {0, 0}, {104, 104}, "UI/ring");
  ring.Get<engine::Sprite>()->SetFill({engine::FillMethod::Radial360, 1.0f, 2, true});
  look::AddLabel(ringTrack, "Seconds", {0, 0}, {90, 70}, 44, look::kWhite, true);

  engine::Node& close = look::AddRaised(content, "Close", {-290, 560}, {96, 96}, look::kDanger, 48);
  look::AddSprite(close, "Icon", {0, 0}, {56, 56}, "UI/close");
  look::MakeButton(close, [this] { ClosePanel(); });
}

void AdvertOverlay::Tick() {
  left_ = std::max(left_ - 1, 0);
  ShowCount();
  // A real host takes its advert down when it has run; the player never has to find the X.
  if (Finished()) ClosePanel();
}

void AdvertOverlay::ShowCount() {
  engine::Node& root = GetNode();
  if (engine::Node* n = root.Find("Content/RingBack/Seconds")) {
    n->Get<engine::Label>()->SetText(left_ > 0 ? std::to_string(left_) : "0");
  }
  if (engine::Node* n = root.Find("Content/RingBack/Ring")) {
    // The ring shows the share of time left, for example 3 of 5 seconds as 0.6. The cast keeps
    // this from being an integer division, which would give 0 after the first tick.
    n->Get<engine::Sprite>()->SetFillAmount(static_cast<float>(left_) /
                                            static_cast<float>(seconds_));
  }
  if (engine::Node* n = root.Find("Content/Card/Count")) {
    const bool rewarded = kind_ == AdvertKind::Rewarded;
    std::string text =
        left_ > 0 ? hosttext::WithSeconds(rewarded ? Line::RewardIn : Line::AdvertEndsIn, left_)
                  : (rewarded ? hosttext::Get(Line::RewardEarned) : std::string());
    look::SetPlainText(*n->Get<engine::Label>(), std::move(text));
  }
}

void AdvertOverlay::ClosePanel() {
  // The first call decides the answer; a later one, from a second press for instance, does
  // nothing.
  if (answered_) return;
  answered_ = true;
  // Only a rewarded advert has something to lose by closing early.
  const bool watched = Finished() || kind_ != AdvertKind::Rewarded;
  // The chosen callback moves into a local before the node is destroyed, because this component
  // belongs to that node. After Destroy only the local is used, so the callback may open another
  // panel or advert.
  auto answer = watched ? std::move(onWatched_) : std::move(onClosedEarly_);
  GetNode().Destroy();
  if (answer) answer();
}

}  // namespace gb
