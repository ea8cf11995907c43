/*
 * Forwards error text unchanged to the shared error log.
 */
#include "core/LogManager.h"

#include "core/LogDebug.h"

namespace gb {

void LogManager::Error(std::string_view error) const {
  LogDebug::LogError(error);
}

}  // namespace gb
