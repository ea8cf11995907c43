#pragma once
// What the sliding-tile rules show and play, on the screen: the board and its tiles, the time
// and move labels, the start button, sounds, effects, the size and success panels, the guide
// overlay, and the box's panels and host calls.
#include "engine/scene/Node.h"
#include "engine/scene/NodeHandle.h"
#include "games/sliding/rules/KlotskiView.h"
#include "games/sliding/screen/KlotskiGuideOverlay.h"
#include "games/sliding/screen/KlotskiTiles.h"

namespace gb {
class GameServices;
class KlotskiManager;
}  // namespace gb

namespace gb::klotski {

class KlotskiScreenView final : public KlotskiView {
 public:
  // `screen` is the root of the "Klotski" template; panels and effects open in its "PopLayer".
  KlotskiScreenView(engine::Node& screen, GameServices& shell);
  // The panels act on the rules, which are made after their view.
  void Attach(KlotskiManager& manager) { manager_ = &manager; }

  void BoardCreated(const KlotskiBoard& board) override;
  void TileSlid(int point, KlotskiCell to) override { tiles_.Slide(point, to); }
  void TimeChanged(const std::string& text) override;
  void MovesChanged(int moves) override;
  void StartButtonShown(bool shown) override;

  void PlayNote(std::string_view name) override;
  void PlayButtonSound() override;
  void StopSound(std::string_view name) override;

  void ShowStartEffect() override;
  void ShowSuccessEffect() override;
  void HideSuccessEffect() override;

  void ShowSelectPanel(int currentSize) override;
  void CloseSelectPanel() override;
  void ShowSuccessPanel(const KlotskiSuccess& result) override;
  void CloseSuccessPanel() override;
  void ShowGuide(int step) override { guide_.Show(step); }
  void HideGuide() override { guide_.Hide(); }

  void ShowBackHome() override;
  void ShowRank() override;
  void ShowSettings() override;
  void ShowInsert() override;
  void PostScore(int score) override;
  void LoadHome() override;

  // The texts that follow the language: the move caption (the rest are TransTxt).
  void RefreshTexts();

  // A panel of the game or of the box lies over the board.
  bool BoardCovered() const;
  bool SelectPanelOpen() const { return select_.Get() != nullptr; }
  bool SuccessPanelOpen() const { return success_.Get() != nullptr; }
  bool StartButtonVisible() const;
  KlotskiTiles& Tiles() { return tiles_; }
  engine::Node& PopLayer() { return popLayer_; }

 private:
  engine::Node* ShowEffect(std::string_view name, double seconds);

  engine::Node& screen_;
  engine::Node& popLayer_;
  GameServices& shell_;
  KlotskiManager* manager_ = nullptr;
  KlotskiTiles tiles_;
  KlotskiGuideOverlay guide_;
  engine::NodeHandle select_;
  engine::NodeHandle success_;
  engine::NodeHandle successEffect_;
};

}  // namespace gb::klotski
