/*
 * Runs the ad-removal offer from opening to closing. Show opens the window and passes it to Init,
 * which undoes the effects of an earlier closing and fills the texts once. The close button leads
 * to Finish directly or through a shrinking tween, while the purchase event goes there at once.
 * The buy button just asks the SDK and leaves the window open until that event arrives.
 */
#include "platform/promotion/CloseAdsWindowCtrl.h"

#include <string>

#include "core/EventDefs.h"
#include "core/EventManager.h"
#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "platform/bridge/SDKManager.h"
#include "platform/promotion/AdsTipItemCtrl.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

constexpr float kLineSpacing = 64;

void SetKeyText(engine::Label* label, std::string_view key) {
  if (label == nullptr) return;
  label->SetLanguage(StringDefs::CurrentLanguage());
  label->SetText(StringDefs::GetString(key));
}

}  // namespace

const ComponentPathTable* CloseAdsWindowCtrl::ComponentPaths() const {
  static const auto table = ComponentPathTable::Of<CloseAdsWindowCtrl>({
      {&CloseAdsWindowCtrl::content, "Content"},
      {&CloseAdsWindowCtrl::RemoveAnchor, "Content/RemoveList"},
      {&CloseAdsWindowCtrl::FreeAnchor, "Content/FreeList"},
      {&CloseAdsWindowCtrl::TransTarget, "TransTarget"},
      {&CloseAdsWindowCtrl::closeNode, "Content/CloseBtn"},
      {&CloseAdsWindowCtrl::TitleText, "Content/TitleText"},
      {&CloseAdsWindowCtrl::PriceText, "Content/Price/PriceText"},
      {&CloseAdsWindowCtrl::ContinueText, "Content/CloseBtn/Label"},
      {&CloseAdsWindowCtrl::BuyText, "Content/Buy/Label"},
      {&CloseAdsWindowCtrl::BuyButton, "Content/Buy"},
      {&CloseAdsWindowCtrl::CloseButton, "Content/CloseBtn"},
  });
  return &table;
}

CloseAdsWindowCtrl* CloseAdsWindowCtrl::Show(bool isExistAnim, std::function<void()> closeAction) {
  auto* window = UIManager::Inst().OpenWindow<CloseAdsWindowCtrl>(kPath);
  if (window != nullptr) window->Init(isExistAnim, std::move(closeAction));
  return window;
}

// The purchase event is subscribed here and dropped in Disable, which has to name the same event,
// object and method for the two to match.
void CloseAdsWindowCtrl::Enable() {
  SDKManager::Inst().BuryPoint("NoAds-Show");
  if (BuyButton != nullptr) BuyButton->onClick = [this] { OnBuyClick(); };
  if (CloseButton != nullptr) CloseButton->onClick = [this] { OnCloseClick(); };
  EventManager::Inst().AddEvent(EventDefs::EventBuySuccess, this,
                                &CloseAdsWindowCtrl::OnBuySuccess);
}

void CloseAdsWindowCtrl::Disable() {
  EventManager::Inst().RemoveEvent(EventDefs::EventBuySuccess, this,
                                   &CloseAdsWindowCtrl::OnBuySuccess);
}

void CloseAdsWindowCtrl::Init(bool existAnim, std::function<void()> action) {
  isExistAnim = existAnim;
  closeAction = std::move(action);
  closing_ = false;
  // The closing animation hides the close button, moves the content and scales it to 0. A cached
  // window would reopen in that state without these resets.
  if (closeNode != nullptr) closeNode->SetActive(true);
  if (content != nullptr) {
    content->SetPosition({0, 0});
    content->SetScale(1.0f);
  }
  // A cached window keeps its texts and lines from the first opening.
  if (!filled_) {
    filled_ = true;
    FillTexts();
  }
}

void CloseAdsWindowCtrl::FillTexts() {
  SetKeyText(TitleText, StringKey::RemoveAdsTitle);
  SetKeyText(PriceText, StringKey::AdsPriceDesc);
  SetKeyText(ContinueText, StringKey::ContinueGame);
  SetKeyText(BuyText, StringKey::Buy);
  FillList(StringKey::RemoveAdsContent, true, RemoveAnchor);
  FillList(StringKey::FreeAdsContent, false, FreeAnchor);
}

// Splits one localised string at '@' and opens an item for each piece that is not empty. "A@@B"
// gives A at y = 0 and B at y = -64, with no gap for the empty piece. An empty string opens no
// items.
void CloseAdsWindowCtrl::FillList(std::string_view key, bool isRemove, engine::Node* anchor) {
  if (anchor == nullptr) return;
  const std::string text = StringDefs::GetString(key);
  std::size_t start = 0;
  int row = 0;
  // The bound includes text.size() because a trailing '@' puts start exactly there; substr accepts
  // that position and returns an empty piece, which is skipped.
  while (start <= text.size()) {
    const std::size_t at = text.find('@', start);
    const std::string piece =
        text.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!piece.empty()) {
      auto* item = UIManager::Inst().OpenItem<AdsTipItemCtrl>(AdsTipItemCtrl::kPath, anchor);
      if (item != nullptr) {
        // The row advances only when an item was really opened, so a failed one leaves no hole in
        // the column.
        item->GetNode().SetPosition({0, -kLineSpacing * static_cast<float>(row++)});
        item->Init({isRemove, piece});
        ++lines_;
      }
    }
    if (at == std::string::npos) break;
    start = at + 1;
  }
}

void CloseAdsWindowCtrl::OnBuyClick() {
  SoundManager::Inst().PlayButton();
  SDKManager::Inst().BuryPoint("NoAds-Click");
  SDKManager::Inst().Buy();
}

void CloseAdsWindowCtrl::OnCloseClick() {
  // Further clicks during the half-second tween are ignored; otherwise each would start another
  // tween and lead to another Finish.
  if (closing_) return;
  SoundManager::Inst().PlayButton();
  if (!isExistAnim || content == nullptr) {
    Finish();
    return;
  }
  closing_ = true;
  if (closeNode != nullptr) closeNode->SetActive(false);
  engine::Vec2 target{0, 0};
  if (TransTarget != nullptr && content->Parent() != nullptr) {
    // A node's position is relative to its parent, so the target's origin is converted to design
    // coordinates and then into the space of the content's parent. Without a target or parent the
    // content shrinks towards {0, 0}.
    target = content->Parent()->DesignToLocal(TransTarget->LocalToDesign({0, 0}));
  }
  engine::Node& shrinking = *content;
  // Scaling and moving run side by side for 0.5 seconds, and the sequence calls Finish after both.
  engine::RunTween(shrinking, engine::tw::Sequence(
                                  {engine::tw::Parallel({engine::ScaleTo(shrinking, 0.0f, 0.5),
                                                         engine::MoveTo(shrinking, target, 0.5)}),
                                   engine::tw::Call([this] { Finish(); })}));
}

void CloseAdsWindowCtrl::OnBuySuccess() {
  Finish();
}

void CloseAdsWindowCtrl::Finish() {
  closing_ = false;
  // The callback is copied before Close and run from the copy, so nothing here reads a member once
  // the window has closed. This also lets the callback open the offer again with a new
  // closeAction.
  auto action = closeAction;
  Close();
  if (action) action();
}

}  // namespace gb
