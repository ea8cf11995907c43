/*
 * Writes the game's values and markers into nodes of the screen template. The constructor looks up
 * the fixed nodes once and keeps plain pointers to them, so those nodes must outlive this object.
 * The setters check their pointer first, so a template that lacks a piece loses just that display.
 * The best score is also remembered as a number, because its label mixes a localised word with the
 * value and is rebuilt on a language change.
 */
#include "games/number/screen/NumberHud.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/NodeTweens.h"
#include "engine/time/Action.h"
#include "games/number/screen/NumberLayout.h"
#include "games/number/screen/NumberTexts.h"
#include "games/number/screen/ScreenLookup.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {

NumberHud::NumberHud(engine::Node& screen)
    : screen_(screen),
      score_(NumberLabel(screen, "ScoreRow/ScoreText")),
      best_(NumberLabel(screen, "ScoreRow/BestText")),
      purse_(NumberLabel(screen, "Top/CoinChip/CoinText")),
      gift_(NumberLabel(screen, "ScoreRow/BtnGift/GiftText")),
      giftIcon_(screen.Find("ScoreRow/BtnGift/Icon")),
      purseIcon_(screen.Find("Top/CoinChip/Coin")),
      scoreNode_(screen.Find("ScoreRow/ScoreText")),
      hammerTip_(screen.Find("HammerTip")),
      highlight_(screen.Find("Highlight")) {
  RefreshTexts();
}

void NumberHud::SetScore(int score) {
  if (score_ != nullptr) score_->SetText(std::to_string(score));
}

void NumberHud::SetBest(int best) {
  // Stored even when the label is missing, so that RefreshTexts has the latest value to write
  // again.
  bestValue_ = best;
  if (best_ == nullptr) return;
  best_->SetText(StringDefs::GetString(StringKey::BEST) + std::to_string(best));
  best_->SetLanguage(StringDefs::CurrentLanguage());
}

void NumberHud::SetPurse(int coins) {
  if (purse_ != nullptr) purse_->SetText(std::to_string(coins));
}

void NumberHud::SetGift(int count) {
  if (gift_ != nullptr) gift_->SetText(std::to_string(count) + "/10");
}

void NumberHud::PulseGift() {
  if (giftIcon_ == nullptr) return;
  engine::Node& icon = *giftIcon_;
  // Each pulse starts from full size. The sequence then shrinks to 0.8, swells to 1.2 and settles
  // at 1.0, taking 0.2 + 0.4 + 0.2 = 0.8 seconds.
  icon.SetScale(1.0f);
  engine::RunTween(icon, engine::tw::Sequence({engine::ScaleTo(icon, 0.8f, 0.2),
                                               engine::ScaleTo(icon, 1.2f, 0.4),
                                               engine::ScaleTo(icon, 1.0f, 0.2)}));
}

void NumberHud::SetPropCounts(int freshCount, int hammerCount) {
  const std::pair<const char*, int> props[] = {{"Bottom/BtnFresh", freshCount},
                                               {"Bottom/BtnHammer", hammerCount}};
  for (const auto& [path, count] : props) {
    engine::Node* button = screen_.Find(path);
    if (button == nullptr) continue;
    button->SetGrey(count <= 0);
    if (engine::Node* badge = button->Find("Count")) {
      badge->SetActive(count > 0);
      if (auto* text = NumberLabel(*badge, "Text")) text->SetText("x" + std::to_string(count));
    }
  }
}

void NumberHud::SetHammerTip(bool shown) {
  if (hammerTip_ != nullptr) hammerTip_->SetActive(shown);
}

void NumberHud::Highlight(int col) {
  if (highlight_ == nullptr) return;
  highlight_->SetActive(col >= 0);
  // Only x comes from the layout, and x does not depend on the row, so row 0 serves for the whole
  // column. The height stays as the template has it.
  if (col >= 0)
    highlight_->SetPosition({NumberLayout::CellCentre(0, col).x, highlight_->Position().y});
}

void NumberHud::RefreshTexts() {
  if (auto* tip = NumberLabel(screen_, "HammerTip/Text")) {
    tip->SetText(NumberText(StringKey::HammerTips));
    tip->SetLanguage(StringDefs::CurrentLanguage());
  }
  // From the constructor this writes the starting value 0, which stands until the first SetBest
  // call.
  SetBest(bestValue_);
}

}  // namespace gb
