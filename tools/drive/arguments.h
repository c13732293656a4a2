#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/keys.h"

namespace drive {

/// A command that cannot be obeyed.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command, read from left to right. Each reader throws CommandError for
/// a word that is missing or of the wrong form; `what` names it in the message.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::string word(std::string_view what);
    double number(std::string_view what);
    /// A whole number from 0 up.
    int count(std::string_view what);
    platform::Key key();
    /// `left`, `right` or `middle`; left when no word is left.
    platform::MouseButton mouse_button();

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace drive
