// Screen fitting, the frame-rate readout, fixed drawing orders and the flipbook video.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ComponentTestSupport.h"
#include "engine/device/Device.h"
#include "engine/scene/Camera2D.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/components/FitCamera.h"
#include "ui/components/PlayVideo.h"
#include "ui/components/ShowFPS.h"
#include "ui/components/UIDepth.h"
#include "ui/components/UIScaler.h"
#include "ui/components/VideoPlayer.h"

namespace gb::test {
namespace {

// The screen size is held by the Device singleton and so outlasts a test. Teardown puts the design
// size back, or the last case's screen would still be set for whatever runs next in the process.
class FitCameraTest : public ComponentTest {
 protected:
  void TearDown() override {
    engine::Device::Get().SetScreenSize({engine::kDesignWidth, engine::kDesignHeight});
    ComponentTest::TearDown();
  }
};

TEST_F(FitCameraTest, TallScreensWidenTheCameraOthersMatchTheUIToHeight) {
  struct Case {
    engine::Vec2 screen;
    std::optional<float> cameraSize;  // nullopt: camera left alone, the UI matches height
  };
  // Expected camera size for a tall screen, worked out here apart from the component. For 1080 x
  // 2340 the design width of 750 becomes a height of 1625, half of that is 812.5, over 100 it is
  // 8.125, and times 1.7 it is 13.8125.
  const auto tall = [](float w, float h) { return h / w * 750 * 0.5f / 100 * 1.7f; };
  // The cases pin the threshold from both sides: 1920 / 1080 is 1.7778 and 1334 / 750 is 1.77867,
  // which both leave the camera alone, while 1336 / 751 is 1.77896 and just crosses over.
  const std::vector<Case> cases = {
      {{750, 1334}, std::nullopt},  // the design itself: 1.7786666... is not above the threshold
      {{1080, 1920}, std::nullopt},     {{1536, 2048}, std::nullopt},
      {{1920, 1080}, std::nullopt},     {{1080, 2340}, tall(1080, 2340)},
      {{1440, 3200}, tall(1440, 3200)}, {{751, 1336}, tall(751, 1336)},
  };
  EXPECT_NEAR(tall(1080, 2340), 13.8125f, 1e-4);
  for (const Case& c : cases) {
    // A new tree for each case brings the camera back to 5 and gives the scaler its defaults, so
    // no result carries over from the case before.
    root = std::make_unique<engine::Node>("Root");
    auto& camera = root->CreateChild("World")->Add<engine::Camera2D>(5.0f);
    auto& scaler = root->CreateChild("Canvas")->Add<UIScaler>();
    root->CreateChild("Fit")->Add<FitCamera>();
    engine::Device::Get().SetScreenSize(c.screen);
    Frame(1.0 / 60);
    const std::string what = std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y);
    // 5 is the size the camera was built with, so value_or checks that screens at or below the
    // threshold leave it untouched.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.cameraSize.value_or(5.0f)) << what;
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.cameraSize ? 0.0f : 1.0f) << what;
  }
}

class ShowFPSTest : public ComponentTest {};

TEST_F(ShowFPSTest, MeasuresFramesOverEachIntervalAndShowsTheFigure) {
  auto& fps = root->CreateChild("Dev")->Add<ShowFPS>();
  fps.UpdateInterval = 0.5f;
  // 29 frames of 1/60 s make 0.483 s, short of the interval, so the figure is still 0. The 30th
  // frame reaches 0.5 s, sets the figure and starts the count again from 0.
  for (int i = 0; i < 29; ++i) Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(fps.FPS, 0) << "not yet half a second";
  Frame(1.0 / 60);
  EXPECT_NEAR(fps.FPS, 60, 1e-3);
  EXPECT_EQ(fps.Frames, 0);
  // Ten frames of 0.05 s fill one more interval: 10 / 0.5 s is 20. Frames left over from the first
  // interval would push the figure higher.
  for (int i = 0; i < 10; ++i) Frame(0.05);
  EXPECT_NEAR(fps.FPS, 20, 1e-3);
  ASSERT_NE(fps.Text(), nullptr);
  EXPECT_EQ(fps.Text()->Text(), "FPS 20.0");
  EXPECT_FLOAT_EQ(fps.Text()->Style().size, 40);
  // The screen rectangle x 500..700, y 10..70 from the top-left corner.
  const engine::Node& text = *fps.Text()->GetNode().Parent()->Find("FPSText");
  // The rectangle's centre is (600, 40) from the top-left corner. With the origin in the middle
  // and y upwards that is 600 - 375 = 225 and 667 - 40 = 627.
  EXPECT_FLOAT_EQ(text.Position().x, 225);
  EXPECT_FLOAT_EQ(text.Position().y, 627);
}

