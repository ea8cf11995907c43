/*
 * Creates an empty directory under the system temp folder for the lifetime of one object and
 * deletes it, with its contents, in the destructor.
 */
#pragma once
// A fresh directory per test, removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    // The process id separates test binaries running in parallel and the counter separates objects
    // within one process.
    path_ = std::filesystem::temp_directory_path() /
            ("gb-engine-base-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
