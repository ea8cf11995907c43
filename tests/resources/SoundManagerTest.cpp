/*
 * Drives the sound manager against a fake audio device and a fake resource store, so that plays,
 * pauses, looping and volume can be read from records instead of heard. The fixture swaps these in
 * for the process-wide services and puts them away after each test. A first PlaySound only starts
 * a background load, and its player appears when the scheduler advances, so tests step a frame
 * before looking. Once a player exists, requests act on it at once, and PreLoad creates its
 * players without waiting for a frame. The tests cover the two switches, sharing by name, pausing,
 * failed loads and the release of other modules' sounds.
 */
#include "resources/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeAudio.h"
#include "FakeStore.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/time/Scheduler.h"
#include "persistence/Cookie.h"
#include "resources/ResourceManager.h"
#include "resources/SoundDefs.h"

namespace {

using gb::Cookie;
using gb::SoundManager;

class Sound : public ::testing::Test {
 protected:
  // One test also calls this directly to start over between cases, so it must replace everything a
  // previous run left behind, including the records.
  void SetUp() override {
    engine::SetLogToStderr(false);
    players.clear();
    engine::SetMainPreferences(std::make_unique<engine::MemoryPreferences>());
    Cookie::SetString("isOpenAudio", "1");
    Cookie::SetString("isOpenSound", "1");
    engine::SetMainAudio(std::make_unique<gbtest::FakeAudio>(players));
    auto owned = std::make_unique<gbtest::FakeStore>();
    // The resource manager takes ownership below; this raw pointer stays usable for settings and
    // counters until the manager is reset.
    store = owned.get();
    store->servesAnySound = true;
    // Loads report done at their first poll, so a single frame is enough for a player to arrive.
    store->finishAtOnce = true;
    gb::ResourceManager::Reset(std::move(owned));
    SoundManager::ResetInst();
  }
  void TearDown() override {
    // The manager goes first, while the store and audio device that its players came from are
    // still in place.
    SoundManager::ResetInst();
    gb::ResourceManager::Reset();
    engine::SetMainAudio(nullptr);
    engine::SetMainPreferences(nullptr);
    engine::SetLogToStderr(true);
  }
  static void NextFrame() { engine::MainScheduler().Advance(1.0 / 60); }
  // The record of the player made for `name`, if any.
  gbtest::PlayerLog* Log(const std::string& name) {
    // The leading slash makes the match exact, so "bg" does not find "number_bg.wav". The first
    // record wins, which after a reload is the old player's record, not the new one's.
    for (auto& p : players)
      if (p->file.ends_with("/" + name + ".wav")) return p.get();
    return nullptr;
  }
  static SoundManager& Sm() { return SoundManager::Inst(); }

