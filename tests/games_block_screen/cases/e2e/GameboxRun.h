#pragma once
// The block puzzle's end-to-end runs use the box's shared helper for running gamebox headless.
#include "tests/support/GameboxProcess.h"

namespace gb::block::e2e {

using ::e2e::RunGamebox;
using ::e2e::RunResult;
using ::e2e::TempDir;

}  // namespace gb::block::e2e
