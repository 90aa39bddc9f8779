// Finding a row of a level's table by one of its name fields: the view a lock belongs to, the clip
// a row binds, the room a row describes.
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

namespace wm::kit {

// The first row of rows whose field is name; nullptr when name is nullptr or no row has it.
template <class Row>
constexpr const Row* rowNamed(std::type_identity_t<std::span<const Row>> rows, const char* Row::*field,
                              const char* name) {
    if (!name) return nullptr;
    for (const Row& row : rows)
        if (row.*field && std::string_view(row.*field) == name) return &row;
    return nullptr;
}

}  // namespace wm::kit