  // The records are shared, so they can still be read after the manager has let go of the player
  // they describe.
  std::vector<std::shared_ptr<gbtest::PlayerLog>> players;
  gbtest::FakeStore* store = nullptr;
};

TEST_F(Sound, EachSwitchGatesItsOwnNamesOnEveryPlay) {
  struct Case {
    const char* audio;
    const char* sound;
    const char* name;
    bool plays;
  };
  // Music names obey the first switch and all others the second. "tetrisBg" counts as an effect
  // and plays with music off, while "number_bg" is music and plays with effects off. An empty
  // switch value means off.
  const Case cases[] = {
      {"0", "1", "bg", false},     {"0", "1", "tetrisBg", true}, {"0", "1", "danger", false},
      {"1", "0", "put_on", false}, {"1", "0", "HomeBG", true},   {"1", "0", "number_bg", true},
      {"0", "0", "StarBg", false}, {"1", "1", "comboo3", true},  {"", "1", "bg", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a fresh manager because "bg" occurs in more than one row and an earlier
    // player could affect the result.
    SetUp();
    Cookie::SetString("isOpenAudio", c.audio);
    Cookie::SetString("isOpenSound", c.sound);
    Sm().PlaySound("Tetris", c.name, true, -1);
    NextFrame();
    auto* log = Log(c.name);
    EXPECT_EQ(log != nullptr && log->playing, c.plays);
  }

  // Read again on every request, not remembered.
  SetUp();
  Sm().PlaySound("Tetris", "put_on");
  NextFrame();
  Cookie::SetString("isOpenSound", "0");
  Sm().PlaySound("Tetris", "put_on");
  // The request made while the switch was off is dropped, not queued: the count stays at 1 here
  // and reaches only 2 after the next one.
  EXPECT_EQ(Log("put_on")->plays, 1);
  Cookie::SetString("isOpenSound", "1");
  Sm().PlaySound("Tetris", "put_on");
  EXPECT_EQ(Log("put_on")->plays, 2);
}

TEST_F(Sound, OneNameIsOnePlayerThatRestartsWhicheverModuleAsks) {
  Sm().PlaySound("Tetris", "put_on");
  EXPECT_EQ(Sm().GetPlayer("put_on"), nullptr);  // arrives with the next frame
  NextFrame();
  ASSERT_NE(Sm().GetPlayer("put_on"), nullptr);
  Sm().PlaySound("Tetris", "put_on");
  Sm().PlaySound("Common", "put_on");
  EXPECT_EQ(players.size(), 1u);
  // One play came from the request that loaded the sound and two from the later ones, the last of
  // which named another module yet started no second load.
  EXPECT_EQ(Log("put_on")->plays, 3);
  EXPECT_EQ(store->starts, 1);
  EXPECT_EQ(Sm().PlayerCount(), 1u);

  // Two requests in flight before the first arrives still make one player.
  Sm().PlaySound("Number", "m_shoot");
  Sm().PlaySound("Number", "m_shoot");
  NextFrame();
  EXPECT_EQ(Sm().PlayerCount(), 2u);
  // Both waiting requests are carried out when the sound arrives, so the one shared player is
  // started twice.
  EXPECT_EQ(Log("m_shoot")->plays, 2);
  EXPECT_EQ(std::count_if(players.begin(), players.end(),
                          [](auto& p) { return p->file.ends_with("m_shoot.wav"); }),
            1);
}

TEST_F(Sound, LoopingSticksAndVolumeChangesOnlyWhenAboveZero) {
  Sm().PlaySound("Tetris", "bg", true, 0.4f);
  NextFrame();
  auto* bg = Log("bg");
  ASSERT_TRUE(bg);
  EXPECT_TRUE(bg->loop);
  EXPECT_FLOAT_EQ(bg->volume, 0.4f);
  // Neither -1 nor 0 touches the volume of 0.4, and passing false for looping does not undo an
  // earlier true.
  Sm().PlaySound("Tetris", "bg", false, -1);
  Sm().PlaySound("Tetris", "bg", false, 0);
  EXPECT_TRUE(bg->loop);
  EXPECT_TRUE(Sm().IsLooping("bg"));
  EXPECT_FLOAT_EQ(bg->volume, 0.4f);
  Sm().PlaySound("Tetris", "bg", false, 0.9f);
  EXPECT_FLOAT_EQ(bg->volume, 0.9f);
}

TEST_F(Sound, PauseStopsTheMusicAndLeavesEffectsSounding) {
  Sm().PlaySound("Tetris", "bg", true);
  Sm().PlaySound("Tetris", "firework");
  Sm().PlaySound("Tetris", "HomeBG", true);
  NextFrame();
  // Stopping this music first shows that pausing touches only music that is playing; "firework" is
  // no music name and keeps sounding.
  Sm().StopSound("HomeBG");
  Sm().PauseSound();
  EXPECT_FALSE(Log("bg")->playing);
  EXPECT_EQ(Log("bg")->pauses, 1);
  EXPECT_TRUE(Log("firework")->playing);
  EXPECT_EQ(Log("HomeBG")->pauses, 0);  // stopped already, not playing

  EXPECT_NO_THROW(Sm().StopSound("never_loaded"));
  EXPECT_EQ(Sm().GetPlayer("never_loaded"), nullptr);

  Sm().SetButton("Tetris", "button");
  Sm().PlayButton();
  NextFrame();
  ASSERT_TRUE(Log("button"));
  EXPECT_TRUE(Log("button")->playing);
  EXPECT_FALSE(Log("button")->loop);
}

TEST_F(Sound, AMissingSoundIsReportedAndTriedAgainLater) {
  store->missingSounds = {"nope"};
  engine::LogCapture log;
  Sm().PlaySound("Tetris", "nope");
  NextFrame();
  EXPECT_TRUE(log.ContainsError("加载声音失败,声音名字:nope"));
  EXPECT_EQ(Sm().PlayerCount(), 0u);
  Sm().PlaySound("Tetris", "nope");
  // The second start shows that a failure is not remembered: the store is asked again.
  EXPECT_EQ(store->starts, 2);
}

TEST_F(Sound, PreloadMakesSilentPlayersForTheNamesThatHaveNone) {
  Sm().PlaySound("Tetris", "button");
  NextFrame();
  engine::AudioPlayer* button = Sm().GetPlayer("button");

  store->missingSounds = {"lose"};
  engine::LogCapture log;
  // No frame is stepped after this call, so the players and the error for "lose" must be there
  // when it returns.
  Sm().PreLoad("Tetris", gb::SoundDefs::PreLoad);
  EXPECT_TRUE(log.ContainsError("加载声音失败,声音名字:lose"));
  // Of the fifteen names "lose" fails and "button" already has its player, which leaves fourteen
  // in total, with the existing one kept and not replaced.
  EXPECT_EQ(Sm().PlayerCount(), gb::SoundDefs::PreLoad.size() - 1);
  EXPECT_EQ(Sm().GetPlayer("button"), button);
  for (const auto& name : gb::SoundDefs::PreLoad) {
    if (name == "lose" || name == "button") continue;
    ASSERT_TRUE(Log(name)) << name;
    EXPECT_EQ(Log(name)->plays, 0) << name;
    EXPECT_TRUE(Log(name)->file.starts_with("BuildOut/Tetris/Sounds/")) << name;
  }
}

// A screen opening lets go of the players other modules loaded, except the shared set, the button
// and any still sounding; its own module's stay.
TEST_F(Sound, AScreenLetsGoOfOtherModulesSoundsButTheSharedAndSoundingOnes) {
  Sm().SetButton("Tetris", "button");
  Sm().PreLoad("Tetris", {"button", "lose"});
  Sm().PreLoad("Common", gb::SoundDefs::PreCommonLoad);
  Sm().PreLoad("Jump", {"jump", "jump_land"});
  Sm().PreLoad("PopStar", {"pop"});
  // Sounding is all that protects this player, since its module is neither the one opening nor the
  // shared one.
  Sm().PlaySound("Jump", "jump_land");
  NextFrame();
  Sm().LetGoOfSoundsOutside("PopStar");
  EXPECT_EQ(Sm().GetPlayer("lose"), nullptr);
  EXPECT_EQ(Sm().GetPlayer("jump"), nullptr);
  EXPECT_NE(Sm().GetPlayer("pop"), nullptr);
  EXPECT_NE(Sm().GetPlayer("button"), nullptr);
  EXPECT_NE(Sm().GetPlayer("jump_land"), nullptr) << "still sounding";
  for (const auto& name : gb::SoundDefs::PreCommonLoad)
    EXPECT_NE(Sm().GetPlayer(name), nullptr) << name;
  Sm().StopSound("jump_land");
  // With "jump_land" stopped and PopStar no longer the module opening, both players lose what kept
  // them in the first round.
  Sm().LetGoOfSoundsOutside("Common");
  EXPECT_EQ(Sm().GetPlayer("jump_land"), nullptr);
  EXPECT_EQ(Sm().GetPlayer("pop"), nullptr);
  Sm().PlaySound("Jump", "jump");  // a sound let go loads again when asked for
  NextFrame();
  ASSERT_NE(Sm().GetPlayer("jump"), nullptr);
  // The newest record is read directly because a lookup by name would return the one left by the
  // player let go earlier.
  EXPECT_TRUE(players.back()->file.ends_with("/jump.wav"));
  EXPECT_EQ(players.back()->plays, 1) << "a new player";
}

TEST(SoundDefs, MusicNamesAndPreloadGroups) {
  for (const char* music : {"bg", "StarBg", "number_bg", "HomeBG", "danger"})
    EXPECT_TRUE(gb::SoundDefs::isBg(music)) << music;
  // Names are matched exactly, including case: "BG" and "tetrisBg" are not music although they
  // resemble names that are.
  for (const char* effect : {"tetrisBg", "put_on", "BG", "", "comboo0", "1_1"})
    EXPECT_FALSE(gb::SoundDefs::isBg(effect)) << effect;

  EXPECT_EQ(gb::SoundDefs::PreCommonLoad.size(), 3u);
  EXPECT_EQ(gb::SoundDefs::PreLoad.size(), 15u);
  EXPECT_EQ(gb::SoundDefs::PreNumberLoad.size(), 7u);
  EXPECT_EQ(gb::SoundDefs::PreStarLoad.size(), 6u);
  const auto& notes = gb::SoundDefs::PreCompoundLoad;
  // The notes are two runs of eleven: indexes 0 to 10 hold "1_1" to "1_11" and indexes 11 to 21
  // hold "2_1" to "2_11".
  ASSERT_EQ(notes.size(), 22u);
  EXPECT_EQ(notes.front(), "1_1");
  EXPECT_EQ(notes[10], "1_11");
  EXPECT_EQ(notes[11], "2_1");
  EXPECT_EQ(notes.back(), "2_11");
}

}  // namespace
