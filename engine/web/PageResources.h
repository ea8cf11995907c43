#pragma once
// Resources a page fetches later. Each game's sounds are a package of their own (sounds-<Game>.js
// and .data beside the program), fetched the first time one of them is asked for and missing: the
// home starts without them, and the game's later asks find them.
#include <string_view>

namespace engine::web {

// `logicalPath` is a store path that is not there ("BuildOut/<Game>/Sounds/<name>").
void FetchMissingResource(std::string_view logicalPath);

}  // namespace engine::web
