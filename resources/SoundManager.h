#pragma once
// Music and effects by name. Each name owns one player for the rest of the process, whatever
// module it was loaded from; playing a name starts its player from the beginning, so two quick
// plays of an effect restart it rather than overlap. The music and effect switches ("isOpenAudio",
// "isOpenSound") are read on every play; SoundDefs::isBg says which switch a name answers to.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/AudioClip.h"

namespace engine {
class AudioPlayer;
}

namespace gb {

class SoundManager {
 public:
  // Made on first use; lives for the process.
  static SoundManager& Inst();
  // Forgets every player and the button sound (tests; a fresh start).
  static void ResetInst();

  // A `volume` not above 0 leaves the player's volume as it is. A looping request turns looping
  // on for good: a later request without it does not turn it off. A name without a player is
  // loaded in the background and starts when it arrives (music: opened at once, it streams).
  void PlaySound(std::string_view moduleName, std::string_view assetPath, bool isLoop = false,
                 float volume = -1);
  void PlayButton();
  void SetButton(std::string_view moduleName, std::string_view assetPath);
  void StopSound(std::string_view assetPath);
  // Loads at once, and makes a (silent) player for, every name of the list that has none.
  void PreLoad(std::string_view moduleName, const std::vector<std::string>& lstLoad);
  void LoadSound(std::string_view moduleName, std::string_view assetPath);
  // A game's effects, loaded as the game is entered (not at start: most runs open one game).
  void PreLoadGame(std::string_view moduleName);
  // Pauses the looping players that are playing (the music); effects that sound go on.
  void PauseSound();
  // A screen of `moduleName` opened: every player loaded for another module is let go, except the
  // shared ones (the common set, the button) and any still sounding, so the home after a game holds
  // none of the game's sounds.
  void LetGoOfSoundsOutside(std::string_view moduleName);

  engine::AudioPlayer* GetPlayer(std::string_view name) const;  // null before its first load
  bool IsLooping(std::string_view name) const;
  std::size_t PlayerCount() const { return DicSound.size(); }
  const std::string& ButtonModuleName() const { return buttonModuleName; }
  const std::string& ButtonAssetPath() const { return buttonAssetPath; }

  SoundManager();
  ~SoundManager();
  SoundManager(const SoundManager&) = delete;
  SoundManager& operator=(const SoundManager&) = delete;

 private:
  struct Player {
    std::unique_ptr<engine::AudioPlayer> player;
    bool loop = false;
    std::string module;  // what it was loaded for
  };

  static bool SwitchAllows(std::string_view name);
  static void LogLoadFailure(std::string_view name);
  Player* Find(std::string_view name);
  void Start(Player& entry, bool isLoop, float volume);
  void OnClipArrived(const std::string& moduleName, const std::string& name,
                     const std::shared_ptr<const AudioClip>& clip, bool isLoop, float volume);

  std::map<std::string, Player, std::less<>> DicSound;
  std::string buttonModuleName;
  std::string buttonAssetPath;
  std::shared_ptr<bool> alive_;  // background loads check it: they may outlive a reset
};

}  // namespace gb
