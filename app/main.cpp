// gamebox: flags, engine set-up, the screens of the registered games, run loop.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/DemoScreen.h"
#include "app/Options.h"
#include "app/PlaceholderHome.h"
#include "app/SceneClient.h"
#include "core/Random.h"
#include "engine/base/AtomicFile.h"
#include "engine/base/DataDir.h"
#include "engine/base/InstanceLock.h"
#include "engine/base/Log.h"
#include "engine/base/StateDir.h"
#include "engine/device/Audio.h"
#include "engine/device/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/FrontRequest.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/PixelMemory.h"
#include "engine/sdl/Window.h"
#include "engine/sdl/WindowIcon.h"
#include "engine/text/FontChoice.h"
#include "games/block/rules/TetrisGameData.h"
#include "games/merge/rules/CompoundGameData.h"
#include "games/number/rules/NumberGameData.h"
#include "games/sliding/rules/KlotskiGameData.h"
#include "games/star/rules/StarGameData.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "persistence/GameDataManager.h"
#include "resources/SoundManager.h"
#include "shell/GameCatalogue.h"
#include "shell/ShellScenes.h"
#include "ui/localisation/DeviceLanguage.h"
#include "ui/localisation/StringDefs.h"
#include "ui/manager/UIComponentTypes.h"

namespace {

// What earlier versions kept in the data directory and is state now.
const std::vector<std::string> kStateFiles = {"window.json", "gamebox.log", "gamebox.log.1",
                                              "analytics.log", "analytics.log.1"};

void SetUpDataDirectory(const app::Options& options) {
  if (!options.dataDir.empty()) {
    engine::SetDataDirectory(options.dataDir);
    engine::SetStateDirectory(options.dataDir);  // a chosen folder keeps everything together
  }
  const auto moved = engine::MoveStateFrom(engine::DataDirectory(), kStateFiles);
  engine::SetLogFile(engine::StateDirectory() / "gamebox.log");
  for (const std::string& line : moved) engine::LogInfo(line);
}

// A second copy on the folder would overwrite the first one's purse and saves with its own view
// of them: it shows the running copy's window instead, and ends.
int RefuseSecondCopy(const engine::InstanceClaim& claim) {
  const bool asked = claim.holder && engine::AskToComeToFront(*claim.holder);
  engine::LogError("Game Box is already running on the data folder " +
                   engine::DataDirectory().string() +
                   (claim.holder ? " (process " + std::to_string(*claim.holder) + ")" : "") +
                   (asked ? "; its window is brought to the front" : "") +
                   ". One copy at a time keeps the coins and saved games of a folder whole; "
                   "another folder can be given with --data-dir.");
  return EXIT_FAILURE;
}

void RemoveLeftovers() {
  for (const std::string& name : engine::RemoveLeftoverTemporaries(engine::DataDirectory()))
    engine::LogInfo("removed " + name + ", left by a write that was cut short");
}

void SetUpServices(const app::Options& options) {
  engine::Device::Get().Configure({options.lang, options.offline});
  if (options.seed) gb::MainRng().Seed(*options.seed);
  // Headless runs are scripted and silent: no device is opened, nothing waits for one.
  if (!options.headless) {
    if (auto audio = engine::OpenMixerAudio()) engine::SetMainAudio(std::move(audio));
  }
  // Every text follows the stored language from the first lookup on.
  gb::StringDefs::SetLanguageSource(
      [] { return gb::Cookie::GetString(gb::CookieDefs::CurLanguage); });
  gb::UIComponentTypes::Register();
}

// The home asks whether to continue a saved game only when its own game's reader takes it.
void RegisterSavedRecords() {
  gb::GameDataManager::RegisterRecord<gb::block::TetrisGameData>(gb::GameType::Tetris);
  gb::GameDataManager::RegisterRecord<gb::CompoundGameData>(gb::GameType::Compound);
  gb::GameDataManager::RegisterRecord<gb::KlotskiGameData>(gb::GameType::Klotski);
  gb::GameDataManager::RegisterRecord<gb::NumberGameData>(gb::GameType::NumberGame);
  gb::GameDataManager::RegisterRecord<gb::StarGameData>(gb::GameType::PopStar);
}

void RegisterScenes(const std::string& locale) {
  // The engine's own test screen: the end-to-end test of the frame loop drives it.
  engine::MainScenes().Register("Placeholder",
                                [locale] { return app::MakePlaceholderHome(locale); });
  engine::MainScenes().Register("Demo", app::MakeDemoScreen);
  // Every game the build linked in (gb_link_games), by its row.
  for (const gb::GameEntry& game : gb::GameCatalogue()) {
    if (game.makeScene != nullptr)
      engine::MainScenes().Register(std::string(game.scene), game.makeScene);
  }
  // A game's effects load as its screen opens, and go when another screen does.
  engine::MainScenes().AddSceneChanged([](const std::string&, const std::string& to) {
    const gb::GameEntry* game = gb::FindGameByScene(to);
    const std::string_view module = game                    ? game->module
                                    : to == "SinglePopStar" ? "PopStar"
                                                            : "Common";
    gb::SoundManager::Inst().LetGoOfSoundsOutside(module);
    if (module != "Common") gb::SoundManager::Inst().PreLoadGame(module);
  });
}

}  // namespace

