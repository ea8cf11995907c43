/*
 * Keeps one audio player per sound name and starts it on request, subject to the player's music
 * and effect switches. A play request uses the existing player if there is one; otherwise music is
 * opened on the spot and effects go through a background load that ends in OnClipArrived. Both
 * routes store into the same map, so each checks for an existing entry before adding one. Entries
 * leave the map when another module's screen opens or the whole manager is reset.
 */
#include "resources/SoundManager.h"

#include <algorithm>

#include "core/LogDebug.h"
#include "engine/device/Audio.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "resources/ResourceManager.h"
#include "resources/SoundDefs.h"

namespace gb {
namespace {

// Never destroyed at exit: its players belong to an audio device that may be closed by then.
SoundManager*& Slot() {
  static SoundManager* manager = nullptr;
  return manager;
}

}  // namespace

// The manager holds the only strong reference to this token, so destroying the manager expires the
// weak copies held by its pending loads.
SoundManager::SoundManager() : alive_(std::make_shared<bool>(true)) {}

// Defined here because destroying the players needs the full AudioPlayer type, which the header
// only forward-declares.
SoundManager::~SoundManager() = default;

SoundManager& SoundManager::Inst() {
  if (!Slot()) Slot() = new SoundManager();
  return *Slot();
}

void SoundManager::ResetInst() {
  delete Slot();
  Slot() = nullptr;
}

bool SoundManager::SwitchAllows(std::string_view name) {
  auto key = SoundDefs::isBg(name) ? CookieDefs::isOpenAudio : CookieDefs::isOpenSound;
  // Only a stored value of 1 lets the sound play.
  return Cookie::GetStringAsInt(key) == 1;
}

void SoundManager::LogLoadFailure(std::string_view name) {
  LogDebug::LogError("加载声音失败,声音名字:" + std::string(name));
}

SoundManager::Player* SoundManager::Find(std::string_view name) {
  auto it = DicSound.find(name);
  return it == DicSound.end() ? nullptr : &it->second;
}

// Expects an entry that already has a player. With the default volume of -1 the player keeps its
// level, and 0 does the same rather than muting.
void SoundManager::Start(Player& entry, bool isLoop, float volume) {
  if (isLoop) {
    entry.loop = true;
    entry.player->SetLoop(true);
  }
  if (volume > 0) entry.player->SetVolume(volume);
  entry.player->Play();
}

void SoundManager::PlaySound(std::string_view moduleName, std::string_view assetPath, bool isLoop,
                             float volume) {
  if (!SwitchAllows(assetPath)) return;
  // Music streams from its file, so opening it is cheap enough to do at once.
  if (!Find(assetPath) && SoundDefs::isBg(assetPath)) LoadSound(moduleName, assetPath);
  if (Player* entry = Find(assetPath)) {
    Start(*entry, isLoop, volume);
    return;
  }
  std::string name(assetPath);
  // The callback may run after ResetInst, when `this` dangles, so it tests this token before
  // touching any member. It can also run before AsyncLoadSound returns, if the path is cached.
  std::weak_ptr<bool> alive = alive_;
  ResourceManager::AsyncLoadSound(moduleName, assetPath,
                                  [this, alive, module = std::string(moduleName), name, isLoop,
                                   volume](const std::shared_ptr<const AudioClip>& clip) {
                                    if (alive.expired()) return;
                                    OnClipArrived(module, name, clip, isLoop, volume);
                                  });
}

void SoundManager::OnClipArrived(const std::string& moduleName, const std::string& name,
                                 const std::shared_ptr<const AudioClip>& clip, bool isLoop,
                                 float volume) {
  if (!clip) {
    LogLoadFailure(name);
    return;
  }
  // Two requests can be in flight for one name; the first player stays the only one.
  if (Player* entry = Find(name)) {
    Start(*entry, isLoop, volume);
    return;
  }
  auto player = clip->CreatePlayer(SoundDefs::isBg(name));
  if (!player) {
    LogLoadFailure(name);
    return;
  }
  // The assignment yields a reference to the entry inside the map, so Start works on the stored
  // player, not on a temporary.
  Start(DicSound[name] = Player{std::move(player), false, moduleName}, isLoop, volume);
}

void SoundManager::PlayButton() {
  PlaySound(buttonModuleName, buttonAssetPath, false, -1);
}

void SoundManager::SetButton(std::string_view moduleName, std::string_view assetPath) {
  buttonModuleName = moduleName;
  buttonAssetPath = assetPath;
}

void SoundManager::StopSound(std::string_view assetPath) {
  if (Player* entry = Find(assetPath)) entry->player->Stop();
}

void SoundManager::PreLoad(std::string_view moduleName, const std::vector<std::string>& lstLoad) {
  // Looking up each name just before loading it means a name listed twice is loaded once, provided
  // the first load succeeded.
  for (const auto& name : lstLoad)
    if (!Find(name)) LoadSound(moduleName, name);
}

void SoundManager::LetGoOfSoundsOutside(std::string_view moduleName) {
  const std::vector<std::string>& common = SoundDefs::PreCommonLoad;
  for (auto it = DicSound.begin(); it != DicSound.end();) {
    // A player survives on any one of these grounds. Entering "Number" drops an idle "Tetris"
    // effect, but one still playing stays until a later call finds it silent.
    const bool keep = it->second.module == moduleName || it->first == buttonAssetPath ||
                      std::find(common.begin(), common.end(), it->first) != common.end() ||
                      it->second.player->IsPlaying();
    // erase destroys the player and returns the following iterator, which keeps the walk valid.
    it = keep ? std::next(it) : DicSound.erase(it);
  }
}

void SoundManager::PreLoadGame(std::string_view moduleName) {
  PreLoad(moduleName, SoundDefs::EffectsOf(moduleName));
}

void SoundManager::LoadSound(std::string_view moduleName, std::string_view assetPath) {
  auto clip = ResourceManager::LoadSound(moduleName, assetPath);
  if (!clip) {
    LogLoadFailure(assetPath);
    return;
  }
  // An existing player wins over the new clip, since replacing it would destroy a player that may
  // be sounding.
  if (Find(assetPath)) return;
  auto player = clip->CreatePlayer(SoundDefs::isBg(assetPath));
  if (!player) {
    LogLoadFailure(assetPath);
    return;
  }
  DicSound[std::string(assetPath)] = Player{std::move(player), false, std::string(moduleName)};
}

void SoundManager::PauseSound() {
  for (auto& [name, entry] : DicSound)
    if (entry.loop && entry.player->IsPlaying()) entry.player->Pause();
}

// The pointer is borrowed: it dies with its entry, in LetGoOfSoundsOutside or ResetInst.
engine::AudioPlayer* SoundManager::GetPlayer(std::string_view name) const {
  auto it = DicSound.find(name);
  return it == DicSound.end() ? nullptr : it->second.player.get();
}

// Tells whether looping was ever requested, not whether the sound is playing now; unknown names
// give false.
bool SoundManager::IsLooping(std::string_view name) const {
  auto it = DicSound.find(name);
  return it != DicSound.end() && it->second.loop;
}

}  // namespace gb
