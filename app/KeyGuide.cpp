/*
 * Supplies a fixed table of key descriptions, grouped by screen, as one shared read-only list. It
 * is text only: no key is handled here, so editing a row changes what readers are told and not
 * what a key does.
 */
#include "app/KeyGuide.h"

namespace app {

const std::vector<KeyGuideRow>& KeyGuide() {
  // Built on the first call and kept until the program's statics are destroyed, so callers may
  // hold the reference. Each row is filled by position as screen, keys, effect; all three are
  // strings, so a swapped pair would still compile.
  static const std::vector<KeyGuideRow> rows = {
      {"everywhere", "Escape", "close the top panel (in the block puzzle, put a held shape back)"},
      {"everywhere", "F11", "toggle fullscreen"},
      {"home", "Left, Right", "turn the page of games"},
      {"block puzzle", "1, 2, 3 or Tab", "pick a waiting shape and hold it over the board"},
      {"block puzzle", "arrows", "move the held shape, or an armed prop's cursor, one cell"},
      {"block puzzle", "Enter or Space",
       "drop the held shape where its shadow shows, or use the armed prop there"},
      {"block puzzle", "R, H, A", "open the refresh, hammer and add props"},
      {"sliding merge", "arrows or W A S D", "slide the tiles"},
      {"sliding merge", "Ctrl+Z", "ask for an undo"},
      {"sliding tiles", "arrows or W A S D", "slide the tile beside the gap into it"},
      {"sliding tiles", "Enter or Space", "press Start, and Restart on the success panel"},
      {"sliding tiles", "3 to 8", "choose the board size on the size panel"},
      {"number game", "Left, Right or A, D", "move the waiting block one column"},
      {"number game", "Space, Enter or Up", "shoot it"},
      {"star game", "arrows or W A S D", "move a cursor over the stars"},
      {"star game", "Enter or Space", "pop the group under the cursor"},
      {"jump game", "Space", "hold to charge, let go to jump"},
      {"jump game", "Space or Return", "play again on the result panel"},
  };
  return rows;
}

}  // namespace app