int main(int argc, char** argv) {
  engine::ListenForFrontRequests();  // before any thread starts
  engine::MapBigPixelBlocksWhole();
  app::Options options;
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;

  SetUpDataDirectory(options);
  // Held to the very end: the key store is closed after main returns.
  static const engine::InstanceClaim claim = engine::ClaimDataDirectory(engine::DataDirectory());
  if (!claim.Granted()) return RefuseSecondCopy(claim);
  RemoveLeftovers();
  SetUpServices(options);
  engine::LogInfo(std::string("gamebox ") + GAMEBOX_VERSION + " starting, data in " +
                  engine::DataDirectory().string() + ", state in " +
                  engine::StateDirectory().string());

  engine::NameWindowsForDesktop(GAMEBOX_APP_ID);
  engine::WindowOptions windowOptions{options.headless, engine::StateDirectory() / "window.json",
                                      "Game Box"};
  windowOptions.renderer = engine::ParseRendererChoice(options.renderer);
  auto window = engine::Window::Open(windowOptions);
  if (!window) return EXIT_FAILURE;
  if (!options.headless) engine::SetWindowIcon(window->Sdl());  // nobody sees a headless icon
  // Most players keep the device's language: its fonts are found while the home is built. Not
  // before: fontconfig reads the environment as it starts, which the steps above still write
  // (window class names, SDL's own start-up), and reading it while it is written is a crash.
  engine::WarmUpFontChains(
      std::string(gb::FirstLanguageFromDevice(engine::Device::Get().Locale())));

  engine::LoopOptions loop;
  if (!options.inputFile.empty()) {
    auto script = engine::LoadInputScript(options.inputFile);
    if (!script) return EXIT_FAILURE;
    loop.input = std::move(*script);
  }
  loop.screenshots = options.screenshots;
  loop.treeDumps = options.treeDumps;
  loop.quitAfter = options.quitAfter;
  loop.fixedStep = options.headless || !options.inputFile.empty();
  loop.checkDamage = options.checkDamage;

  RegisterSavedRecords();
  RegisterScenes(engine::Device::Get().Locale());
  gb::RegisterShellScenes(engine::MainScenes(), options.host);
  if (!options.scene.empty() && !engine::MainScenes().IsRegistered(options.scene)) {
    engine::LogError("--scene " + options.scene + ": no screen of that name");
    return EXIT_FAILURE;
  }
  engine::MainScenes().Load(gb::FirstScreenName(options.channel));
  if (!options.scene.empty()) engine::MainScenes().Load(options.scene);

  app::SceneClient client;
  int code = engine::FrameLoop(*window, client, std::move(loop)).Run();
  engine::MainScenes().Shutdown();
  window.reset();
  engine::SetMainAudio(nullptr);
  SDL_Quit();
  engine::LogInfo("gamebox ended");
  return code;
}
