#pragma once

#include <functional>
#include <string>

namespace playtest {

/// Something about the running game that a script can test or print.
struct Value {
    std::string name;
    std::function<std::string()> read;
};

/// Throws `Malformed` for a name that is not a value.
Value FindValue(const std::string& name);

}  // namespace playtest
