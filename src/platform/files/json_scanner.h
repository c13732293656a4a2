#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/files/json.h"

namespace platform {

/// Walks the members of a JSON object without building a tree, and unescapes only the values that
/// are asked for. It is for files too large for `parse_json` to read within a frame.
class JsonScanner {
public:
    /// One member's value. Ask it one question at most.
    class Value {
    public:
        /// When it is text. The view lasts until the scanner's next `scan`.
        virtual std::optional<std::string_view> text() = 0;
        /// When it is a number, or text that holds one.
        virtual std::optional<double> number() = 0;
        /// Whatever it is, as `parse_json` would read it; none when it is malformed.
        virtual std::optional<Json> tree() = 0;

    protected:
        ~Value() = default;
    };

    using Visitor = std::function<void(std::string_view key, Value& value)>;

    JsonScanner();
    ~JsonScanner();

    /// Reads up to the first zero byte. False when that is no JSON object, which may come to light
    /// only after some members have been visited. A visitor must not scan with the same scanner.
    [[nodiscard]] bool scan(std::string_view text, const Visitor& visit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// A JSON object read as `parse_json` reads it, but far faster when its members hold long texts;
/// null when the text is no JSON object.
Json scan_object(std::string_view text);

}  // namespace platform
