/*
 * Turns button clicks and bus events into changes on the page, the board and the windows opened
 * from it. Score events add to the number in the score label, and level, target and bar are worked
 * out from that label again, so the label has to be written before UpdateLevel runs. The prop
 * counts are kept here and copied to the board each time they are shown. Enable prepares the look,
 * connects input, opens the board and then runs the same handler as a restart event, which loads a
 * saved game or begins a new one. Disable undoes the connections and settles a running award.
 */
#include "games/block/screen/GamePageCtrl.h"

#include "core/EventDefs.h"
#include "core/LogDebug.h"
#include "games/block/rules/BlockEventDefs.h"
#include "games/block/rules/BlockLevels.h"
#include "games/block/rules/GameOverFlow.h"
#include "games/block/rules/ShapeTray.h"
#include "games/block/screen/BlockServices.h"
#include "games/block/screen/BlockText.h"
#include "games/block/screen/BlockWindowData.h"
#include "games/block/screen/CookieBlockStore.h"
#include "games/block/screen/GameItemCtrl.h"
#include "games/block/screen/LevelAward.h"
#include "games/block/screen/LevelBarFill.h"
#include "games/block/screen/PromptItemCtrl.h"
#include "games/block/screen/PropWindowCtrl.h"
#include "games/block/screen/RescueWindowCtrl.h"
#include "games/block/screen/ScoreWindowCtrl.h"
#include "games/block/screen/UIDefs.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "persistence/Purse.h"
#include "resources/SoundManager.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/manager/UIEvents.h"

