// A numbered set of clips spelt out one need each, for sets whose members differ: each key says
// its own letter or number, each maze cell holds its own mark. The paths and words live in a
// constant of their own, which the needs point into.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "kit/manifest/clip_needs.h"

namespace wm::levels::level06::need_parts {

inline constexpr std::size_t kNumberedPath = 32;

template <std::size_t N>
struct NumberedNames {
    std::array<std::array<char, kNumberedPath>, N> paths{};
    std::array<std::array<char, 4>, N> words{};
};

namespace detail {

template <std::size_t L>
constexpr std::size_t put(std::array<char, L>& to, std::size_t at, std::string_view s) {
    for (char c : s) to[at++] = c;
    return at;
}

template <std::size_t L>
constexpr std::size_t putNumber(std::array<char, L>& to, std::size_t at, int n) {
    char digits[12]{};
    int count = 0;
    do digits[count++] = static_cast<char>('0' + n % 10), n /= 10;
    while (n > 0);
    while (count > 0) to[at++] = digits[--count];
    return at;
}

}  // namespace detail

// Paths stem + k + tail for k = first .. first + N - 1 ("puzz33/n" 7 "/mcHighLight"), and the
// words of each: letter k of letters where given (letters[0] unused), else k itself.
template <std::size_t N>
constexpr NumberedNames<N> numberedNames(std::string_view stem, int first, std::string_view tail = {},
                                         std::string_view letters = {}) {
    NumberedNames<N> out;
    for (std::size_t i = 0; i < N; ++i) {
        const int k = first + static_cast<int>(i);
        std::size_t at = detail::put(out.paths[i], 0, stem);
        at = detail::putNumber(out.paths[i], at, k);
        detail::put(out.paths[i], at, tail);
        if (!letters.empty())
            out.words[i][0] = letters[static_cast<std::size_t>(k)];
        else
            detail::putNumber(out.words[i], 0, k);
    }
    return out;
}

// One need a name, each the like of `like` with that name's path; with words when asked.
template <std::size_t N>
constexpr std::array<kit::ClipNeed, N> numberedNeeds(const NumberedNames<N>& names, kit::ClipNeed like,
                                                     bool withWords) {
    std::array<kit::ClipNeed, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = like;
        out[i].path = names.paths[i].data();
        if (withWords) out[i].words = names.words[i].data();
    }
    return out;
}

}  // namespace wm::levels::level06::need_parts
