#pragma once
// The block puzzle's page around the board: score, best, coins, the level with its bar and gift
// box, the three prop buttons with their uses left, and the buttons for settings, ranking, home,
// shop and ad removal. The score label is the score of record; the level follows from it.
#include <memory>

#include "core/BusListeners.h"
#include "engine/scene/Button.h"
#include "engine/scene/ComponentHandle.h"
#include "engine/scene/Label.h"
#include "games/block/rules/PropCounts.h"
#include "games/block/screen/BusPayloads.h"
#include "ui/manager/UIPage.h"

namespace gb {

class PromptItemCtrl;
namespace block {
class LevelAward;
class LevelBarFill;
}  // namespace block

class GamePageCtrl : public UIPage {
 public:
  GamePageCtrl();
  ~GamePageCtrl() override;

  using UIBase::Enable;
  static GamePageCtrl* Show();

  void Enable() override;
  void Disable() override;
  const ComponentPathTable* ComponentPaths() const override;

  void OnClickPause();
  void OnClickUpdate();
  void OnClickRemove();
  void OnClickAdd();
  void OnClickRank();
  void OnClickHome();
  void OnClickCloseAds();
  void OnShowShop();

  void OnEventUpdateScore(const Vector3& pos, int score);
  void OnEventRestartGame();
  void OnEventPropTimes(PropType type, GetRewardType rewardType);
  void OnEventGameOver();
  void OnEventGoldCoin();
  void OnEventBuySuccess();
  void UpdateTxt();

  void UpdateLevel();
  void SetPropTimes();
  void GetData();
  void ShowLevelAward(int curLevel, double nextLevelScore);

  // The score shown, parsed back from its label.
  int ShownScore() const;
  const block::PropCounts& Counts() const { return counts; }
  int NowLevel = 0;
  bool isNewRecord = false;
  double CurScore = 0;

  static inline engine::ComponentHandle<PromptItemCtrl> promptCtrl;

  engine::Label* TxtScore = nullptr;
  engine::Label* TxtHighestScore = nullptr;
  engine::Label* TxtGoldCoin = nullptr;
  engine::Node* ImgGoldCoin = nullptr;
  engine::Button* CoinButton = nullptr;
  engine::Button* BtnUpdate = nullptr;
  engine::Node* ImgUpdate = nullptr;
  engine::Label* TxtUpdate = nullptr;
  engine::Button* BtnRemove = nullptr;
  engine::Node* ImgRemove = nullptr;
  engine::Label* TxtRemove = nullptr;
  engine::Button* BtnAdd = nullptr;
  engine::Node* ImgAdd = nullptr;
  engine::Label* TxtAdd = nullptr;
  engine::Button* BtnPause = nullptr;
  engine::Button* BtnRank = nullptr;
  engine::Label* TxtRank = nullptr;
  engine::Button* BtnHome = nullptr;
  engine::Button* BtnCloseAds = nullptr;
  engine::Label* TxtCurLevel = nullptr;
  engine::Label* TxtNextLevel = nullptr;
  engine::Node* RectMask = nullptr;
  engine::Node* GoRecord1 = nullptr;
  engine::Node* GoRecord2 = nullptr;
  engine::Node* TransLiBao = nullptr;
  engine::Node* TransLiBaoOpen = nullptr;
  engine::Node* GoLiBaoEffect = nullptr;
  engine::Node* TransLevelTip2 = nullptr;
  engine::Node* TransReward = nullptr;
  engine::Node* TransImgReward = nullptr;
  engine::Node* GoImgLevel1 = nullptr;
  engine::Node* GoImgLevel2 = nullptr;
  engine::Node* GoImgNext1 = nullptr;
  engine::Node* GoImgNext2 = nullptr;
  engine::Label* TxtReward = nullptr;

 private:
  void PreparePage();
  void HookButtons();
  void UnhookButtons();
  void RefreshBestText();
  void SetLevelTexts(int level, double target);
  bool TutorialOver() const;
  bool PropsUsable() const;
  void OpenPropWindow(PropType type);
  void PlayRecordBadge();

  block::PropCounts counts;
  BusListeners listeners_;
  bool listening_ = false;  // the listener set is filled
  std::unique_ptr<block::LevelAward> award_;
};
GB_REGISTER_CLASS(GamePageCtrl, ::gb::UIAttribute("Tetris", "UI/GamePage"));

}  // namespace gb
