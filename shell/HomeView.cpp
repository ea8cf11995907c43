/*
 * Builds the home's node tree and gathers pointers to the parts its controller will drive. Build
 * sets up the background, both layouts, the strip animation, the pages and the switches, and each
 * helper adds its controls to the shared HomeView as it creates them. No click handlers or
 * translated texts are set here; the controller supplies them through those pointers. The nodes
 * belong to the tree, so the pointers are good only while the root's children exist. Positions are
 * offsets from the parent's centre on a 750 by 1334 canvas.
 */
#include "shell/HomeView.h"

#include <algorithm>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Toggle.h"
#include "shell/GameCatalogue.h"
#include "shell/PageView.h"
#include "shell/ShellLook.h"
#include "ui/components/AnimeControl.h"
#include "ui/localisation/StringKey.h"

namespace gb {

namespace {

using engine::Vec2;

// Must match the number of entries in kCardOffsets, and it also sets how many games fit before
// another page is added.
constexpr int kSlotsPerPage = 4;
// At least two pages: the second holds the coming-soon cards while the games fit on one.
constexpr int kMinPages = 2;
// Columns are 330 apart and rows 370, which leaves gaps of 30 and 40 between cards. The whole grid
// takes 630 by 700 and fits inside the viewport below.
constexpr Vec2 kCardSize{300, 330};
constexpr Vec2 kViewport{750, 760};
// Where each card of a page sits: two columns, two rows.
constexpr Vec2 kCardOffsets[kSlotsPerPage] = {{-165, 185}, {165, 185}, {-165, -185}, {165, -185}};

// The "lastGame" code of a game, which indexes the markers; -1 for a game without one.
int MarkerIndex(GameType type) {
  // Only one-character codes count, and the character is read as a digit: "3" gives 3. An unknown
  // game or a longer code gives -1, and its card gets no entry in arrTips.
  const GameEntry* entry = FindGame(type);
  if (entry == nullptr || entry->lastGameCode.size() != 1) return -1;
  return entry->lastGameCode[0] - '0';
}

// Called once per layout, so CoinText ends up with two labels and CoinButton with four buttons.
engine::Node& AddCoinChip(engine::Node& parent, Vec2 pos, HomeView& view) {
  engine::Node& chip = look::AddRect(parent, "CoinChip", pos, {270, 80}, {12, 14, 24, 140}, 40);
  look::AddSprite(chip, "Coin", {-100, 2}, {64, 64}, "UI/coin");
  auto& count = look::AddLabel(chip, "CoinText", {0, 0}, {130, 60}, 38, look::kWhite, true);
  count.SetAlign(engine::TextAlign::Left);
  // A large count stays on one line instead of breaking inside the chip.
  count.SetWrap(false);
  view.CoinText.push_back(&count);
  engine::Node& plus = look::AddSprite(chip, "Shop", {105, 0}, {64, 64}, "Plus");
  // The plus sign and the chip around it are separate buttons in the same list, so the controller
  // gives both the same action.
  view.CoinButton.push_back(&plus.Add<engine::Button>());
  view.CoinButton.push_back(&chip.Add<engine::Button>());
  return chip;
}

// Draws the round look only; the caller adds a Button or a Toggle to the returned holder. A corner
// radius of half the size makes the circle, for example 48 for a size of 96, with an icon of about
// 54.
engine::Node& AddRoundButton(engine::Node& parent, std::string name, Vec2 pos, float size,
                             engine::Color colour, const std::string& icon) {
  engine::Node& holder = *parent.CreateChild(std::move(name));
  holder.SetPosition(pos);
  holder.SetSize({size, size});
  look::AddRect(holder, "Shadow", look::kShadowOffset, {size, size}, look::kShadow, size / 2);
  look::AddRect(holder, "Face", {0, 0}, {size, size}, colour, size / 2);
  look::AddSprite(holder, "Icon", {0, 0}, {size * 0.56f, size * 0.56f}, icon);
  return holder;
}

engine::Label& AddTitle(engine::Node& parent, Vec2 pos, float size, HomeView& view) {
  auto& title = look::AddLabel(parent, "Title", pos, {700, 100}, size, look::kWhite, true);
  view.TitleText.push_back(&title);
  return title;
}

// Both layouts are built and left active; the controller switches one off. Index 0 is tall and 1
// is squat, matching what HomeManager::LayoutFor returns.
void BuildLayouts(engine::Node& root, HomeView& view) {
  // Tall windows: the purse and settings along the top, the title below them.
  engine::Node& tall = *root.CreateChild("SetTall");
  tall.SetSize({750, 1334});
  AddCoinChip(tall, {-200, 590}, view);
  engine::Node& set = AddRoundButton(tall, "Set", {300, 590}, 96, look::kSecondary, "UI/gear");
  view.SetButton.push_back(&set.Add<engine::Button>());
  AddTitle(tall, {0, 465}, 68, view);
  view.arrSetObj[0] = &tall;

  // Squat windows: the title at the top, the purse and settings beside the switches at the bottom.
  engine::Node& squat = *root.CreateChild("SetSquat");
  squat.SetSize({750, 1334});
  AddTitle(squat, {0, 560}, 76, view);
  AddCoinChip(squat, {-215, -600}, view);
  engine::Node& set2 = AddRoundButton(squat, "Set", {300, -600}, 96, look::kSecondary, "UI/gear");
  view.SetButton.push_back(&set2.Add<engine::Button>());
  view.arrSetObj[1] = &squat;
}

void BuildGameCard(engine::Node& slot, const GameEntry& game, HomeView& view) {
  engine::Node& card = look::AddRaised(slot, "Card", {0, 0}, kCardSize, look::kPanel, 40);
  look::AddRect(card, "Tile", {0, 45}, {230, 200}, game.accent, 32);
  look::AddSprite(card, "Icon", {0, 45}, {170, 170}, game.cardArt);
  auto& name = look::AddLabel(card, "Name", {0, -115}, {280, 80}, 32, look::kInk, true);
  // These three lists grow together, once per game card and before the early return below, so one
  // index always means one card. The view keeps the row's address, so the row must outlive the
  // view.
  view.Games.push_back(&game);
  view.GameNameText.push_back(&name);
  view.GameButton.push_back(&card.Add<engine::Button>());
  engine::Node& marker = look::AddSprite(card, "LastPlayed", {120, 135}, {76, 76}, "LastPlayed");
  marker.SetActive(false);
  const int markerIndex = MarkerIndex(game.type);
  if (markerIndex < 0) return;
  const auto at = static_cast<std::size_t>(markerIndex);
  // Codes can come in any order, so the list grows to the highest seen and fills the gaps with
  // null. With two entries and code 4 it grows to five, leaving 2 and 3 empty until a card claims
  // them. If two cards share a code, the later one holds the entry.
  if (view.arrTips.size() <= at) view.arrTips.resize(at + 1, nullptr);
  view.arrTips[at] = &marker;
}

// Fills a slot no game has taken. It has the size of a game card, so the grid looks the same, but
// it adds nothing to Games and so leaves the game indexes alone.
void BuildSoonCard(engine::Node& slot, HomeView& view) {
  engine::Node& card = look::AddRect(slot, "Card", {0, 0}, kCardSize, {255, 255, 255, 26}, 40);
  look::AddSprite(card, "Icon", {0, 45}, {150, 150}, "Soon");
  auto& text = look::AddLabel(card, "SoonText", {0, -110}, {270, 90}, 26, look::kSoftText);
  view.SoonText.push_back(&text);
  view.SoonButton.push_back(&card.Add<engine::Button>());
}

void BuildPages(engine::Node& root, HomeView& view, AnimeControl& strip) {
  engine::Node& viewport = *root.CreateChild("PageView");
  viewport.SetPosition({0, -10});
  viewport.SetSize(kViewport);
  engine::Node& pages = *viewport.CreateChild("Pages");
  const auto cards = HomeCards();
  // The division rounds up: 9 cards give (9 + 3) / 4 = 3 pages. Three cards would give 1, which is
  // raised to 2, leaving five slots for coming-soon cards.
  const int pageCount =
      std::max(kMinPages, (static_cast<int>(cards.size()) + kSlotsPerPage - 1) / kSlotsPerPage);
  std::size_t game = 0;
  for (int p = 0; p < pageCount; ++p) {
    engine::Node& page = *pages.CreateChild("Page" + std::to_string(p));
    page.SetSize(kViewport);
    view.pageSlots.emplace_back();
    for (int s = 0; s < kSlotsPerPage; ++s) {
      // The strip animation moves each slot to x = 0 (in) or -750 (out); the card keeps its
      // place in the grid inside the slot.
      engine::Node& slot = *page.CreateChild("Slot" + std::to_string(s));
      // Starts off to the right, so the first slide in has somewhere to come from.
      slot.SetPosition({750, 0});
      engine::Node& place = *slot.CreateChild("Place");
      place.SetPosition(kCardOffsets[s]);
      if (game < cards.size()) {
        BuildGameCard(place, cards[game], view);
        ++game;
      } else {
        BuildSoonCard(place, view);
      }
      // The strip gets the slots of all pages here; HomeManager::SlideCards later narrows the list
      // to one page using pageSlots.
      strip.m_srcObj.push_back(slot.Handle());
      view.pageSlots.back().push_back(slot.Handle());
    }
  }
  // Added after the pages, which the list looks for under the child named "Pages".
  view.pageView = &viewport.Add<PageView>();

  engine::Node& prev =
      AddRoundButton(root, "PrevPage", {-300, -440}, 88, {62, 67, 130, 255}, "Arrow");
  view.prevPage = &prev.Add<engine::Button>();
  engine::Node& next =
      AddRoundButton(root, "NextPage", {300, -440}, 88, {62, 67, 130, 255}, "Arrow");
  // Both arrows use the same picture, so this one is mirrored. The lookup depends on the child
  // name "Icon" given in AddRoundButton.
  next.Find("Icon")->Get<engine::Sprite>()->SetFlip(true, false);
  view.nextPage = &next.Add<engine::Button>();
  for (int p = 0; p < pageCount; ++p) {
    // Centres the row of dots with 40 between them: two pages give -20 and 20, three give -40, 0
    // and 40.
    const float x = 40.0f * (static_cast<float>(p) - static_cast<float>(pageCount - 1) / 2.0f);
    view.pageDots.push_back(
        &look::AddRect(root, "Dot" + std::to_string(p), {x, -440}, {20, 20}, look::kSoftText, 10));
  }
  view.pageTip = &look::AddLabel(root, "PageTip", {0, -500}, {600, 50}, 26, look::kSoftText);
}

void BuildSwitches(engine::Node& root, HomeView& view) {
  const char* icons[2] = {"UI/music", "UI/sound"};
  const char* names[2] = {"MusicToggle", "SoundToggle"};
  // The same places as the tall row in HomeManager::ShowLayout, which moves the switches from then
  // on; change both together.
  const float xs[2] = {-70, 70};
  for (std::size_t i = 0; i < 2; ++i) {
    engine::Node& holder =
        AddRoundButton(root, names[i], {xs[i], -600}, 96, look::kAccentNumber, icons[i]);
    // Starts switched on with its mask hidden, a matching pair, until the controller applies the
    // stored setting.
    view.arrTogleSound[i] = &holder.Add<engine::Toggle>(true);
    engine::Node& mask = look::AddRect(holder, "Mask", {0, 0}, {96, 96}, {12, 14, 24, 150}, 48);
    look::AddSprite(mask, "Off", {0, 0}, {80, 80}, "Off");
    mask.SetActive(false);
    view.arrToggleMask[i] = &mask;
  }
}

}  // namespace

HomeView HomeView::Build(engine::Node& root) {
  HomeView view;
  root.SetSize({750, 1334});
  look::AddSprite(root, "Background", {0, 0}, {750, 1334}, "Background");
  BuildLayouts(root, view);
  engine::Node& strip = *root.CreateChild("ButtonStrip");
  // Created before the pages because BuildPages hands it each slot as it is made.
  view.homeBtnAni = &strip.Add<AnimeControl>();
  BuildPages(root, view, *view.homeBtnAni);
  BuildSwitches(root, view);
  return view;
}

}  // namespace gb
