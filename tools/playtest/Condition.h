#pragma once

#include "Values.h"

namespace playtest {

class Words;

/// `VALUE OP X`. Numbers compare as numbers, anything else as text.
class Condition {
public:
    explicit Condition(Words& words);

    bool Holds() const;
    /// Throws `Failure` with the value seen unless it holds.
    void Require() const;

private:
    Value value_;
    std::string operator_;
    std::string wanted_;
};

}  // namespace playtest
