/*
 * Looks up SDL_image and SDL_mixer functions by name in tables built at compile time.
 * OpenLinkedLibrary matches a file name to a table entry and returns that entry's address as the
 * handle; FindLinkedFunction casts the handle back and searches the entry's functions.
 */
#include "engine/web/LinkedLibraries.h"

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <cstring>
#include <string>

namespace engine::web {
namespace {

struct Function {
  const char* name;
  void* address;
};

struct Library {
  const char* soname;
  const Function* functions;
  std::size_t count;
};

// The text and the address come from one token, so they cannot disagree. The trailing comma is
// part of the macro, which is why the lists below have none between entries.
#define GB_LINKED(name) {#name, reinterpret_cast<void*>(&::name)},

const Function kImage[] = {GB_LINKED(IMG_Load) GB_LINKED(IMG_LoadSizedSVG_RW)
                               GB_LINKED(IMG_SavePNG)};

const Function kMixer[] = {
    GB_LINKED(Mix_AllocateChannels) GB_LINKED(Mix_CloseAudio) GB_LINKED(Mix_FreeChunk)
        GB_LINKED(Mix_FreeMusic) GB_LINKED(Mix_GetChunk) GB_LINKED(Mix_HaltChannel)
            GB_LINKED(Mix_HaltMusic) GB_LINKED(Mix_LoadMUS) GB_LINKED(Mix_LoadWAV)
                GB_LINKED(Mix_MusicDuration) GB_LINKED(Mix_OpenAudio) GB_LINKED(Mix_Pause)
                    GB_LINKED(Mix_PauseMusic) GB_LINKED(Mix_Paused) GB_LINKED(Mix_PausedMusic)
                        GB_LINKED(Mix_PlayChannel) GB_LINKED(Mix_PlayMusic) GB_LINKED(Mix_Playing)
                            GB_LINKED(Mix_PlayingMusic) GB_LINKED(Mix_QuerySpec)
                                GB_LINKED(Mix_Resume) GB_LINKED(Mix_ResumeMusic)
                                    GB_LINKED(Mix_Volume) GB_LINKED(Mix_VolumeMusic)};

#undef GB_LINKED

const Library kLibraries[] = {
    {"libSDL2_image-2.0.so.0", kImage, std::size(kImage)},
    {"libSDL2_mixer-2.0.so.0", kMixer, std::size(kMixer)},
};

std::string& LastError() {
  static std::string error;
  return error;
}

}  // namespace

void* OpenLinkedLibrary(const char* soname) {
  // The whole file name must match, version suffix included. The const_cast only fits the entry
  // into a void* handle; nothing here writes through it.
  for (const Library& library : kLibraries)
    if (std::strcmp(library.soname, soname) == 0) return const_cast<Library*>(&library);
  LastError() = std::string(soname) + " is not linked into this build";
  return nullptr;
}

// `library` must be a non-null handle from OpenLinkedLibrary, as the cast checks nothing. A name
// not found leaves the error text untouched.
void* FindLinkedFunction(void* library, const char* name) {
  const auto* linked = static_cast<const Library*>(library);
  for (std::size_t i = 0; i < linked->count; ++i)
    if (std::strcmp(linked->functions[i].name, name) == 0) return linked->functions[i].address;
  return nullptr;
}

// The pointer is into the shared string, so the next failed open may invalidate it. A successful
// open does not clear the text.
const char* LinkedLibraryError() {
  return LastError().c_str();
}

}  // namespace engine::web
