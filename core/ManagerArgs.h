#pragma once
#include <any>
#include <vector>

namespace gb {

// The argument list handed to a manager's Init and to the constructors CreateInstance calls.
using ManagerArgs = std::vector<std::any>;

}  // namespace gb
