#pragma once

#include <stdexcept>

namespace playtest {

/// A line did not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The script or an option cannot be understood.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
