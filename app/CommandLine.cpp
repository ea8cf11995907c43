/*
 * Binds each flag to a field of the caller's Options, and turns an argument vector into either
 * filled options or an exit code. Simple values are written straight into Options by CLI11 while
 * it parses. Timed files, the quit time and the seed land in members first, and Parse moves them
 * over once the whole line has been accepted. CLI11 keeps references to the bound fields, so the
 * Options object must outlive this one.
 */
#include "app/CommandLine.h"

namespace app {
namespace {

// ValidationError derives from CLI::ParseError, so text that does not convert leaves through the
// same catch in Parse as an unknown flag.
engine::TimedFile ToTimedFile(const std::string& text) {
  auto parsed = engine::ParseTimedFile(text);
  if (!parsed) throw CLI::ValidationError("expected FILE@SECONDS, got " + text);
  return *parsed;
}

// The value names say what is expected; a checker's own name would only repeat it.
CLI::Validator Quiet(CLI::Validator check) {
  check.description("");
  return check;
}

}  // namespace

CommandLine::CommandLine(Options& out)
    : cli_("Game Box: six puzzle games behind one home screen", "gamebox"), out_(out) {
  AddFlags();
}

void CommandLine::AddFlags() {
  cli_.set_version_flag("--version", std::string("gamebox ") + GAMEBOX_VERSION);
  cli_.add_flag("--headless", out_.headless,
                "no window: dummy video driver, software renderer, 750 x 1334 canvas");
  cli_.add_option("--data-dir", out_.dataDir,
                  "where progress is kept, and the window placement and logs with it (default "
                  "$XDG_DATA_HOME/gamebox, the rest in $XDG_STATE_HOME/gamebox)")
      ->type_name("DIR");
  cli_.add_option("--lang", out_.lang, "device language as a locale (ja_JP, zh_TW, th, ...)")
      ->type_name("CODE");
  cli_.add_option("--channel", out_.channel, "which home screen the build shows")
      ->type_name("gamebox|popstar")
      ->check(Quiet(CLI::IsMember({"gamebox", "popstar"})));
  cli_.add_option("--host", out_.host,
                  "who answers adverts, purchases, log-in: the desktop, a file, or the host "
                  "app's object on a web page")
      ->type_name("desktop|desktop:adverts|script:FILE|page")
      ->check([](const std::string& v) {
        // An empty string tells CLI11 the value is accepted; other text is the error. "script:" is
        // 7 characters, so the size test rejects it without a file name, while "script:a" with 8
        // passes. Whether the file exists is not checked here.
        return v == "desktop" || v == "desktop:adverts" || v == "page" ||
                       (v.rfind("script:", 0) == 0 && v.size() > 7)
                   ? std::string()
                   : std::string("expected desktop, desktop:adverts, script:FILE or page");
      });
  cli_.add_flag("--offline", out_.offline, "the device reports no internet");
  cli_.add_option(
          "--input", out_.inputFile,
          "scripted input, a line per event: SECONDS press|move|release X Y, SECONDS key NAME")
      ->type_name("FILE")
      ->check(Quiet(CLI::ExistingFile));
  cli_.add_option("--screenshot", shots_,
                  "write a PNG of the canvas at that game time (repeatable)")
      ->type_name("FILE@SECONDS");
  cli_.add_option("--dump-tree", dumps_,
                  "write the live node tree as JSON at that game time (repeatable)")
      ->type_name("FILE@SECONDS");
  cli_.add_option("--scene", out_.scene,
                  "open that screen after the home's start-up (Startup, Compound, ...)")
      ->type_name("NAME");
  cli_.add_option("--quit-after", quitAfter_, "end after that much game time")
      ->type_name("SECONDS")
      ->check(Quiet(CLI::NonNegativeNumber));
  // The option is kept because every number, 0 included, is a valid seed; only its count tells
  // whether one was given.
  seedOption_ = cli_.add_option("--seed", seed_, "reproducible random draws")->type_name("N");
  cli_.add_option("--renderer", out_.renderer,
                  "software or accelerated drawing (default: by the machine; also "
                  "GAMEBOX_RENDERER)")
      ->type_name("KIND")
      ->check(Quiet(CLI::IsMember({"software", "accelerated"})));
  cli_.add_flag("--check-damage", out_.checkDamage,
                "compare every drawn frame with a full repaint and log the differences");
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    cli_.parse(argc, argv);
    // These conversions can throw, so they stay inside the try.
    for (const auto& s : shots_) out_.screenshots.push_back(ToTimedFile(s));
    for (const auto& d : dumps_) out_.treeDumps.push_back(ToTimedFile(d));
  } catch (const CLI::ParseError& e) {
    // Help and version requests arrive here as exceptions too and give code 0, so a caller must
    // test whether a value is present, not whether it is nonzero.
    return cli_.exit(e);
  }
  // The member starts at -1 and the flag's check refuses negatives, so -1 means not given, while
  // --quit-after 0 is passed on.
  if (quitAfter_ >= 0) out_.quitAfter = quitAfter_;
  if (seedOption_->count() > 0) out_.seed = seed_;
  return std::nullopt;
}

}  // namespace app
