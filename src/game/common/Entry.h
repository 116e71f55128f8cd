#pragma once

#include <iterator>
#include <string_view>

#include "engine/core/Log.h"

namespace game {

/// The entry of `table` at `index`, or null after an error line that names what the index is. For an index
/// that comes at run time (a clip's event, a caller's number), which must not stop the game.
template <class Table>
auto EntryOf(Table& table, long long index, std::string_view name) -> decltype(std::data(table)) {
    const auto length = static_cast<long long>(std::size(table));
    if (index >= 0 && index < length) return std::data(table) + index;
    if (length == 0) {
        engine::LogError("{} {} is outside an empty table", name, index);
    } else {
        engine::LogError("{} {} is outside 0 to {}", name, index, length - 1);
    }
    return nullptr;
}

}  // namespace game
