#pragma once
// In a page there is no dynamic loading: SDL_image and SDL_mixer are linked into the program, and
// what engine/sdl/LazyLibrary.h would look up by name in a shared library is found in a table.
namespace engine::web {

// A handle for the library of that file name, or nullptr when it is not linked in.
void* OpenLinkedLibrary(const char* soname);

// The address of `name` in that library, or nullptr.
void* FindLinkedFunction(void* library, const char* name);

// Why the last open failed.
const char* LinkedLibraryError();

}  // namespace engine::web
