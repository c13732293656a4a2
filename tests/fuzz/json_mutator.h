#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/json.h"
#include "platform/random.h"

/// Changes values of a JSON object and leaves it JSON. Maps and slots hold JSON inside JSON text,
/// which hardly survives a change to its bytes.
class JsonMutator {
public:
    /// Sets of names. One that stands in a file is mostly swapped for another of its set.
    using Vocabulary = std::vector<std::vector<std::string>>;

    JsonMutator(const Vocabulary& vocabulary, unsigned seed)
        : vocabulary_(vocabulary), random_(seed) {}

    /// Nothing when the text is no JSON object.
    std::optional<std::string> mutate(std::string_view text);

private:
    void change(platform::Json& value);
    void change_member(platform::Json& container);
    void change_text(platform::Json& value);
    platform::Json number_near(double number);
    platform::Json anything();

    template <class List>
    const auto& one_of(const List& list) {
        return list[random_.whole(0, static_cast<int>(std::size(list)) - 1)];
    }

    const Vocabulary& vocabulary_;
    platform::Random random_;
};
