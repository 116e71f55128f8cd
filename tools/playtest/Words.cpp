/*
 * Cuts a script line into words and hands them out in order, throwing Malformed for what is
 * missing or does not fit. The constructor does all the splitting; the Take methods and Expect
 * then only move one index forward, so they must be called in the order of the words. Both numeric
 * methods go through AsNumber and add their own limits.
 */
#include "Words.h"

#include <fmt/core.h>

#include <cmath>
#include <locale>
#include <sstream>

#include "Failure.h"

namespace playtest {
namespace {

constexpr std::string_view kSpace = " \t\r";
constexpr double kMaxSeconds = 24 * 60 * 60;

}  // namespace

/// A plain decimal number and nothing else, read the same whatever the process's locale.
std::optional<double> AsNumber(std::string_view text) {
    // The stream would skip leading spaces, so they are refused here along with letters other than
    // e and E. "1-2" passes this test but fails below, where reading stops at the minus.
    if (text.empty() || text.find_first_not_of("0123456789.-+eE") != std::string_view::npos) return {};
    std::istringstream stream{std::string{text}};
    stream.imbue(std::locale::classic());
    double number = 0;
    if (!(stream >> number) || stream.peek() != std::char_traits<char>::eof() || !std::isfinite(number))
        return {};
    return number;
}

Words::Words(std::string_view line) {
    for (std::size_t at = line.find_first_not_of(kSpace); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        // Inside quotes a # is plain text; outside it ends the word, so walk#fast gives "walk".
        const std::size_t end = quoted ? line.find('"', ++at) : line.find_first_of(" \t\r#", at);
        if (quoted && end == std::string_view::npos) throw Malformed("a quote is not closed");
        words_.emplace_back(line.substr(at, end - at));
        at = line.find_first_not_of(kSpace, quoted ? end + 1 : end);
    }
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) throw Malformed(fmt::format("{} is missing", what));
    return words_[next_++];
}

bool Words::TakeIf(std::string_view word) {
    if (AtEnd() || words_[next_] != word) return false;
    ++next_;
    return true;
}

void Words::Expect(std::string_view word) {
    if (!TakeIf(word)) throw Malformed(fmt::format("\"{}\" is missing", word));
}

int Words::TakeInt(std::string_view what, int min, int max) {
    const std::optional<double> number = AsNumber(Take(what));
    // The range is tested before the cast, which could not hold a larger number. "1e3" counts as
    // 1000 and 2.5 is refused.
    if (!number || *number != std::floor(*number) || *number < min || *number > max) {
        throw Malformed(fmt::format("{} must be a whole number from {} to {}", what, min, max));
    }
    return static_cast<int>(*number);
}

int Words::TakeFrames() {
    const std::optional<double> seconds = AsNumber(Take("a time"));
    if (!seconds || *seconds < 0 || *seconds > kMaxSeconds)
        throw Malformed("a time must be a number of seconds");
    // At 60 frames a second, rounded to the nearest: 0.25 gives 15 and 0.01 gives 1, but 0.005
    // gives 0.
    return static_cast<int>(std::lround(*seconds * 60));
}

}  // namespace playtest
