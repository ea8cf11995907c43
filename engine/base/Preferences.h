#pragma once
// The process-wide preference store and its implementations.
#include <memory>

#include "engine/base/IPreferences.h"
#include "engine/base/MemoryPreferences.h"
#include "engine/base/SqlitePreferences.h"

namespace engine {

// Created on first use as the SQLite store in the data directory unless one was set before.
IPreferences& MainPreferences();

// Replaces the process-wide store (tests give a MemoryPreferences); nullptr returns to the default.
void SetMainPreferences(std::unique_ptr<IPreferences> preferences);

}  // namespace engine