class UIDepthTest : public ComponentTest {};

TEST_F(UIDepthTest, GivesEveryDrawingPartBelowTheOrderActiveOrNot) {
  engine::Node& window = Box(*root, "Window", {0, 0}, {300, 300});
  window.SetDrawingOrder(120);
  engine::Node& effect = *root->CreateChild("Effect");
  effect.SetSize({100, 100});
  engine::Node& spark = *effect.CreateChild("Spark");
  spark.SetSize({10, 10});
  spark.Add<engine::Sprite>("BuildOut/Common/Sprites/Star");
  // Switched off before UIDepth is added, so the order check below shows that inactive nodes are
  // reached too.
  spark.SetActive(false);
  engine::Node& holder = *effect.CreateChild("Holder");
  engine::Node& text = *holder.CreateChild("Text");
  text.SetSize({10, 10});
  text.Add<engine::Label>("x");
  effect.Add<UIDepth>(130);

  Frame(1.0 / 60);
  EXPECT_EQ(effect.DrawingOrder(), 130);
  EXPECT_EQ(spark.DrawingOrder(), 130);
  EXPECT_EQ(text.DrawingOrder(), 130);
  EXPECT_EQ(holder.DrawingOrder(), std::nullopt) << "draws nothing itself";

  // The list runs from back to front, so its last entry is drawn on top. The inactive spark adds
  // nothing, which leaves the window's piece and the text.
  engine::DrawList list;
  engine::BuildDrawList(*root, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.back().kind, engine::DrawCommand::Kind::Text) << "above the window at 120";
}

class PlayVideoTest : public ComponentTest {
 protected:
  // Builds a three-frame clip at 10 frames a second, so each frame lasts 0.1 s. The sprite is
  // there for PlayVideo to write to, and Shown reads the texture back from it.
  VideoPlayer& Player(bool loop) {
    engine::Node& n = *root->CreateChild("Promo");
    n.SetSize({300, 200});
    auto& image = n.Add<engine::Sprite>();
    (void)image;
    n.Add<PlayVideo>();
    auto& player = n.Add<VideoPlayer>();
    player.frameRate = 10;
    player.isLooping = loop;
    player.SetFrames({"a", "b", "c"});
    player.Play();
    return player;
  }
  std::string Shown() { return root->Find("Promo")->Get<engine::Sprite>()->Texture(); }
};

TEST_F(PlayVideoTest, ShowsThePlayersCurrentFrameEachFrame) {
  Player(true);
  std::vector<std::string> seen;
  // Half a frame's time first, so that later samples fall at 0.15, 0.25 and so on, midway between
  // frame changes, where rounding of the time sum cannot tip the result.
  Frame(0.05);
  for (int i = 0; i < 8; ++i) {
    Frame(0.1);
    seen.push_back(Shown());
  }
  // A frame reaches the picture one update after the player moves to it.
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "a", "b", "c", "a", "b"}));
}

TEST_F(PlayVideoTest, AClipThatDoesNotLoopHoldsItsLastFrame) {
  VideoPlayer& player = Player(false);
  // The clip lasts 0.3 s, so by 1 s it has long ended; a looping one would still be playing.
  RunUntil(1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(Shown(), "c");
  EXPECT_EQ(VideoPlayer::NumberedFrames("F_", 2), (std::vector<std::string>{"F_1", "F_2"}));
}

}  // namespace
}  // namespace gb::test
