/*
 * Checks which texts a text renderer writes to disk and which it drops from memory, drawing
 * through SDL's software renderer so no window is opened. The disk test compares pixels and folder
 * entry counts across two renderer instances; the memory test counts cached texts after a frame
 * change. Both pass the cache folder through an environment variable, set before the first
 * TextRenderer is built and unset at the end.
 */
#include "engine/sdl/TextRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace {

// Counts direct entries only. With the error_code overload a folder that can't be opened gives the
// end iterator, so the count is 0 instead of a throw.
std::size_t EntriesIn(const std::filesystem::path& folder) {
  std::error_code ec;
  std::size_t n = 0;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       it != std::filesystem::directory_iterator(); ++it)
    ++n;
  return n;
}

// Copies the text onto an opaque black target of its own size, so two results can be compared
// pixel by pixel. The row pitch is width * 4 because ARGB8888 takes four bytes a pixel.
std::vector<Uint32> Pixels(SDL_Renderer* sdl, const engine::RenderedText& text) {
  std::vector<Uint32> out(static_cast<std::size_t>(text.width * text.height));
  SDL_Texture* target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          text.width, text.height);
  SDL_SetRenderTarget(sdl, target);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  SDL_RenderCopy(sdl, text.texture, nullptr, nullptr);
  SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), text.width * 4);
  SDL_SetRenderTarget(sdl, nullptr);
  SDL_DestroyTexture(target);
  return out;
}

// The first frame's texts are kept on disk and read back the same at the next start; texts of
// later frames (scores, zooms) never reach the disk.
TEST(TextRenderer, FirstFrameTextsAreKeptOnDiskAndReadBackTheSame) {
  engine::SetLogToStderr(false);
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto folder =
      std::filesystem::temp_directory_path() / ("gb-textdisk-" + std::to_string(getpid()));
  setenv("GAMEBOX_CACHE_DIR", folder.c_str(), 1);
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
  engine::TextStyle style;
  style.utf8 = "Star Pop";
  style.box = {280, 80};

  std::vector<Uint32> drawn, read;
  {
    engine::TextRenderer text(sdl);
    text.KeepOnDisk(true);
    const engine::RenderedText made = text.Render(style, 32, 0);
    ASSERT_NE(made.texture, nullptr);
    drawn = Pixels(sdl, made);
    EXPECT_EQ(EntriesIn(folder), 1u);
    text.KeepOnDisk(false);
    style.utf8 = "Score 1234";
    ASSERT_NE(text.Render(style, 32, 0).texture, nullptr);
    EXPECT_EQ(EntriesIn(folder), 1u) << "a later frame's text is not kept";
  }
  {
    // A new instance stands in for the next start: it shares only the folder with the first.
    engine::TextRenderer text(sdl);
    text.KeepOnDisk(true);
    style.utf8 = "Star Pop";
    const engine::RenderedText again = text.Render(style, 32, 0);
    ASSERT_NE(again.texture, nullptr);
    read = Pixels(sdl, again);
  }
  EXPECT_EQ(read, drawn);
  EXPECT_EQ(EntriesIn(folder), 1u);

  // The TextRenderers ended with their blocks, before the SDL renderer they were given; the
  // surface goes last because that renderer draws into it.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(canvas);
  unsetenv("GAMEBOX_CACHE_DIR");
  std::filesystem::remove_all(folder);
}

// Texts not drawn since a frame go (a screen left behind); those drawn since stay.
TEST(TextRenderer, TextsNotDrawnSinceAFrameAreLetGo) {
  engine::SetLogToStderr(false);
  setenv("GAMEBOX_CACHE_DIR", "", 1);
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(canvas);
  {
    engine::TextRenderer text(sdl);
    engine::TextStyle style;
    // The loop leaves style holding "Stays", which the later redraw relies on.
    for (const char* words : {"Left behind", "Stays"}) {
      style.utf8 = words;
      ASSERT_NE(text.Render(style, 24, 0).texture, nullptr);
    }
    // The frame moves on before its number is taken, so both first draws fall before `since` and
    // only the redraw falls in it.
    text.NextFrame();
    const std::uint64_t since = text.Frame();
    ASSERT_NE(text.Render(style, 24, 0).texture, nullptr);  // "Stays" drawn again
    text.ForgetUnusedSince(since);
    EXPECT_EQ(text.CachedTexts(), 1u);
    // Asking again with the same frame must drop nothing more: a text drawn in that very frame
    // counts as used.
    text.ForgetUnusedSince(since);
    EXPECT_EQ(text.CachedTexts(), 1u);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(canvas);
  unsetenv("GAMEBOX_CACHE_DIR");
}

}  // namespace
