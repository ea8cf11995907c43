#pragma once
// Every sound the box plays: its name (what the game asks for), the module whose Sounds folder it
// lives in, whether it is music or an effect, and the recipe that makes it.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx {

enum class SoundKind { Music, Effect };

struct SoundEntry {
  std::string name;
  std::string module;
  SoundKind kind = SoundKind::Effect;
  std::function<Signal()> recipe;
};

// In a fixed order, so generated listings are stable.
std::span<const SoundEntry> SoundCatalogue();
const SoundEntry* FindSound(std::string_view name);

const char* SoundKindName(SoundKind kind);

}  // namespace gb::sfx
