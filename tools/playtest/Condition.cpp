/*
 * Parses a comparison once and then tests it against the game as often as asked, reading the value
 * afresh each time. Unknown operators are refused while parsing, so Holds need not handle them.
 */
#include "Condition.h"

#include <fmt/core.h>

#include "Failure.h"
#include "Words.h"

namespace playtest {

Condition::Condition(Words& words)
    : value_(FindValue(words.Take("a value"))),
      operator_(words.Take("an operator")),
      wanted_(words.Take("what to compare with")) {
    const bool orders = operator_ == "<" || operator_ == "<=" || operator_ == ">" || operator_ == ">=";
    if (!orders && operator_ != "==" && operator_ != "!=" && operator_ != "has") {
        throw Malformed(fmt::format("\"{}\" is not an operator", operator_));
    }
    if (orders && !AsNumber(wanted_)) throw Malformed(fmt::format("{} needs a number", operator_));
}

bool Condition::Holds() const {
    const std::string seen = value_.read();
    if (operator_ == "has") return seen.find(wanted_) != std::string::npos;

    const std::optional<double> a = AsNumber(seen), b = AsNumber(wanted_);
    const bool equal = a && b ? *a == *b : seen == wanted_;
    if (operator_ == "==") return equal;
    if (operator_ == "!=") return !equal;
    // Text has no order, so these comparisons fail on it.
    if (!a || !b) return false;
    // For 3 >= 5, 3 < 5 is true but the operator does not start with '<', so it fails.
    return equal ? operator_.ends_with('=') : (*a < *b) == operator_.starts_with('<');
}

void Condition::Require() const {
    if (!Holds()) throw Failure(fmt::format("saw {}={}", value_.name, value_.read()));
}

}  // namespace playtest
