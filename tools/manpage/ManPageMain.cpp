// gamebox-manpage OUT: writes the manual page of gamebox from its flag table (the one --help
// prints), its key table and the prose below.
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "app/KeyGuide.h"
#include "app/ManPage.h"

namespace {

// One entry per row of the program's key table: the keys, then the screen and what they do.
app::ManSection KeysSection() {
  app::ManSection keys{"KEYS", {}};
  // Paragraphs follow the order of the key table, so a row added there appears in the manual
  // without a change here.
  for (const app::KeyGuideRow& row : app::KeyGuide())
    keys.paragraphs.push_back({row.keys, row.screen + ": " + row.does});
  return keys;
}

// Fills in everything on the page except the flags, which main takes from the command line's own
// table.
app::ManPageInfo GameboxManual() {
  app::ManPageInfo info;
  info.name = "gamebox";
  // Section 6 of the manual is the one for games.
  info.section = 6;
  // The std::string on the left makes + join text; two plain C strings cannot be added.
  info.version = std::string("gamebox ") + GAMEBOX_VERSION;
  info.date = GAMEBOX_RELEASE_DATE;
  info.summary = "six puzzle games behind one home screen";
  // The first string of a paragraph is the slot that the later sections fill with a key, variable
  // or path; running prose leaves it empty.
  info.description = {
      {"",
       "Six small single-player puzzle games behind one home screen: a 10 x 10 block puzzle, star "
       "popping, a shoot-and-merge number game, a 4 x 4 sliding merge, a sliding-tile puzzle and "
       "a small jump game. They share one coin purse, the settings (music, effects, 14 languages) "
       "and saved games that can be continued."},
      {"",
       "Started without flags it opens a resizable window on the home screen that remembers its "
       "size and place. The flags make it scriptable: times are on the game clock, which advances "
       "exactly 1/60 s per frame in headless runs and in runs driven by --input, so a script "
       "replays the same way on any machine."}};
  // Sections are listed in the order given here: keys, environment, files.
  info.after = {
      KeysSection(),
      {"ENVIRONMENT",
       {{"GAMEBOX_ASSETS",
         "the resource store to use (a folder holding BuildOut) instead of the one found beside "
         "the program, in ../share/gamebox/assets"},
        {"XDG_DATA_HOME",
         "the data directory is XDG_DATA_HOME/gamebox when --data-dir is not given"},
        {"XDG_STATE_HOME",
         "the window placement and the logs are in XDG_STATE_HOME/gamebox when --data-dir is not "
         "given"},
        {"XDG_CACHE_HOME", "the picture cache is in XDG_CACHE_HOME/gamebox/pictures"},
        {"GAMEBOX_CACHE_DIR", "another folder for the picture cache; empty turns it off"},
        {"GAMEBOX_RENDERER", "software or accelerated, as --renderer"},
        {"LC_ALL, LC_MESSAGES, LANG", "the device language when --lang is not given"},
        {"SDL_VIDEODRIVER, SDL_AUDIODRIVER",
         "SDL's drivers; dummy runs without a display or sound"}}},
      {"FILES",
       {{"~/.local/share/gamebox/prefs.sqlite3", "coins, best scores, settings and language"},
        {"~/.local/share/gamebox/*.gd", "one saved game per game"},
        {"~/.local/share/gamebox/leaderboard.json", "the desktop host's scores"},
        {"~/.local/state/gamebox/window.json", "the window's size and place"},
        {"~/.local/state/gamebox/gamebox.log", "the program's log (capped; the one before is .1)"},
        {"~/.local/state/gamebox/analytics.log", "the desktop host's play events (capped too)"},
        {"~/.cache/gamebox/pictures", "rasterised pictures, up to 32 MiB; can be deleted"}}}};
  return info;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: gamebox-manpage OUT\n";
    // A wrong call exits with 2 and a failed write with 1, so a build script can tell them apart.
    return 2;
  }
  // The command line needs an Options object to be built on, but nothing is parsed here; only its
  // flag table is read. The object is declared first so that it outlives the command line that was
  // given it.
  app::Options unused;
  app::CommandLine line(unused);
  std::ofstream out(argv[1], std::ios::binary);
  // If the file could not be opened, this writes nothing and the stream stays failed, so the check
  // below covers opening as well.
  out << app::ManPage(line.Flags(), GameboxManual());
  // Closing comes before the check because buffered text may reach the disk only now; a full disk
  // could otherwise go unnoticed.
  out.close();
  if (!out) {
    std::cerr << "gamebox-manpage: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
