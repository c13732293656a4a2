#pragma once

#include <cstddef>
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
        /// A text or a number as it stands in the scanned text, quotes and escapes and all; of an
        /// object or a list, only its first byte. It lasts as long as the scanned text.
        virtual std::string_view source() = 0;

    protected:
        ~Value() = default;
    };

    using Visitor = std::function<void(std::string_view key, Value& value)>;

    JsonScanner();
    ~JsonScanner();

    /// How many bytes, of any value, must follow a text for `scan_in_place`.
    static constexpr std::size_t padding = 64;

    /// Reads up to the first zero byte. False when that is no JSON object, which may come to light
    /// only after some members have been visited. A visitor must not scan with the same scanner.
    [[nodiscard]] bool scan(std::string_view text, const Visitor& visit);
    /// The same, reading the text where it lies rather than a copy of it: a large file is then
    /// held once. It is for an object of a few long texts, such as a map: it walks the members one
    /// after the other instead of indexing the whole, which would take several times the text. A
    /// value other than text is checked as it is passed. `padding` more bytes must be readable
    /// after the text.
    [[nodiscard]] bool scan_in_place(std::string_view text, const Visitor& visit);
    /// The same over the JSON object held as text, given as a value's `source` gives it. False
    /// when that is no text, or holds no JSON object.
    [[nodiscard]] bool scan_quoted(std::string_view quoted, const Visitor& visit);

private:
    bool scan_padded(std::string_view text, std::size_t readable, const Visitor& visit);

    struct State;
    std::unique_ptr<State> state_;
};

/// A JSON object read as `parse_json` reads it, but far faster when its members hold long texts;
/// null when the text is no JSON object.
Json scan_object(std::string_view text);

}  // namespace platform
