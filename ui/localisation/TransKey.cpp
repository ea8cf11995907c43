/*
 * Expands the key list into a switch, so names follow the list without a second table.
 */
#include "ui/localisation/TransKey.h"

namespace gb {

std::string_view TransKeyName(TransKey key) {
  switch (key) {
#define GB_TRANS_KEY_CASE(name, value) \
  case TransKey::name:                 \
    return #name;
    GB_TRANS_KEY_LIST(GB_TRANS_KEY_CASE)
#undef GB_TRANS_KEY_CASE
  }
  return {};
}

}  // namespace gb
