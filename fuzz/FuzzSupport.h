#pragma once
// Shared by the fuzz targets: the input as text, a scratch folder of the process's own for readers
// of files, a quiet log, and the check that turns a broken promise of a reader into a crash so the
// fuzzer keeps the input.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace gb::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Error lines are expected by the thousand; only a crash or a failed check matters.
inline void Quiet() {
  static const bool once = [] {
    engine::SetLogToStderr(false);
    return true;
  }();
  (void)once;
}

// An empty folder for this input; the whole scratch area goes when the process ends.
inline std::filesystem::path FreshScratch() {
  static const std::filesystem::path root = [] {
    auto dir = std::filesystem::temp_directory_path() / ("gb-fuzz-" + std::to_string(::getpid()));
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(
          std::filesystem::temp_directory_path() / ("gb-fuzz-" + std::to_string(::getpid())), ec);
    });
    return dir;
  }();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(root, ec);
  return root;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, file, line);
  std::abort();
}

}  // namespace gb::fuzz

#define GB_FUZZ_CHECK(condition) \
  ((condition) ? static_cast<void>(0) : ::gb::fuzz::CheckFailed(#condition, __FILE__, __LINE__))
