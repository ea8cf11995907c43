/*
 * Declares the flags, parses argv and fills the caller's Options in a single call. Simple flags
 * write directly into Options, so fields whose flags are absent keep their defaults. Timed files,
 * the quit time and the seed pass through local variables and are moved across after parsing.
 * Help, version and errors all leave by one catch block, which yields an exit code.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace app {
namespace {

// The exception derives from CLI::ParseError, so the catch in ParseOptions also handles text that
// fails here, after the library's own parsing has succeeded.
engine::TimedFile ToTimedFile(const std::string& text) {
  auto parsed = engine::ParseTimedFile(text);
  if (!parsed) throw CLI::ValidationError("expected FILE@SECONDS, got " + text);
  return *parsed;
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CLI::App cli{"Game Box: six puzzle games behind one home screen"};
  cli.set_version_flag("--version", std::string("gamebox ") + GAMEBOX_VERSION);
  cli.add_flag("--headless", out.headless, "no window: dummy video driver, software renderer");
  cli.add_option("--data-dir", out.dataDir, "where progress is kept");
  cli.add_option("--lang", out.lang, "device language as a locale, e.g. ja_JP, zh_TW, th");
  cli.add_option("--channel", out.channel, "home screen: gamebox or popstar")
      ->check(CLI::IsMember({"gamebox", "popstar"}));
  cli.add_option("--host", out.host, "host answers: desktop or script:FILE")
      ->check([](const std::string& v) {
        // The length test demands something after the 7-character prefix: "script:a" is accepted,
        // "script:" is not.
        return v == "desktop" || (v.rfind("script:", 0) == 0 && v.size() > 7)
                   ? std::string()
                   : std::string("expected desktop or script:FILE");
      });
  cli.add_flag("--offline", out.offline, "the device reports no internet");
  cli.add_option("--input", out.inputFile, "scripted input file")->check(CLI::ExistingFile);
  // Bound by reference, so these must stay alive until parse has run.
  std::vector<std::string> shots, dumps;
  cli.add_option("--screenshot", shots, "FILE@SECONDS: PNG of the canvas at that game time");
  cli.add_option("--dump-tree", dumps, "FILE@SECONDS: node tree as JSON at that game time");
  cli.add_option("--scene", out.scene, "open this screen after the home's start-up");
  // A negative start value stands for "not given"; the check below keeps users from entering one.
  double quitAfter = -1;
  cli.add_option("--quit-after", quitAfter, "end after this much game time (seconds)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--renderer", out.renderer,
                 "software or accelerated drawing (default: by the machine; also GAMEBOX_RENDERER)")
      ->check(CLI::IsMember({"software", "accelerated"}));
  cli.add_flag("--check-damage", out.checkDamage,
               "compare every drawn frame with a full repaint and log the differences");
  std::uint64_t seed = 0;
  auto* seedOpt = cli.add_option("--seed", seed, "reproducible random draws");
  try {
    cli.parse(argc, argv);
    for (const auto& s : shots) out.screenshots.push_back(ToTimedFile(s));
    for (const auto& d : dumps) out.treeDumps.push_back(ToTimedFile(d));
  } catch (const CLI::ParseError& e) {
    // Prints the message and gives 0 for help and version, nonzero for an error. Options may be
    // partly filled by then.
    return cli.exit(e);
  }
  if (quitAfter >= 0) out.quitAfter = quitAfter;
  // Zero is a valid seed, so the option's count decides whether one was given.
  if (seedOpt->count() > 0) out.seed = seed;
  return std::nullopt;
}

}  // namespace app
