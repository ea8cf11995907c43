#pragma once
// A manual page (roff, man(7) macros) written from a program's flag table: one entry per flag with
// its value name and help line, between prose sections the caller gives.
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace app {

// A paragraph; with a tag it is an indented entry under that tag (a key, a variable, a file).
struct ManParagraph {
  std::string tag;
  std::string text;
};

struct ManSection {
  std::string title;  // "ENVIRONMENT"
  std::vector<ManParagraph> paragraphs;
};

struct ManPageInfo {
  std::string name;     // "gamebox"
  int section = 6;      // games
  std::string version;  // "gamebox 0.1.0"
  std::string date;     // "2026-12-26"
  std::string summary;  // the one line after the name
  std::vector<ManParagraph> description;
  std::vector<ManSection> after;  // sections after OPTIONS
};

std::string ManPage(const CLI::App& flags, const ManPageInfo& info);

// Text as roff reads it literally: backslashes and hyphens escaped, a leading control character
// made harmless.
std::string RoffText(const std::string& text);

}  // namespace app
