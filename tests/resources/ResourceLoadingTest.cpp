/*
 * Checks how a module, asset name and kind become a store path, how the cache keeps several kinds
 * under one path, and how background loads complete. The async tests put a FakeStore behind
 * ResourceManager, decide when its loads finish, and step the main scheduler by hand. Completions
 * push tagged strings into one vector, so its contents show both the order and the result of the
 * requests.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeStore.h"
#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
#include "resources/ResourceCache.h"
#include "resources/ResourceManager.h"

namespace {

using gb::ResourceManager;
using gb::ResourceType;

// Pending loads are looked at when the scheduler advances, so each call gives the loader one walk
// over them.
void NextFrame() {
  engine::MainScheduler().Advance(1.0 / 60);
}

TEST(ResourcePaths, FollowTheFixedLayout) {
  struct Case {
    const char* module;
    const char* asset;
    ResourceType type;
    const char* path;
  };
  const Case cases[] = {
      {"Tetris", "UI/GamePage", ResourceType::Template,
       "BuildOut/Tetris/Templates/UI/GamePage.json"},
      {"Tetris", "Block/0", ResourceType::Sprite, "BuildOut/Tetris/Sprites/Block/0.asset"},
      {"Number", "s_merged", ResourceType::Sound, "BuildOut/Number/Sounds/s_merged.asset"},
      {"Common", "Bg", ResourceType::Texture, "BuildOut/Common/Textures/Bg.asset"},
      {"Common", "Round", ResourceType::Font, "BuildOut/Common/Fonts/Round.asset"},
      {"Tetris", "grey", ResourceType::Material, "BuildOut/Tetris/Materials/grey.mat"},
  };
  for (const auto& c : cases) {
    std::string path = ResourceManager::GetRealPath(c.module, c.asset, c.type);
    EXPECT_EQ(path, c.path);
    // StorePath removes exactly the ending of the kind: BuildOut/Tetris/Sprites/Block/0.asset
    // becomes BuildOut/Tetris/Sprites/Block/0, and adding .asset back gives the full path again.
    EXPECT_EQ(gb::StorePath(path) + std::string(gb::ResourceEnding(c.type)), path);
    EXPECT_FALSE(gb::StorePath(path).ends_with(gb::ResourceEnding(c.type)));
  }
}

TEST(ResourceCache, KeepsTheFirstAssetAsDefaultAndLaterOnesByKind) {
  gb::ResourceCache cache;
  auto sprite = std::make_shared<gb::SpriteContainer>(gb::PictureRef{"a"});
  auto texture = std::make_shared<gb::TextureContainer>(gb::PictureRef{"a"});
  EXPECT_EQ(cache.GetResource("p"), nullptr);
  // Added without a kind, the sprite becomes the default for the path, yet asking for it as a
  // Sprite finds it too.
  cache.AddResource("p", sprite);
  cache.AddResource("p", texture, ResourceType::Texture);
  EXPECT_EQ(cache.GetResource("p"), sprite);
  EXPECT_EQ(cache.GetResource("p", ResourceType::Sprite), sprite);
  EXPECT_EQ(cache.GetResource("p", ResourceType::Texture), texture);
  // A kind that was not stored gives null rather than falling back to the default.
  EXPECT_EQ(cache.GetResource("p", ResourceType::Sound), nullptr);
  EXPECT_EQ(cache.PathOf(texture.get()), "p");
  // Size counts paths, not assets: the sprite and the texture share "p".
  EXPECT_EQ(cache.Size(), 1u);
}

class AsyncLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetLogToStderr(false);
    auto owned = std::make_unique<gbtest::FakeStore>();
    // ResourceManager takes ownership below, so this plain pointer is good just until TearDown
    // resets the manager.
    store = owned.get();
    store->assets[kSpritePath] = std::make_shared<gb::SpriteContainer>(gb::PictureRef{"pic"});
    store->assets[kOtherPath] = std::make_shared<gb::SpriteContainer>(gb::PictureRef{"other"});
    ResourceManager::Reset(std::move(owned));
  }
  void TearDown() override {
    ResourceManager::Reset();
    engine::SetLogToStderr(true);
  }
  // The store is asked by path without the ending, so the fake's assets must be keyed the same
  // way.
  static constexpr const char* kSpritePath = "BuildOut/Tetris/Sprites/Star";
  static constexpr const char* kOtherPath = "BuildOut/Tetris/Sprites/Moon";
  gbtest::FakeStore* store = nullptr;
  std::vector<std::string> completed;

  void Request(const char* name, std::string tag) {
    // The tag is captured by value because the completion may run long after Request has returned;
    // the result is noted as "A=pic", or "A=none" on a miss.
    ResourceManager::AsyncLoadSprite("Tetris", name, [this, tag](std::optional<gb::PictureRef> p) {
      completed.push_back(tag + (p ? "=" + p->path : "=none"));
    });
  }
};

TEST_F(AsyncLoading, CompletesOnALaterFrameInRequestOrderThenFromTheCache) {
  Request("Star", "A");
  Request("Moon", "B");
  Request("Star", "C");
  EXPECT_TRUE(completed.empty());
  NextFrame();  // nothing finished yet
  EXPECT_TRUE(completed.empty());

  // Moon was asked for second but finishes first. B must complete without waiting for A, which
  // shows that one slow load does not hold up the others.
  store->Finish(kOtherPath);
  NextFrame();
  EXPECT_EQ(completed, (std::vector<std::string>{"B=other"}));

  store->Finish(kSpritePath);
  NextFrame();
  // A and C wait for the same path and complete in the same walk, in the order they were
  // requested.
  EXPECT_EQ(completed, (std::vector<std::string>{"B=other", "A=pic", "C=pic"}));
  EXPECT_EQ(ResourceManager::Loader().PendingCount(), 0u);

  // Cached now: completes before the request returns, without asking the store.
  int starts = store->starts;
  Request("Star", "D");
  EXPECT_EQ(completed.back(), "D=pic");
  EXPECT_EQ(store->starts, starts);

  // Loads at once never use the cache.
  int loads = store->loads;
  // The cached Star does not spare this call a trip to the store, so loads rises by one.
  EXPECT_EQ(ResourceManager::LoadSprite("Tetris", "Star")->path, "pic");
  EXPECT_EQ(store->loads, loads + 1);
}

TEST_F(AsyncLoading, AMissWithNothingCachedIsAskedForAgain) {
  Request("Nowhere", "A");
  // Nothing is registered under this path, so the load finishes with a null asset, and the
  // completion still runs with an empty value.
  store->Finish("BuildOut/Tetris/Sprites/Nowhere");
  NextFrame();
  Request("Nowhere", "B");
  // B has been requested but no frame has passed, so only A is listed; the second start shows that
  // the miss was not remembered.
  EXPECT_EQ(completed, (std::vector<std::string>{"A=none"}));
  EXPECT_EQ(store->starts, 2);
}

TEST_F(AsyncLoading, AThrowingCompletionIsLoggedAndTheOthersStillRun) {
  store->finishAtOnce = true;
  ResourceManager::AsyncLoadSprite(
      "Tetris", "Star", [](std::optional<gb::PictureRef>) { throw std::runtime_error("boom"); });
  // This request sits behind the throwing one for the same path and must be served in the same
  // walk.
  Request("Star", "after");
  engine::LogCapture log;
  NextFrame();
  EXPECT_TRUE(log.ContainsError("boom"));
  EXPECT_EQ(completed, (std::vector<std::string>{"after=pic"}));
  // The cached path completes at once, and a throw there stays inside too.
  EXPECT_NO_THROW(ResourceManager::AsyncLoadSprite(
      "Tetris", "Star", [](std::optional<gb::PictureRef>) { throw std::runtime_error("again"); }));
  EXPECT_TRUE(log.ContainsError("again"));
}

TEST_F(AsyncLoading, ARequestMadeByACompletionWaitsForTheNextWalk) {
  // Star would be ready as soon as it is started, so what holds "second" back is the rule that a
  // walk does not take in requests added while it runs.
  store->finishAtOnce = true;
  ResourceManager::AsyncLoadSprite("Tetris", "Moon", [this](std::optional<gb::PictureRef>) {
    completed.push_back("first");
    Request("Star", "second");
  });
  NextFrame();
  EXPECT_EQ(completed, (std::vector<std::string>{"first"}));
  NextFrame();
  EXPECT_EQ(completed, (std::vector<std::string>{"first", "second=pic"}));
  // With nothing pending the loader leaves the scheduler idle.
  NextFrame();
  // A loader that kept itself scheduled with an empty list would leave work pending here.
  EXPECT_FALSE(engine::MainScheduler().HasPending());
}

}  // namespace
