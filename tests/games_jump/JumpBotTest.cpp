// A bot plays a thousand games with presses drawn around the distance to the next box (and now
// and then a short hop), on uneven frame times, and checks after every frame: the camera ends
// each follow at the piece's landing place plus the start offset, no body sinks through the
// ground or moves when it should not, every game ends in exactly one game over; and every tenth
// game is played again from the same presses and must replay bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/Random.h"
#include "tests/games_jump/JumpFixture.h"

namespace gb {
namespace {

using test::JumpRig;

// Sanitizers slow the bot's bookkeeping about tenfold, so their builds play fewer games.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kGames = 250;
#else
constexpr int kGames = 1000;
#endif
constexpr int kMaxJumps = 60;  // then the bot throws far on purpose, so every game ends

// Every float of the world after each frame, compared bit for bit between two runs.
struct Trace {
  std::vector<float> values;
  void Add(Vec3 v) { values.insert(values.end(), {v.x, v.y, v.z}); }
  bool SameBits(const Trace& o) const {
    return values.size() == o.values.size() &&
           std::memcmp(values.data(), o.values.data(), values.size() * sizeof(float)) == 0;
  }
};

struct GameStats {
  int jumps = 0;
  int landed = 0;
  int hops = 0;
  int follows = 0;
};

class BotGame {
 public:
  explicit BotGame(std::uint64_t seed) : rng_(seed) {}

  GameStats Play(Trace& trace) {
    JumpManager& m = rig_.manager;
    GameStats stats;
    while (!m.IsGameOver()) {
      Idle(rng_.Real(0, 0.4), trace, stats);
      if (m.IsGameOver()) break;
      const float gap = m.World().Stages().back().centre.x - m.World().PiecePosition().x;
      double press = JumpRig::PressFor(gap) * rng_.Real(0.8, 1.2);
      if (rng_.Below(10) == 0) press = rng_.Real(0.02, 0.06);  // a hop on the same box
      if (stats.jumps >= kMaxJumps) press = 3;
      m.OnPress();
      EXPECT_TRUE(m.Pressing());
      Idle(press, trace, stats);
      const int landedBefore = m.Landed();
      m.OnRelease();
      ++stats.jumps;
      EXPECT_FALSE(m.EnableInput());
      while (!m.EnableInput() && !m.IsGameOver()) Frame(trace, stats);
      if (!m.IsGameOver()) (m.Landed() > landedBefore ? stats.landed : stats.hops)++;
    }
    Idle(2.5, trace, stats);  // the piece tips off or comes to rest on the ground
    EXPECT_EQ(m.GameOvers(), 1);
    EXPECT_EQ(rig_.view.Count("over"), 1);
    EXPECT_EQ(m.Landed(), stats.landed);
    return stats;
  }

 private:
  void Idle(double seconds, Trace& trace, GameStats& stats) {
    for (double t = 0; t < seconds;) {
      t += Frame(trace, stats);
    }
  }

  // One uneven frame, then the checks.
  double Frame(Trace& trace, GameStats& stats) {
    static constexpr double kFrames[] = {1.0 / 60, 1.0 / 60, 1.0 / 30, 1.0 / 144, 1.0 / 75};
    const double dt = kFrames[rng_.Below(5)];
    JumpManager& m = rig_.manager;
    const bool wasFollowing = m.CameraFollowing();
    const int landedBefore = m.Landed();
    rig_.Frame(dt);
    const JumpWorld& w = m.World();
    const Vec3 piece = w.PiecePosition();
    if (m.Landed() != landedBefore) {
      // The follow aims at where the piece came down plus the offset taken at the start.
      landing_ = m.CameraTarget() - m.CameraRelativePosition();
      EXPECT_LT(std::abs(landing_.x - piece.x), 0.2f);
      EXPECT_LT(std::abs(landing_.y - piece.y), 0.2f);
      ++stats.follows;
    }
    if (wasFollowing && !m.CameraFollowing() && !m.IsGameOver()) {
      EXPECT_EQ(m.CameraPosition(), landing_ + m.CameraRelativePosition());
    }
    // The piece's centre never gets below its smallest half extent over the ground (less a
    // step's worth of contact slop); boxes never move.
    EXPECT_GT(piece.y, JumpDefs::PieceHalf.x - 0.1f);
    for (const StageBox& box : w.Stages()) {
      EXPECT_EQ(w.Physics().Position(box.body), box.centre);
    }
    trace.Add(piece);
    trace.Add(w.Physics().Velocity(w.Piece()));
    trace.Add(m.CameraPosition());
    return dt;
  }

  Rng rng_;
  JumpRig rig_;
  Vec3 landing_;
};

TEST(JumpBot, ThousandGamesKeepTheRulesAndReplayExactly) {
  engine::SetLogToStderr(false);  // every contact is logged
  GameStats total;
  int replays = 0;
  for (int game = 0; game < kGames; ++game) {
    SCOPED_TRACE(game);
    const std::uint64_t seed = 7000 + static_cast<std::uint64_t>(game);
    Trace trace;
    const GameStats s = BotGame(seed).Play(trace);
    total.jumps += s.jumps;
    total.landed += s.landed;
    total.hops += s.hops;
    total.follows += s.follows;
    if (game % 10 == 0) {
      Trace again;
      BotGame(seed).Play(again);
      EXPECT_TRUE(trace.SameBits(again));
      ++replays;
    }
    if (::testing::Test::HasFailure()) break;
  }
  // The presses are drawn so that most land: the bot must have exercised every kind of landing.
  EXPECT_GT(total.landed, kGames);
  EXPECT_GT(total.hops, kGames / 20);
  EXPECT_EQ(total.follows, total.landed);
  EXPECT_EQ(replays, kGames / 10);
  engine::SetLogToStderr(true);
  std::printf("bot: %d games, %d jumps, %d boxes landed on, %d hops\n", kGames, total.jumps,
              total.landed, total.hops);
}

}  // namespace
}  // namespace gb
