/*
 * Builds the desktop host's leaderboard window entirely in code. Show creates the node and adds
 * the panel with its own copy of the data; ShellPanel then calls OnOpen, which draws the card, a
 * row per entry up to a limit, and the confirm button. The game's name selects the accent, the
 * title and the way scores are written, with a fallback for each when it is unknown.
 */
#include "shell/host/LeaderboardPanel.h"

#include <algorithm>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchBlocker.h"
#include "platform/bridge/BridgeTypes.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/ShellLook.h"
#include "ui/localisation/StringKey.h"

namespace gb {
namespace {

constexpr std::size_t kShownRows = 8;

// Compares the catalogue's type names exactly; null when none matches, which callers must handle.
const GameEntry* GameNamed(std::string_view game) {
  for (const GameEntry& row : GameCatalogue()) {
    if (GameTypeName(row.type) == game) return &row;
  }
  return nullptr;
}

}  // namespace

LeaderboardPanel::LeaderboardPanel(std::string game, std::vector<LeaderboardEntry> entries)
    : game_(std::move(game)), entries_(std::move(entries)) {}

LeaderboardPanel* LeaderboardPanel::Show(engine::Node& layer, std::string_view game,
                                         const std::vector<LeaderboardEntry>& entries) {
  engine::Node* node = layer.CreateChild("HostLeaderboard");
  node->SetSize({750, 1334});
  node->SetDrawingOrder(5000);
  // The panel keeps the name, so the view is copied into a string of its own.
  return &node->Add<LeaderboardPanel>(std::string(game), entries);
}

// "Mask" and "Content" must carry these names and sit directly under the root: the base class
// looks them up for the opening motion right after this returns.
void LeaderboardPanel::OnOpen() {
  engine::Node& root = GetNode();
  engine::Node& mask = look::AddRect(root, "Mask", {0, 0}, {750, 1334}, {12, 14, 24, 190}, 0);
  mask.Add<engine::TouchBlocker>();
  engine::Node& content = *root.CreateChild("Content");
  const GameEntry* slot = GameNamed(game_);
  // For an unknown game the band takes the secondary colour, and the raw name is shown below the
  // title.
  const engine::Color accent = slot != nullptr ? slot->accent : look::kSecondary;
  engine::Node& card = look::AddRaised(content, "Card", {0, 0}, {640, 1000}, look::kPanel, 40);
  look::AddRect(card, "Band", {0, 440}, {640, 120}, accent, 40);
  look::AddSprite(card, "Trophy", {-230, 440}, {80, 80}, "Trophy");
  auto& title = look::AddLabel(card, "Title", {20, 455}, {420, 60}, 44, look::kWhite, true);
  look::SetKeyText(title, StringKey::Rank);
  auto& game = look::AddLabel(card, "Game", {20, 405}, {420, 44}, 28, look::kWhite);
  if (slot != nullptr) {
    look::SetKeyText(game, slot->nameKey);
  } else {
    look::SetPlainText(game, game_);
  }

  const auto type = GameTypeFromName(game_);
  const GameEntry* listed = type ? FindGame(*type) : nullptr;
  // Decides how ScoreText writes each score; a game not in the catalogue is shown as points.
  const ScoreForm form = listed != nullptr ? listed->scoreForm : ScoreForm::Points;
  // Entries are drawn in the order received, without sorting; those past the eighth are left out.
  const std::size_t rows = std::min(entries_.size(), kShownRows);
  for (std::size_t i = 0; i < rows; ++i) {
    const LeaderboardEntry& entry = entries_[i];
    // Rows are 80 high and 92 apart, leaving a gap of 12: row 0 sits at 300, row 1 at 208.
    const float y = 300 - 92.0f * static_cast<float>(i);
    engine::Node& row = look::AddRect(
        card, "Row" + std::to_string(i), {0, y}, {580, 80},
        i == 0 ? engine::Color{255, 243, 209, 255} : engine::Color{255, 255, 255, 255}, 20);
    auto& rank = look::AddLabel(row, "Rank", {-240, 0}, {80, 60}, 34, accent, true);
    look::SetPlainText(rank, std::to_string(entry.rank));
    auto& score = look::AddLabel(row, "Score", {-70, 0}, {240, 60}, 36, look::kInk, true);
    look::SetPlainText(score, ScoreText(form, entry.score));
    auto& when = look::AddLabel(row, "When", {170, 0}, {230, 50}, 22, {107, 112, 153, 255});
    look::SetPlainText(when, entry.when);
  }
  if (rows == 0) {
    auto& none = look::AddLabel(card, "None", {0, 100}, {560, 140}, 44, {150, 156, 200, 255}, true);
    look::SetKeyText(none, StringKey::NoScoresYet);
  }
  // This button lies under Content/Card, so the base class's search for "Content/Close" does not
  // find it and it needs its own handler.
  engine::Node& close = look::AddRaised(card, "Close", {0, -420}, {250, 96}, look::kPrimary, 28);
  auto& label = look::AddLabel(close, "Label", {0, 0}, {230, 88}, 34, look::kPrimaryInk, true);
  look::SetKeyText(label, StringKey::Confirm);
  look::MakeButton(close, [this] {
    SoundManager::Inst().PlayButton();
    // Destroys the node that owns this panel and the button, so nothing may use the panel after
    // this call.
    ClosePanel();
  });
}

}  // namespace gb
