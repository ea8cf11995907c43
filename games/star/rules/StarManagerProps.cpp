// StarManager: the hammer, the refresh and the colour change, their offers and their payment.
#include "games/star/rules/StarGeneration.h"
#include "games/star/rules/StarManager.h"

namespace gb {
namespace {

bool Paid(GetRewardType type) {
  return type == GetRewardType::RewardAD || type == GetRewardType::Coin;
}

}  // namespace

int StarManager::PropCount(StarPropType type) const {
  switch (type) {
    case StarPropType::HammerProp:
      return HammerCount_;
    case StarPropType::FreshProp:
      return FreshCount_;
    case StarPropType::MagicProp:
      return MagicCount_;
  }
  return 0;
}

bool StarManager::IsArmed(StarPropType type) const {
  // One prop that waits for a tap at a time: the hammer and the colour change take the same taps.
  return type != StarPropType::FreshProp && (IsUseHammer_ || IsUseMagic_);
}

void StarManager::ShowPropPanel(StarPropType type) {
  // Offered only on a dropped-in board whose level goes on, and only while it is calm: a refresh
  // or a blow in the middle of a pop or a fall would move stars that are already moving. A prop
  // already armed waits for its tap; selling it again would take a second use for one blow.
  if (!isComplete_ || isOver_ || !Ready() || IsArmed(type)) return;
  if (PropCount(type) <= 0) {
    view_.ShowTip(StarDefs::TipTimesUseUp);
    return;
  }
  view_.ShowPropOffer(type);
}

void StarManager::UseProp(StarPropType type, GetRewardType payment) {
  switch (type) {
    case StarPropType::HammerProp:
      SetUseHammer(payment);
      break;
    case StarPropType::FreshProp:
      refreshNewBlock(payment);
      break;
    case StarPropType::MagicProp:
      SetUseMagic(payment);
      break;
  }
  AfterChange();
}

bool StarManager::BuyProp(StarPropType type) {
  if (IsArmed(type)) return false;
  if (!store_.CoinPurse().Spend(StarDefs::PropPrice)) {
    view_.ShowTip(StarDefs::TipCoinShort);
    return false;
  }
  UseProp(type, GetRewardType::Coin);
  return true;
}

// ---- hammer ----

void StarManager::SetUseHammer(GetRewardType type) {
  StopHint();
  armedPayment_ = type;
  if (Paid(type)) {
    --HammerCount_;
    UpdatePropView();
  }
  view_.HammerTipShown(true);
  IsUseHammer_ = true;
  SaveData();  // the paid use, armed, survives quitting
}

void StarManager::HammerTap(StarId id) {
  const BlockStar* star = board_.Find(id);
  if (star == nullptr) return;
  blowPending_ = true;  // taps until the blow is done are ignored
  view_.HammerBlow(id, star->Cell);
  view_.PlaySound(StarDefs::SoundHammer, StarDefs::ModuleTetris);
  Schedule(StarDefs::HammerBlowSeconds, [this, id] {
    board_.Remove(id);
    view_.StarRemoved(id);
    blowPending_ = false;
    IsUseHammer_ = false;
    view_.HammerTipShown(false);
    adjustMatrix([this] {
      SaveData();
      GameEnd();
    });
  });
}

// ---- colour change ----

void StarManager::SetUseMagic(GetRewardType type) {
  armedPayment_ = type;
  if (Paid(type)) {
    --MagicCount_;
    UpdatePropView();
  }
  view_.ColorTipShown(true);
  IsUseMagic_ = true;
  SaveData();
}

void StarManager::MagicTap(StarId id) {
  const BlockStar* star = board_.Find(id);
  if (star == nullptr) return;
  view_.ColorTipShown(false);
  view_.StarSelected(0);
  view_.StarSelected(id);
  SelectStarNode_ = id;
  FreshColorCheck(star->color);
  view_.ColorPickerShown(ChangeColorlist_);
}

void StarManager::FreshColorCheck(StarColor exColor) {
  constexpr StarColor kOrder[] = {StarColor::Purple, StarColor::Green, StarColor::Blue,
                                  StarColor::Yellow, StarColor::Red};
  std::size_t i = 0;
  for (StarColor c : kOrder) {
    if (c != exColor && i < ChangeColorlist_.size()) ChangeColorlist_[i++] = c;
  }
  SaveData();
}

void StarManager::ChangeColor(int index) {
  const BlockStar* star = board_.Find(SelectStarNode_);
  if (!IsUseMagic_ || star == nullptr || index < 0 ||
      index >= static_cast<int>(ChangeColorlist_.size())) {
    return;
  }
  view_.PlaySound(StarDefs::SoundRefresh, StarDefs::ModuleTetris);
  view_.RefreshEffect(star->Cell);
  const StarColor color = ChangeColorlist_[static_cast<std::size_t>(index)];
  board_.SetColor(SelectStarNode_, color);
  view_.StarRecoloured(SelectStarNode_, color);
  view_.StarSelected(0);
  view_.ColorPickerHidden();
  IsUseMagic_ = false;
  SelectStarNode_ = 0;
  SaveData();
  // A change that leaves no group of two ends the level now, not at some later tap.
  GameEnd();
  AfterChange();
}

bool StarManager::DisarmProp() {
  if ((!IsUseHammer_ && !IsUseMagic_) || blowPending_) return false;
  const StarPropType type = IsUseHammer_ ? StarPropType::HammerProp : StarPropType::MagicProp;
  IsUseHammer_ = IsUseMagic_ = false;
  SelectStarNode_ = 0;
  view_.StarSelected(0);
  view_.ColorPickerHidden();
  view_.HammerTipShown(false);
  view_.ColorTipShown(false);
  if (Paid(armedPayment_)) {
    ++(type == StarPropType::HammerProp ? HammerCount_ : MagicCount_);
    if (armedPayment_ == GetRewardType::Coin) store_.CoinPurse().Add(StarDefs::PropPrice);
  }
  armedPayment_ = GetRewardType::Free;
  UpdatePropView();
  SaveData();  // the use given back survives quitting
  AfterChange();
  return true;
}

// ---- refresh ----

void StarManager::refreshNewBlock(GetRewardType type) {
  StopHint();
  isMoveStar_ = true;
  if (Paid(type)) {
    --FreshCount_;
    UpdatePropView();
  }
  view_.PlaySound(StarDefs::SoundRefresh, StarDefs::ModuleTetris);
  const std::vector<BlockStar> stars = board_.Stars();
  std::vector<StarCell> places;
  places.reserve(stars.size());
  for (const BlockStar& s : stars) places.push_back(s.Cell);
  ListRandom(rng_, places);
  std::vector<StarMove> moves;
  moves.reserve(stars.size());
  for (std::size_t i = 0; i < stars.size(); ++i) {
    moves.push_back(StarMove{stars[i].Id, stars[i].Cell, places[i]});
  }
  board_.Rearrange(moves);
  for (const StarMove& m : moves) view_.StarShuffled(m.Id, m.To);
  SaveData();
  Schedule(StarDefs::RefreshSeconds, [this] {
    isMoveStar_ = false;
    GameEnd();  // a shuffle that leaves no group of two ends the level at once
  });
}

}  // namespace gb
