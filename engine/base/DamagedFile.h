#pragma once
// Where a damaged file goes so that nothing in it is ever lost: beside it, named "<file>.damaged",
// then "<file>.damaged.1", ... so an earlier copy is never replaced.
#include <filesystem>

namespace engine {

// The first of those names that is free.
std::filesystem::path FreeDamagedPath(const std::filesystem::path& file);

}  // namespace engine
