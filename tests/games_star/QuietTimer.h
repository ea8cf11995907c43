#pragma once
// GCC reports a false -Wnull-dereference inside VirtualTimer::Advance once it is inlined into a
// test at -O2 (the map is never empty there). Include this before anything that brings in the
// timer so the warning is silenced for that header only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include "core/Timer.h"
#pragma GCC diagnostic pop
