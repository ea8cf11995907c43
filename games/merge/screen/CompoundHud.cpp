/*
 * Looks up the labels and icons around the board once, then writes values into them on request.
 * The pointers are borrowed from the screen, which must outlive this object. A piece the template
 * lacks stays null and its setter skips it.
 */
#include "games/merge/screen/CompoundHud.h"

#include <string>

#include "engine/scene/Label.h"
#include "games/merge/screen/ScreenParts.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"

namespace gb {

CompoundHud::CompoundHud(engine::Node& screen)
    : score_(LabelAt(screen, "ScoreCard/ScoreText")),
      best_(LabelAt(screen, "BestCard/BestText")),
      coins_(LabelAt(screen, "Top/CoinChip/CoinText")),
      undoCounter_(screen.Find("Bottom/BtnUndo/UndoCount")),
      undoCount_(LabelAt(screen, "Bottom/BtnUndo/UndoCount/Text")),
      undoIcon_(screen.Find("Bottom/BtnUndo/Icon")) {}

void CompoundHud::SetScore(int score) {
  if (score_ != nullptr) score_->SetText(std::to_string(score));
}

void CompoundHud::SetBest(int best) {
  if (best_ == nullptr) return;
  best_->SetText(StringDefs::GetString(StringKey::BEST) + std::to_string(best));
  // The text begins with a localised word, so the label's language is set with it; after a
  // language change this must be called again.
  best_->SetLanguage(StringDefs::CurrentLanguage());
}

void CompoundHud::SetCoins(int coins) {
  if (coins_ != nullptr) coins_->SetText(std::to_string(coins));
}

void CompoundHud::SetUndoCount(int count) {
  const bool left = count > 0;
  if (undoCounter_ != nullptr) undoCounter_->SetActive(left);
  // At 0 the old text is left as it is, since its counter is hidden.
  if (undoCount_ != nullptr && left) undoCount_->SetText("x" + std::to_string(count));
  if (undoIcon_ != nullptr) undoIcon_->SetGrey(!left);
}

}  // namespace gb
