// The jump rules: the launch, landings on the next and the same box, edge, side and ground
// contacts, input gating, the camera's follow, the best count.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/games_jump/JumpFixture.h"

namespace gb {
namespace {

using test::JumpRig;

// Measured from the piece, not from the current box's centre, so the next press makes up for an
// off-centre landing.
float NextGap(const JumpManager& m) {
  return m.World().Stages().back().centre.x - m.World().PiecePosition().x;
}

TEST(JumpRules, StartsOnTheFirstBoxWithOneBoxSpawnedAhead) {
  JumpRig rig;
  const auto& stages = rig.manager.World().Stages();
  ASSERT_EQ(stages.size(), 2u);
  EXPECT_EQ(rig.manager.CurStage().index, 0);
  EXPECT_FLOAT_EQ(stages[1].centre.x, 2.4f);
  EXPECT_FLOAT_EQ(stages[1].centre.y, stages[0].centre.y);
  EXPECT_FLOAT_EQ(stages[1].yawDegrees, -180.0f);
  EXPECT_TRUE(rig.manager.EnableInput());
  // The stored offset must be the plain difference of camera and piece at the start, because later
  // follows add it to the landing place.
  const Vec3 offset = rig.manager.CameraRelativePosition();
  const Vec3 camera = rig.manager.CameraPosition() - rig.manager.World().PiecePosition();
  EXPECT_EQ(offset, camera);
  EXPECT_EQ(rig.view.calls, (std::vector<std::string>{"started", "spawn 0", "spawn 1"}));
}

TEST(JumpRules, HalfSecondPressLaunchesAtTwoFiveZero) {
  JumpRig rig;
  rig.Frames(0.2);
  rig.manager.OnPress();
  // Only the clock moves here, with no manager update, so the velocity read after the release is
  // the launch itself, before gravity or a contact can change it.
  rig.timer.Advance(0.5);
  rig.manager.OnRelease();
  const Vec3 v = rig.manager.World().Physics().Velocity(rig.manager.World().Piece());
  // Forward speed grows by 4 for each second held, so 0.5 s gives 2; the upward 5 does not depend
  // on the hold.
  EXPECT_NEAR(v.x, 2.0f, 1e-5f);
  EXPECT_NEAR(v.y, 5.0f, 1e-5f);
  EXPECT_NEAR(v.z, 0.0f, 1e-5f);
  EXPECT_EQ(rig.view.Count("jumped"), 1);
}

TEST(JumpRules, CleanLandingMakesTheNextBoxCurrentAndSpawnsTheOneAfter) {
  JumpRig rig;
  rig.Hold(JumpRig::PressFor(NextGap(rig.manager)));
  EXPECT_FALSE(rig.manager.EnableInput());
  rig.UntilSettled();
  ASSERT_FALSE(rig.manager.IsGameOver()) << LandingKindName(rig.manager.LastLanding());
  EXPECT_EQ(rig.manager.LastLanding(), LandingKind::NextStage);
  EXPECT_EQ(rig.manager.CurStage().index, 1);
  EXPECT_EQ(rig.manager.Landed(), 1);
  EXPECT_TRUE(rig.manager.EnableInput());
  const StageBox& next = rig.manager.World().Stages().back();
  EXPECT_EQ(next.index, 2);
  EXPECT_FLOAT_EQ(next.centre.x, rig.manager.CurStage().centre.x + 2.4f);
  EXPECT_FLOAT_EQ(next.yawDegrees, -180.0f);
  EXPECT_EQ(rig.view.Count("landed 1"), 1);
}

TEST(JumpRules, CameraFollowsOverOneSecondToThePiecePlusItsOffset) {
  JumpRig rig;
  rig.Hold(JumpRig::PressFor(NextGap(rig.manager)));
  // Returns as soon as input is back, which happens while the camera still moves, so the
  // one-second follow is counted from about here.
  rig.UntilSettled();
  ASSERT_TRUE(rig.manager.CameraFollowing());
  const Vec3 target = rig.manager.CameraTarget();
  const Vec3 piece = rig.manager.World().PiecePosition();
  const Vec3 expect = piece + rig.manager.CameraRelativePosition();
  EXPECT_NEAR(target.x, expect.x, 0.01f);
  EXPECT_NEAR(target.y, expect.y, 0.01f);
  rig.Frames(0.9);
  EXPECT_TRUE(rig.manager.CameraFollowing());
  rig.Frames(0.1);
  EXPECT_FALSE(rig.manager.CameraFollowing());
  // Compared exactly: the follow must end on the target itself, not merely near it.
  EXPECT_EQ(rig.manager.CameraPosition(), target);
}

TEST(JumpRules, ShortPressHopsOnTheSameBox) {
  JumpRig rig;
  // Holding for 0.05 s gives a forward speed of about 0.2, too little to leave the box before the
  // piece comes down.
  rig.Hold(0.05);
  rig.UntilSettled();
  ASSERT_FALSE(rig.manager.IsGameOver());
  EXPECT_EQ(rig.manager.LastLanding(), LandingKind::SameStage);
  EXPECT_EQ(rig.manager.CurStage().index, 0);
  EXPECT_EQ(rig.manager.Landed(), 0);
  EXPECT_TRUE(rig.manager.EnableInput());
  EXPECT_EQ(rig.manager.World().Stages().size(), 2u);  // nothing spawned
  EXPECT_EQ(rig.view.Count("hop 0"), 1);
}

// A piece that comes down standing on the next box has landed, even with part of its base over
// the rim: its centre is over the top face, so it stays up. Presses of whole frames, as a player
// makes them, near both rims.
TEST(JumpRules, APieceLeftStandingOnTheNextBoxHasLanded) {
  for (int frames : {14, 15, 24, 25}) {
    SCOPED_TRACE(frames);
    JumpRig rig;
    rig.Hold(frames * JumpDefs::PhysicsStep);
    rig.UntilSettled();
    ASSERT_FALSE(rig.manager.IsGameOver()) << LandingKindName(rig.manager.LastLanding());
    EXPECT_EQ(rig.manager.Landed(), 1);
    rig.Frames(2);
    const Vec3 piece = rig.manager.World().PiecePosition();
    EXPECT_NEAR(piece.y, 2 * JumpDefs::BoxHalf.y + JumpDefs::PieceHalf.y, 0.02f) << "standing";
    EXPECT_FALSE(rig.manager.IsGameOver());
  }
}

// Where the piece comes down decides the contact; each ends the game but a standing one.
struct MissCase {
  const char* what;
  float overshoot;  // from the next box's centre, in units along the row
  LandingKind first;
};

TEST(JumpRules, MissesEndTheGameAndTheCameraFollowsTheFall) {
  const MissCase cases[] = {
      {"centre over the far edge", 0.9f, LandingKind::Miss},
      {"centre over the near edge", -0.9f, LandingKind::Miss},
      {"against the side", -1.1f, LandingKind::Miss},
      {"into the gap", -1.25f, LandingKind::Ground},
      {"beyond the box", 1.6f, LandingKind::Ground},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.what);
    JumpRig rig;
    rig.Hold(JumpRig::PressFor(NextGap(rig.manager) + c.overshoot));
    rig.UntilSettled();
    EXPECT_TRUE(rig.manager.IsGameOver());
    EXPECT_EQ(rig.manager.LastLanding(), c.first);
    EXPECT_EQ(rig.manager.Landed(), 0);
    EXPECT_FALSE(rig.manager.EnableInput());
    // Whatever it touches afterwards (the piece tips off and lands on the ground), one game over.
    rig.Frames(3);
    EXPECT_EQ(rig.manager.GameOvers(), 1);
    EXPECT_EQ(rig.view.Count("over"), 1);
    const Vec3 piece = rig.manager.World().PiecePosition();
    EXPECT_GT(piece.y, 0.0f);
    EXPECT_LT(piece.y, 2 * JumpDefs::BoxHalf.y + JumpDefs::PieceHalf.y - 0.1f) << "it fell";
    // The camera went after it, to where it lies.
    const Vec3 aim = rig.manager.CameraPosition() - rig.manager.CameraRelativePosition();
    EXPECT_NEAR(aim.x, piece.x, 0.05f);
    EXPECT_NEAR(aim.y, piece.y, 0.05f);
  }
}

TEST(JumpRules, ABaseOverTheRimLandsWhileItsCentreIsOverTheFace) {
  JumpRig rig;
  const StageBox& next = rig.manager.World().Stages().back();
  // The base's corners: one pair on the top face, the other clipped at the rim by the edge.
  engine::physics::Contact contact{next.body, {}};
  const float top = next.centre.y + JumpDefs::BoxHalf.y;
  contact.points.push_back({{next.centre.x + 0.3f, top, 0.1f}, {0, 1, 0}, -0.01f});
  contact.points.push_back({{next.centre.x + JumpDefs::BoxHalf.x, top, 0.1f}, {0, 1, 0}, -0.01f});
  const auto judge = [&](float centreX) {
    const Vec3 centre{next.centre.x + centreX, top + JumpDefs::PieceHalf.y, 0.1f};
    return ClassifyLanding(contact, rig.manager.World(), rig.manager.CurStage(), centre);
  };
  EXPECT_EQ(judge(0.6f), LandingKind::NextStage);
  EXPECT_EQ(judge(0.85f), LandingKind::Miss) << "the centre beyond the rim tips it off";
  // A tilted normal (the rim's rounded corner, a side) is not a landing.
  contact.points[1].normal = {0.2f, 0.98f, 0};
  EXPECT_EQ(judge(0.3f), LandingKind::Miss);
}

TEST(JumpRules, InputIsDisabledAfterTheReleaseAndAfterGameOver) {
  JumpRig rig;
  rig.Hold(0.4);
  EXPECT_FALSE(rig.manager.EnableInput());
  rig.Frames(0.2);
  rig.manager.OnPress();  // mid-flight: ignored
  EXPECT_FALSE(rig.manager.Pressing());
  // No press was accepted, so this release has nothing to launch and the count stays at the first
  // jump.
  rig.manager.OnRelease();
  EXPECT_EQ(rig.view.Count("jumped"), 1);

  JumpRig over;
  over.Hold(2.0);
  over.UntilSettled();
  ASSERT_TRUE(over.manager.IsGameOver());
  over.Frames(2);
  // A full press and release after the end must add nothing to the one jump that ended the game.
  over.Hold(0.3);
  EXPECT_EQ(over.view.Count("jumped"), 1);
  EXPECT_FALSE(over.manager.Pressing());
}

TEST(JumpRules, ContactsAreLoggedAndGameOverSaysSo) {
  // Declared before the rig so that the capture covers the rig's whole life, from its constructor
  // on.
  engine::LogCapture log;
  JumpRig rig;
  rig.Hold(2.0);
  rig.UntilSettled();
  ASSERT_TRUE(rig.manager.IsGameOver());
  EXPECT_TRUE(log.Contains("Ground"));
  EXPECT_TRUE(log.Contains("游戏结束"));
}

TEST(JumpRules, BestCountIsKeptAndOnlyRaised) {
  JumpRig rig;
  rig.store.SetString(kJumpBestKey, "1");
  rig.manager.Restart();
  EXPECT_EQ(rig.manager.Best(), 1);
  for (int i = 0; i < 2; ++i) {
    rig.Hold(JumpRig::PressFor(NextGap(rig.manager)));
    rig.UntilSettled();
    ASSERT_FALSE(rig.manager.IsGameOver()) << i;
    rig.Frames(0.3);
  }
  // Stored as soon as it is beaten: leaving through Home now keeps it.
  EXPECT_EQ(rig.store.GetString(kJumpBestKey), "2");
  rig.Hold(2.0);
  rig.UntilSettled();
  EXPECT_EQ(rig.view.calls.back(), "over 2 best 2 new");
  EXPECT_EQ(rig.store.GetString(kJumpBestKey), "2");

  rig.manager.Restart();
  rig.Hold(2.0);
  rig.UntilSettled();
  EXPECT_EQ(rig.view.calls.back(), "over 0 best 2");
  EXPECT_EQ(rig.store.GetString(kJumpBestKey), "2");
}

// Text that is no number and a negative number both count as no best; each is read by its own
// restart.
TEST(JumpRules, DamagedBestReadsAsZero) {
  JumpRig rig;
  rig.store.SetString(kJumpBestKey, "many");
  rig.manager.Restart();
  EXPECT_EQ(rig.manager.Best(), 0);
  rig.store.SetString(kJumpBestKey, "-4");
  rig.manager.Restart();
  EXPECT_EQ(rig.manager.Best(), 0);
}

}  // namespace
}  // namespace gb
