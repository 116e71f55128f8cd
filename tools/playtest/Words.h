#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The whole text as a finite number, if it is one.
std::optional<double> AsNumber(std::string_view text);

/// Reads one line of a script word by word. A "quoted text" is one word and # starts a comment.
/// Whatever does not fit throws `Malformed`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return next_ == words_.size(); }
    /// `what` names the word for the error when there is none.
    std::string Take(std::string_view what);
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    void Expect(std::string_view word);
    int TakeInt(std::string_view what, int min, int max);
    /// Reads seconds and gives frames.
    int TakeFrames();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace playtest
