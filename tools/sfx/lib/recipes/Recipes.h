#pragma once
// One recipe per sound of the box. The catalogue decides which name and module each one is filed
// under; the recipes only know how they should sound.
#include "tools/sfx/lib/kit/Signal.h"

namespace gb::sfx::recipe {

// Block puzzle and box-wide effects.
Signal PutOn();      // a shape lands: soft wooden tock
Signal Error();      // a drop that does not fit: low double buzz
Signal NewRecord();  // best score beaten: rising fanfare
Signal EatStar();    // lines cleared: sparkling run upwards
Signal GetGold();    // coins paid out: bright two-tone ding
Signal Hammer();     // hammer strike: thud and crack
Signal Lose();       // no space left: falling sad notes
Signal Refresh();    // tray refreshed: rising whoosh
Signal Start();      // a game begins: bright run upwards
Signal Back();       // reset: a step down
Signal Button();     // any button: short soft click
Signal AddTetris();  // a single square appears: bubbly pop
Signal Firework();   // played in a loop behind result panels: whistle, bang and crackle

// Home screen.
Signal ChooseGame();   // a game chosen
Signal ChooseGame2();  // continuing a saved game
Signal Cannel();       // the continue question appears

// Number game.
Signal Merged();               // a combo praised
Signal LoseGame();             // game over: wobbly cry
Signal Combine();              // two blocks merge
Signal GetCoins();             // a coin or candy collected
Signal Shoot();                // a block shot up a column
Signal PutOnBlock();           // a block settles
Signal ComboChime(int level);  // level 0..4, each higher than the last

// Star game.
Signal Landing();   // one of the ten patter ticks as the board falls in
Signal LevelUp();   // target score reached
Signal PopStar();   // one star popped
Signal Applause();  // big group praised
Signal Good();      // group praised

// Sliding games: `set` 1 (marimba, C major pentatonic) or 2 (bell, F major pentatonic),
// `step` 1..11 going up the scale.
Signal MergeNote(int set, int step);

// Jump game.
Signal JumpOff();   // the piece leaves its box: a spring let go
Signal JumpLand();  // a clean landing: soft tock and a bright note
Signal JumpFall();  // a miss: falling whistle and a thud

// Looping music.
Signal HomeTheme();    // box home screen
Signal BlockTheme();   // block puzzle, started with the game
Signal CalmTheme();    // block puzzle while the board has room
Signal DangerTheme();  // block puzzle when the board is nearly full
Signal StarTheme();    // star game
Signal NumberTheme();  // number game

}  // namespace gb::sfx::recipe
