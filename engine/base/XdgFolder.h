#pragma once
// A folder found by the XDG base-directory rules: one set by the program wins; else
// $<variable>/gamebox when it is absolute (relative values are invalid by those rules); else
// $HOME/<under home>/gamebox. Resolved once and created on first use.
#include <filesystem>
#include <optional>

namespace engine {

class XdgFolder {
 public:
  // `underHome` is the rules' default below HOME (".local/share"); `what` names the folder in the
  // log line written when neither variable is set and the working directory has to do.
  XdgFolder(const char* variable, std::filesystem::path underHome, const char* what);

  std::filesystem::path Get();
  // An empty path returns to the rules. Takes effect at the next Get().
  void Set(const std::filesystem::path& dir);

 private:
  std::filesystem::path Default() const;

  const char* variable_;
  std::filesystem::path underHome_;
  const char* what_;
  std::filesystem::path chosen_;
  std::optional<std::filesystem::path> resolved_;
};

}  // namespace engine
