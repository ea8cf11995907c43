/*
 * Builds input scripts by replaying them through gamebox and reading the tree dump each replay
 * leaves. Every step runs the whole script so far, picks a node or a set of drops from the dump,
 * and appends taps and drags to the same InputScript, so its clock sets the order of everything. A
 * replay never moves that clock; only taps, drags and waits do. The first run ends by remembering
 * the data folder of its last replay, and the second run starts from copies of it.
 */
#include "ScenarioPlanner.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gb::block::e2e {
namespace {

namespace fs = std::filesystem;

// Fixed so that every replay from a fresh folder deals the same game; otherwise drops chosen from
// one dump would not fit the next replay.
constexpr const char* kSeed = "7";

std::string Seconds(double t) {
  return std::to_string(t);
}

}  // namespace

// Dumps `dumpAfter` seconds past the script's end and quits 0.05 s later: a script ending at 10
// with 0.5 dumps at 10.5 and quits at 10.55. Without `dataFrom` the run starts on an empty folder.
// A missing dump is reported as a failure and an empty ScreenDump is returned, so callers need no
// separate check.
ScreenDump ScenarioPlanner::Pass(const InputScript& s, double dumpAfter,
                                 const std::string& dataFrom) {
  const std::string name = "pass" + std::to_string(++passes_);
  const fs::path data = dir_.Path() / (name + "-data");
  // Clears what an earlier planner may have left under the same pass name, since progress found
  // there would change the replay.
  fs::remove_all(data);
  if (!dataFrom.empty()) fs::copy(dataFrom, data, fs::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the script is fully on disk
  // before gamebox reads it.
  std::ofstream(dir_ / (name + ".txt")) << s.Text();
  const double at = s.Now() + dumpAfter;
  std::vector<std::string> args = {"--data-dir",   data.string(),
                                   "--input",      dir_ / (name + ".txt"),
                                   "--dump-tree",  dir_ / (name + ".json") + "@" + Seconds(at),
                                   "--quit-after", Seconds(at + 0.05)};
  if (dataFrom.empty()) args.insert(args.end(), {"--seed", kSeed});
  args.insert(args.end(), {"--host", "desktop:adverts"});
  const RunResult run = RunGamebox(args);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  auto dump = ScreenDump::Load(dir_ / (name + ".json"));
  if (!dump) ADD_FAILURE() << "no tree dump from " << name << "\n" << run.output;
  return dump ? std::move(*dump) : ScreenDump{};
}

// The tap is written at the script's current time, not at the later moment of the dump, so the
// node must already be in place by then.
bool ScenarioPlanner::TapNode(InputScript& s, const ScreenDump& dump, std::string_view path,
                              double after) {
  const auto node = dump.First(path);
  if (!node) {
    ADD_FAILURE() << "nothing on screen at " << path << " (pass " << passes_ << ")";
    return false;
  }
  s.Tap(node->Pixel(), after);
  return true;
}

bool ScenarioPlanner::PlayUntilGameOver(InputScript& s) {
  for (int pass = 0; pass < 40; ++pass) {
    const double before = s.Now();
    ScreenDump dump = Pass(s, 2.2);
    if (dump.Has("WindowAnchor/RescueWindow") || dump.Has("WindowAnchor/ScoreWindow")) {
      // Moves the clock up to the moment of the dump, so the caller's next step comes after the
      // window was seen.
      s.Wait(2.2);
      return true;
    }
    const SeenBoard board = ReadBoard(dump);
    const std::vector<PlannedDrop> drops = PlanDrops(board);
    if (drops.empty()) {
      s.Wait(2.0);  // the greying runs before the game-over window
      continue;
    }
    if (board.occupied.size() >= 60 && !crowdedShot_) {
      crowdedShot_ = true;
      // The drags below begin at `before` and take 1.2 s each, so with two or more drops this
      // moment falls 0.3 s after the second release.
      s.Note("shot crowded " + Seconds(before + 2.0));
    }
    // The whole batch is played from one dump: pick-up points are not read again between drops,
    // and the drops must be made in planned order.
    for (const PlannedDrop& d : drops) {
      const SeenShape& shape = board.waiting[d.shape];
      s.Drag(shape.pixel, FingerFor(dump, shape, d.anchor), 0.25, 0.7);
      // The release lies 0.7 s back and the final move 0.75 s, so 0.8 s back is still in the hold
      // beside the target. The count runs across games, so the note is written once.
      if (++drops_ == 5) s.Note("shot drag " + Seconds(s.Now() - 0.8));
    }
    s.Wait(0.4);
  }
  ADD_FAILURE() << "no game over after 40 passes";
  return false;
}

bool ScenarioPlanner::PlanFirstRun(InputScript& s) {
  s.Wait(1.5);
  s.Tap({210, 490}, 2.5);  // the home's block puzzle card

  // The tutorial: the offered shape waits in the middle slot, the finger goes 160 units below
  // the cells it must cover.
  const Point middleSlot{375, 1130};
  for (const Point& to : {Point{409, 773}, Point{341, 773}, Point{341, 841}}) {
    s.Drag(middleSlot, to, 0.1, 2.6);
  }
  s.Wait(0.8);
  s.Note("shot start " + Seconds(s.Now() - 0.3));

  // Coins from the shop: the first product through the host's confirmation.
  const ScreenDump page = Pass(s, 0.5);
  if (page.Scene() != "Startup") {
    ADD_FAILURE() << "the block puzzle did not open, scene " << page.Scene();
    return false;
  }
  if (!TapNode(s, page, "GamePage/Coin")) return false;
  const ScreenDump shop = Pass(s, 0.5);
  if (!TapNode(s, shop, "ShopPanel/Content/Products/Item0/Buy")) return false;
  const ScreenDump sheet = Pass(s, 0.5);
  if (!TapNode(s, sheet, "HostPurchase/Content/Sheet/Buy", 1.0)) return false;
  const ScreenDump received = Pass(s, 0.5);
  if (!TapNode(s, received, "GetCoinPanel/Content/Ok")) return false;
  // Reuses the dump from before the purchase, which relies on the close button staying where it
  // was.
  if (!TapNode(s, shop, "ShopPanel/Content/Close")) return false;

  // The first game over: the rescue; a hammer bought with coins makes room.
  if (!PlayUntilGameOver(s)) return false;
  s.Note("shot rescue " + Seconds(s.Now() - 1.0));
  const ScreenDump over = Pass(s, 0.1);
  if (!TapNode(s, over, "RescueWindow/Panel/Props/BtnRemove")) return false;
  const ScreenDump prop = Pass(s, 0.5);
  if (!TapNode(s, prop, "PropWindow/Panel/BtnGoldCoin")) return false;
  {
    const ScreenDump armed = Pass(s, 0.3);
    if (!armed.Has("WindowAnchor/PropUseWindow")) {
      ADD_FAILURE() << "the hammer's hint did not show";
      return false;
    }
    const SeenBoard board = ReadBoard(armed);
    // Needs at least one occupied cell, which a board that has just run out of room has.
    const Cell c = *board.occupied.rbegin();
    const Point d = armed.WorldToDesign({static_cast<float>(c.x), static_cast<float>(c.y)});
    // The same conversion as DumpNode::Pixel: design (34, 100) becomes pixel (409, 567).
    s.Tap({d.x + 375, 667 - d.y}, 1.2);
  }

  // The second game over: rescue, score and revive lead to the settlement.
  if (!PlayUntilGameOver(s)) return false;
  const ScreenDump rescue = Pass(s, 0.1);
  if (!TapNode(s, rescue, "RescueWindow/Panel/BtnSkip", 3.2)) return false;
  const ScreenDump revive = Pass(s, 0.3);
  if (!TapNode(s, revive, "ReviveWindow/Panel/BtnSkip", 1.0)) return false;
  ScreenDump settle = Pass(s, 0.5);
  if (const auto advert = settle.First("HostAdvert/Content/Close")) {
    s.Tap(advert->Pixel(), 0.8);  // the settlement's interstitial
    settle = Pass(s, 0.3);
  }
  if (!TapNode(s, settle, "SettleWindow/Panel/BtnReceive", 1.5)) return false;
  s.Note("shot settlement " + Seconds(s.Now() - 0.2));
  const ScreenDump received2 = Pass(s, 0.1);
  if (!TapNode(s, received2, "SettleWindow/Panel/BtnRestart", 1.2)) return false;

  // A new game with two drops, saved on every drop; then home through the question.
  const ScreenDump fresh = Pass(s, 0.3);
  const SeenBoard board = ReadBoard(fresh);
  const std::vector<PlannedDrop> drops = PlanDrops(board);
  if (drops.size() < 2 || !board.occupied.empty()) {
    ADD_FAILURE() << "no fresh game after the settlement";
    return false;
  }
  for (std::size_t k = 0; k < 2; ++k) {
    const SeenShape& shape = board.waiting[drops[k].shape];
    s.Drag(shape.pixel, FingerFor(fresh, shape, drops[k].anchor));
  }
  s.Wait(0.6);
  if (!TapNode(s, fresh, "GamePage/Top/BtnHome")) return false;
  const ScreenDump question = Pass(s, 0.5);
  std::string homeButton;
  // BtnHome on the page also ends in "Home", hence the check for BackHome in the path. The full
  // path is kept so that TapNode finds this very node.
  for (const DumpNode& n : question.All("Home")) {
    if (n.path.find("BackHome") != std::string::npos) homeButton = n.path;
  }
  if (homeButton.empty()) {
    for (const DumpNode& n : question.All("Content/Home")) homeButton = n.path;
  }
  if (homeButton.empty()) {
    ADD_FAILURE() << "no back-home question";
    return false;
  }
  if (!TapNode(s, question, homeButton, 2.0)) return false;
  const ScreenDump home = Pass(s, 0.1);
  if (home.Scene() != "Home") {
    ADD_FAILURE() << "not home but " << home.Scene();
    return false;
  }
  s.Note("shot home " + Seconds(s.Now()));
  s.Note("end " + Seconds(s.Now() + 0.2));
  // Names the folder of the latest pass, so no other Pass may come between the home check and this
  // line. The folder lives in the TempDir, which must still exist when the second run is planned.
  secondRunFolder_ = (dir_.Path() / ("pass" + std::to_string(passes_) + "-data")).string();
  return true;
}

bool ScenarioPlanner::PlanSecondRun(InputScript& s, const std::string& folder) {
  if (!folder.empty()) secondRunFolder_ = folder;
  s.Wait(3.0);
  // Each pass works on a new copy, so the folder the first run left stays unchanged however often
  // this run is replayed.
  ScreenDump home = Pass(s, 0.1, secondRunFolder_);
  // The splash advert of a second launch: closed like a player would.
  for (int k = 0; k < 3; ++k) {
    const auto close = home.First("HostAdvert/Content/Close");
    if (!close) break;
    s.Tap(close->Pixel(), 1.0);
    home = Pass(s, 0.1, secondRunFolder_);
  }
  std::optional<DumpNode> card;
  for (const DumpNode& n : home.All("Card/Name")) {
    if (n.Text() == "Block Puzzle") card = n;
  }
  if (!card) {
    ADD_FAILURE() << "no block puzzle card on the home";
    return false;
  }
  // A card on another page is still in the dump but off the 750-wide canvas: design x -400 gives
  // pixel -25. After turning the page its position must be read again.
  if (card->Pixel().x < 0 || card->Pixel().x > 750) {
    if (!TapNode(s, home, "PrevPage", 1.2)) return false;
    home = Pass(s, 0.1, secondRunFolder_);
  }
  for (const DumpNode& n : home.All("Card/Name")) {
    if (n.Text() == "Block Puzzle") card = n;
  }
  // The block puzzle's card never asks: the screen itself continues the game left in it.
  s.Tap(card->Pixel(), 2.5);
  s.Note("shot continued " + Seconds(s.Now() - 0.2));
  s.Note("end " + Seconds(s.Now()));
  const ScreenDump continued = Pass(s, 0.0, secondRunFolder_);
  if (continued.Scene() != "Startup") {
    ADD_FAILURE() << "continuing did not open the block puzzle, scene " << continued.Scene();
    return false;
  }
  return true;
}

}  // namespace gb::block::e2e
