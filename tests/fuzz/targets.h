#pragma once

#include <span>
#include <string_view>

/// One kind of file. Its `run` puts the bytes in that file's place and plays the game with them.
struct FuzzTarget {
    std::string_view name;  ///< Also that of its folder in the corpus.
    /// Whether the game made use of the file. A fault crashes or throws.
    bool (*run)(std::string_view bytes);
};

std::span<const FuzzTarget> fuzz_targets();
