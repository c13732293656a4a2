#pragma once

#include <span>
#include <string_view>

/// One kind of file. A fault crashes or throws; each answers whether the game made use of the file.
struct FuzzTarget {
    std::string_view name;  ///< Also that of its folder in the corpus.
    /// Reads the bytes as the game reads that file and applies them to a game that is not played:
    /// quick enough for every input.
    bool (*decode)(std::string_view bytes);
    /// Puts the bytes in that file's place in a new game, and plays with them.
    bool (*play)(std::string_view bytes);
    /// Of the inputs that decode, the fuzzer plays this share. A play costs as much as some fifty
    /// decodings, so playing them all would hold the fuzzer to a few inputs a second.
    int plays_one_in;
};

std::span<const FuzzTarget> fuzz_targets();
