#include <gtest/gtest.h>

#include "app/SceneClient.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/Window.h"

namespace {

// The program's client, watched: which screen each drawn frame showed.
class WatchedClient final : public engine::FrameClient {
 public:
  void Advance(double dt) override { inner_.Advance(dt); }
  void BuildFrame(engine::DrawList& out) override {
    inner_.BuildFrame(out);
    drawn.push_back(engine::MainScenes().CurrentName());
  }
  void Press(engine::Vec2 p) override { inner_.Press(p); }
  void Move(engine::Vec2 p) override { inner_.Move(p); }
  void Release(engine::Vec2 p) override { inner_.Release(p); }
  void Key(const std::string& k) override { inner_.Key(k); }
  bool ConsumeRedraw() override { return inner_.ConsumeRedraw(); }
  bool IsAnimating() const override { return inner_.IsAnimating(); }
  std::optional<double> NextWakeIn() const override { return inner_.NextWakeIn(); }
  nlohmann::json DumpTree() const override { return inner_.DumpTree(); }
  void OnQuit() override { inner_.OnQuit(); }

  std::vector<std::string> drawn;

 private:
  app::SceneClient inner_;
};

Uint32 PushQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

// A screen opened in the background (as a game card does) while nothing else happens: the load
// steps and the new screen is drawn with no input at all, not when the mouse next moves.
TEST(SceneClientLoop, ABackgroundSceneLoadIsDrawnWithoutInput) {
  engine::SetLogToStderr(false);
  auto window = engine::Window::Open({true, {}, "test"});
  ASSERT_TRUE(window);
  engine::MainScenes().Register("First", [] { return std::make_unique<engine::Scene>(); });
  engine::MainScenes().Register("Second", [] { return std::make_unique<engine::Scene>(); });
  engine::MainScenes().Load("First");
  WatchedClient client;
  {
    engine::FrameLoop loop(*window, client, engine::LoopOptions{});
    engine::MainScenes().LoadAsync("Second");
    SDL_TimerID timer = SDL_AddTimer(600, PushQuit, nullptr);
    EXPECT_EQ(loop.Run(), 0);
    SDL_RemoveTimer(timer);
  }
  ASSERT_FALSE(client.drawn.empty());
  EXPECT_EQ(client.drawn.back(), "Second");
  engine::MainScenes().Unload();
}

}  // namespace