namespace gb {
namespace {

void SetActive(engine::Node* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

std::string Decimal(double value) {
  return std::to_string(static_cast<long long>(value));
}

}  // namespace

GamePageCtrl::GamePageCtrl() = default;

GamePageCtrl::~GamePageCtrl() = default;

GamePageCtrl* GamePageCtrl::Show() {
  return UIManager::Inst().OpenPage<GamePageCtrl>(UIDefs::GamePage);
}

const ComponentPathTable* GamePageCtrl::ComponentPaths() const {
  using P = GamePageCtrl;
  // Built on the first call and shared by every page object. It has to be static, since its
  // address is handed to the caller.
  static const auto table = ComponentPathTable::Of<P>({
      {&P::TxtScore, "Score/TxtScore"},
      {&P::TxtHighestScore, "Score/TxtHighestScore"},
      {&P::GoRecord1, "Score/GoRecord1"},
      {&P::GoRecord2, "Score/GoRecord2"},
      {&P::TxtGoldCoin, "Coin/TxtGoldCoin"},
      {&P::ImgGoldCoin, "Coin/ImgGoldCoin"},
      {&P::CoinButton, "Coin"},
      {&P::BtnUpdate, "Props/BtnUpdate"},
      {&P::ImgUpdate, "Props/BtnUpdate/ImgUpdate"},
      {&P::TxtUpdate, "Props/BtnUpdate/TxtUpdate"},
      {&P::BtnRemove, "Props/BtnRemove"},
      {&P::ImgRemove, "Props/BtnRemove/ImgRemove"},
      {&P::TxtRemove, "Props/BtnRemove/TxtRemove"},
      {&P::BtnAdd, "Props/BtnAdd"},
      {&P::ImgAdd, "Props/BtnAdd/ImgAdd"},
      {&P::TxtAdd, "Props/BtnAdd/TxtAdd"},
      {&P::BtnPause, "Top/BtnPause"},
      {&P::BtnRank, "Top/BtnRank"},
      {&P::TxtRank, "Top/BtnRank/TxtRank"},
      {&P::BtnHome, "Top/BtnHome"},
      {&P::BtnCloseAds, "Top/BtnCloseAds"},
      {&P::TxtCurLevel, "Level/TxtCurLevel"},
      {&P::TxtNextLevel, "Level/TxtNextLevel"},
      {&P::RectMask, "Level/Bar/RectMask"},
      {&P::GoLiBaoEffect, "Level/GoLiBaoEffect"},
      {&P::TransLiBao, "Level/TransLiBao"},
      {&P::TransLiBaoOpen, "Gift/TransLiBaoOpen"},
      {&P::TransLevelTip2, "Gift/TransLevelTip2"},
      {&P::TransReward, "Gift/TransReward"},
      {&P::TransImgReward, "Gift/TransImgReward"},
      {&P::GoImgLevel1, "Gift/GoImgLevel1"},
      {&P::GoImgLevel2, "Gift/GoImgLevel2"},
      {&P::GoImgNext1, "Gift/GoImgNext1"},
      {&P::GoImgNext2, "Gift/GoImgNext2"},
      {&P::TxtReward, "Gift/TxtReward"},
  });
  return &table;
}

// Safe order matters less for the look than for the last call: the award object, the listeners and
// the board item are all set up before the game is started.
void GamePageCtrl::Enable() {
  if (!award_) award_ = std::make_unique<block::LevelAward>(*this);
  PreparePage();
  HookButtons();
  // The set is filled on the first Enable only. Disable detaches it without emptying it, so a
  // later Enable just attaches the same handlers again.
  if (!listening_) {
    listening_ = true;
    listeners_.Add(std::string(BlockEventDefs::EventUpdateScore), this,
                   &GamePageCtrl::OnEventUpdateScore);
    listeners_.Add(std::string(EventDefs::EventRestartGame), this,
                   &GamePageCtrl::OnEventRestartGame);
    listeners_.Add(std::string(BlockEventDefs::EventPropTimes), this,
                   &GamePageCtrl::OnEventPropTimes);
    listeners_.Add(std::string(BlockEventDefs::EventGameOver), this,
                   &GamePageCtrl::OnEventGameOver);
    listeners_.Add(std::string(EventDefs::EventBuySuccess), this, &GamePageCtrl::OnEventBuySuccess);
    listeners_.Add(std::string(EventDefs::EventUpdateLanguage), this, &GamePageCtrl::UpdateTxt);
    listeners_.Add(std::string(EventDefs::EventUpdateCoin), this, &GamePageCtrl::OnEventGoldCoin);
  }
  listeners_.Attach();
  GameItemCtrl::Show();
  // The handle is static and so shared by all page objects; a new prompt is opened only when it
  // points to none.
  if (promptCtrl == nullptr) promptCtrl = PromptItemCtrl::Show(PromptItemCtrl::Anchor());
  // Called directly, not through the bus, and last: it needs award_ in place, and the board to be
  // there if level and prop counts are to reach it.
  OnEventRestartGame();
}

// Resetting the award stores coins not yet paid, so leaving the page in the middle of an animation
// does not lose them.
void GamePageCtrl::Disable() {
  UnhookButtons();
  listeners_.Detach();
  if (award_) award_->Reset();
  GameItemCtrl::Hide();
}

void GamePageCtrl::PreparePage() {
  SetActive(GoRecord1, false);
  SetActive(GoRecord2, false);
  SetActive(TransLiBaoOpen, false);
  SetActive(TransLevelTip2, false);
  SetActive(GoImgLevel2, false);
  SetActive(TransReward, false);
  SetActive(GoLiBaoEffect, false);
  // Seeds the best score once, so that the label and the integer reads of this key find a number
  // on a first run.
  if (!block::StoreOf(GetNode()).HasKey(CookieDefs::CookieHighestScore)) {
    block::StoreOf(GetNode()).SetString(CookieDefs::CookieHighestScore, "0");
  }
  // The presence of the key decides, not its value: once it exists the button stays hidden.
  if (BtnCloseAds != nullptr)
    BtnCloseAds->GetNode().SetActive(!block::StoreOf(GetNode()).HasKey(CookieDefs::CookieBuy));
  RefreshBestText();
  OnEventGoldCoin();
  block::SetText(TxtRank, block::Text(StringKey::Rank));
  // Only a first text; the restart at the end of Enable replaces it through UpdateLevel.
  block::SetText(TxtCurLevel, StringDefs::LevelText(1));
}

// The lambdas hold this, so each button connected here must also be in the list of UnhookButtons,
// which Disable runs. Both name the same eight buttons.
void GamePageCtrl::HookButtons() {
  UIEvents::AddButtonClickEvent(BtnPause, [this] { OnClickPause(); });
  UIEvents::AddButtonClickEvent(BtnUpdate, [this] { OnClickUpdate(); });
  UIEvents::AddButtonClickEvent(BtnRemove, [this] { OnClickRemove(); });
  UIEvents::AddButtonClickEvent(BtnAdd, [this] { OnClickAdd(); });
  UIEvents::AddButtonClickEvent(BtnRank, [this] { OnClickRank(); });
  UIEvents::AddButtonClickEvent(BtnHome, [this] { OnClickHome(); });
  UIEvents::AddButtonClickEvent(BtnCloseAds, [this] { OnClickCloseAds(); });
  UIEvents::AddButtonClickEvent(CoinButton, [this] { OnShowShop(); });
}

void GamePageCtrl::UnhookButtons() {
  for (engine::Button* b :
       {BtnPause, BtnUpdate, BtnRemove, BtnAdd, BtnRank, BtnHome, BtnCloseAds, CoinButton}) {
    if (b != nullptr) UIEvents::RemoveButtonClickEvent(b);
  }
}

// Also false while no board item exists, so a true result tells the caller that GameCtrl can be
// dereferenced.
bool GamePageCtrl::TutorialOver() const {
  return GameItemCtrl::GameCtrl != nullptr && GameItemCtrl::GameCtrl->IsEndNewGuide();
}

// The order of the conditions counts: game may be null and is only followed once TutorialOver has
// ruled that out, and the board is only asked for after HasBoard.
bool GamePageCtrl::PropsUsable() const {
  GameItemCtrl* game = GameItemCtrl::GameCtrl.Get();
  return TutorialOver() && game->HasBoard() && game->Board().Tray().CanTouchProp();
}

// An empty, non-numeric or too large text makes std::stoi throw and counts as 0, as does a missing
// label.
int GamePageCtrl::ShownScore() const {
  if (TxtScore == nullptr) return 0;
  try {
    return std::stoi(TxtScore->Text());
  } catch (...) {
    return 0;
  }
}

void GamePageCtrl::RefreshBestText() {
  block::SetText(TxtHighestScore,
                 block::Text(StringKey::BEST) +
                     block::StoreOf(GetNode()).GetString(CookieDefs::CookieHighestScore));
}

// Fills score, level and prop counts from the saved game if loading was asked for and a save was
// found; in every other case they start afresh.
void GamePageCtrl::GetData() {
  auto store = block::StoreOf(GetNode());
  std::optional<block::TetrisGameData> saved;
  if (GameDataManager::isLoadData()) saved = store.LoadGame();
  if (saved) {
    counts = block::PropCounts::FromSaved(*saved);
    CurScore = saved->CurScore;
    NowLevel = saved->CurLevel;
    LogDebug::Log("当前等级->" + std::to_string(NowLevel) + " 当前分数->" + Decimal(CurScore) +
                  " 当前刷新次数->" + std::to_string(counts.UpdateTimes) + " 当前加块次数->" +
                  std::to_string(counts.AddTimes) + "当前锤子次数->" +
                  std::to_string(counts.RemoveTimes));
  } else {
    CurScore = 0;
    counts = {};
    // No level has been announced yet, so the next UpdateLevel that arrives at level 1 sees a
    // change from 0 and announces it.
    NowLevel = 0;
  }
  // The request to load holds for one start only. Left set, the next restart would look for the
  // saved game again instead of beginning at zero.
  GameDataManager::SetLoad(false);
}

void GamePageCtrl::OnEventRestartGame() {
  // The last game's award ends (and is paid) before this game announces its level.
  if (award_) award_->Reset();
  GetData();
  isNewRecord = false;
  auto store = block::StoreOf(GetNode());
  block::GameOverFlow(store).NewGame();
  // UpdateLevel reads the label and not CurScore, so the loaded score must be put there first: a
  // saved 350 is written as "350" and parsed back as 350 for the level.
  block::SetText(TxtScore, Decimal(CurScore));
  UpdateLevel();
  SetPropTimes();
  for (engine::Node* img : {ImgUpdate, ImgRemove, ImgAdd}) {
    if (img != nullptr) img->SetGrey(false);
  }
}

// The score argument is an increment, not a total: a label at 120 and an event with 30 give 150.
void GamePageCtrl::OnEventUpdateScore(const Vector3& /*pos*/, int score) {
  const int now = ShownScore() + score;
  block::SetText(TxtScore, std::to_string(now));
  UpdateLevel();
  const int best = block::StoreOf(GetNode()).GetStringAsInt(CookieDefs::CookieHighestScore);
  // The best itself is stored when the game is settled; a player without one gets no badge.
  if (!isNewRecord && best != 0 && best < now) {
    isNewRecord = true;
    PlayRecordBadge();
    SoundManager::Inst().PlaySound("Tetris", "newrecord");
  }
}

void GamePageCtrl::PlayRecordBadge() {
  if (GoRecord1 == nullptr) return;
  // Switched off first, so that a badge still active from an earlier game in the same visit is
  // activated afresh.
  GoRecord1->SetActive(false);
  GoRecord1->SetActive(true);
}

void GamePageCtrl::SetLevelTexts(int level, double target) {
  block::SetText(TxtCurLevel, StringDefs::LevelText(level));
  block::SetText(TxtNextLevel, block::Text(StringKey::Target) + Decimal(target));
}

// Recomputes everything that follows from the score, so it can be called at any time, also when
// only the language has changed.
void GamePageCtrl::UpdateLevel() {
  const block::LevelInfo info = block::LevelForScore(ShownScore());
  if (RectMask != nullptr) {
    RectMask->GetOrAdd<block::LevelBarFill>().SetProgress(info.Progress);
  }
  // The effect at the gift box comes on for the last 4 percent of a level; LevelAward turns it off
  // when the box starts to fly.
  SetActive(GoLiBaoEffect, info.Progress >= 0.96);
  // During the tutorial the texts follow the score but NowLevel stays put. The change is therefore
  // noticed, and announced, by the first call after the tutorial ends.
  if (TutorialOver() && info.Level != NowLevel) {
    NowLevel = info.Level;
    SetLevelTexts(info.Level, info.Target);
    // Level 1 brings no award, so its event is sent here. For other levels LevelAward sends the
    // same event once its box animation is done.
    if (info.Level == 1) {
      EventManager::Inst().DispatchEvent(BlockEventDefs::EventUpdateLevel, 1, info.Target);
    } else {
      ShowLevelAward(info.Level, info.Target);
    }
  } else {
    SetLevelTexts(info.Level, info.Target);
  }
  if (GameItemCtrl::GameCtrl != nullptr && GameItemCtrl::GameCtrl->HasBoard()) {
    // The board gets the announced level, which can still be the old one while the tutorial runs.
    GameItemCtrl::GameCtrl->Board().UpdateLevel(NowLevel);
  }
}

void GamePageCtrl::ShowLevelAward(int curLevel, double nextLevelScore) {
  if (award_) award_->Play(curLevel, nextLevelScore);
}

void GamePageCtrl::OnEventPropTimes(PropType type, GetRewardType rewardType) {
  if (type != PropType::Update && type != PropType::Remove && type != PropType::Add) return;
  // The counts change first, since the grey state, the labels and the save below all work from the
  // new numbers.
  counts.OnEventPropTimes(type, rewardType);
  engine::Node* img = type == PropType::Update   ? ImgUpdate
                      : type == PropType::Remove ? ImgRemove
                                                 : ImgAdd;
  if (img != nullptr && counts.Count(type) == 0) img->SetGrey(true);
  if (type == PropType::Update)
    EventManager::Inst().DispatchEvent(BlockEventDefs::EventUpdateEffect);
  // Must come before the save: it copies the new counts to the board, and the board is what does
  // the saving.
  SetPropTimes();
  // Every use, paid or free, is kept at once, as a drop is.
  if (GameItemCtrl::GameCtrl != nullptr && GameItemCtrl::GameCtrl->HasBoard())
    GameItemCtrl::GameCtrl->Board().SaveData();
}

void GamePageCtrl::SetPropTimes() {
  auto show = [](engine::Label* label, int count) {
    if (label == nullptr) return;
    // A prop with no uses left shows no number at all; with three left the label reads "x3".
    label->GetNode().SetActive(count > 0);
    block::SetText(label, "x" + std::to_string(count));
  };
  show(TxtUpdate, counts.UpdateTimes);
  show(TxtRemove, counts.RemoveTimes);
  show(TxtAdd, counts.AddTimes);
  if (GameItemCtrl::GameCtrl != nullptr && GameItemCtrl::GameCtrl->HasBoard()) {
    counts.MirrorTo(GameItemCtrl::GameCtrl->Board());
  }
}

void GamePageCtrl::OpenPropWindow(PropType type) {
  PropWindowCtrl::Show(
      PropData(type, counts.UpdateTimes, counts.RemoveTimes, counts.AddTimes, true));
}

// A click only opens the window and leaves the counts alone; they change when the prop event
// reaches OnEventPropTimes.
void GamePageCtrl::OnClickUpdate() {
  if (!PropsUsable()) return;
  if (counts.UpdateTimes == 0)
    return block::ServicesOf(GetNode()).ShowTipKey(StringKey::TimesUseUp);
  OpenPropWindow(PropType::Update);
}

void GamePageCtrl::OnClickRemove() {
  if (!PropsUsable()) return;
  if (counts.RemoveTimes == 0)
    return block::ServicesOf(GetNode()).ShowTipKey(StringKey::TimesUseUp);
  // PropsUsable has already established that GameCtrl and its board exist, so neither is checked
  // again. With nothing on the board to remove, the player gets a tip instead of the window.
  if (!GameItemCtrl::GameCtrl->Board().IsPropRemove()) {
    return block::ServicesOf(GetNode()).ShowTipKey(StringKey::NoRemoveBlock);
  }
  OpenPropWindow(PropType::Remove);
}

void GamePageCtrl::OnClickAdd() {
  if (!PropsUsable()) return;
  if (counts.AddTimes == 0) return block::ServicesOf(GetNode()).ShowTipKey(StringKey::TimesUseUp);
  OpenPropWindow(PropType::Add);
}

// Lets GameOverFlow judge the final score and the remaining props, then opens the window it chose.
void GamePageCtrl::OnEventGameOver() {
  auto store = block::StoreOf(GetNode());
  block::GameOverFlow flow(store);
  const int score = ShownScore();
  const block::GameOverWindow next = flow.OnGameOver(score, counts);
  // Compared with the best the store holds after OnGameOver has run; only the label is changed
  // here.
  if (score > block::StoreOf(GetNode()).GetStringAsInt(CookieDefs::CookieHighestScore)) {
    block::SetText(TxtHighestScore, block::Text(StringKey::BEST) + std::to_string(score));
  }
  if (next == block::GameOverWindow::Score) {
    ScoreWindowCtrl::Show();
  } else {
    // Any outcome other than the score window offers a rescue, which is told how many uses of each
    // prop remain.
    RescueWindowCtrl::Show(RescueData(counts.UpdateTimes, counts.RemoveTimes, counts.AddTimes));
  }
}

void GamePageCtrl::OnClickPause() {
  if (!TutorialOver()) return;
  block::ServicesOf(GetNode()).ShowSettings();
}

void GamePageCtrl::OnClickRank() {
  if (!TutorialOver()) return;
  block::ServicesOf(GetNode()).ShowRank();
}

void GamePageCtrl::OnClickHome() {
  if (!TutorialOver()) return;
  LogDebug::Log("OnClickHome");
  block::ServicesOf(GetNode()).ShowBackHome();
}

void GamePageCtrl::OnClickCloseAds() {
  if (!TutorialOver()) return;
  block::ServicesOf(GetNode()).ShowCloseAds();
}

// Unlike the other buttons of the page, this one also works during the tutorial.
void GamePageCtrl::OnShowShop() {
  block::ServicesOf(GetNode()).ShowShop();
}

// Jumps straight to the purse's total, even if award coins are still flying; those stop counting
// at the total, so the label does not overshoot.
void GamePageCtrl::OnEventGoldCoin() {
  block::SetText(TxtGoldCoin, std::to_string(block::ServicesOf(GetNode()).CoinPurse().Coins()));
}

void GamePageCtrl::OnEventBuySuccess() {
  // Hides the button at once for this visit; the next Enable decides again from the stored key.
  if (BtnCloseAds != nullptr) BtnCloseAds->GetNode().SetActive(false);
}

// The level texts are set in both branches of UpdateLevel, so one call renews them in the new
// language.
void GamePageCtrl::UpdateTxt() {
  UpdateLevel();
  RefreshBestText();
  block::SetText(TxtRank, block::Text(StringKey::Rank));
}

}  // namespace gb
