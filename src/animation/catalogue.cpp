#include <utility>

#include <fmt/core.h>

#include "animation/animation_player.h"
#include "core/catalogue.h"

namespace {

/// The parts that no boss makes its own: posed, and nothing more. The crab's body, 0, and the
/// hot-boy's 7 to 9 are theirs.
template <int... N>
void add_plain_parts(Catalogue& catalogue, std::integer_sequence<int, N...> /*parts*/) {
    (catalogue.object<obj_custom<N>, ACTOR>(fmt::format("obj_custom{}", N)), ...);
}

}  // namespace

void add_animation(Catalogue& catalogue) {
    catalogue.object<AnimationOwner, ACTOR>("AnimationOwner");
    add_plain_parts(catalogue, std::integer_sequence<int, 1, 2, 3, 4, 5, 6>{});
    catalogue.object<obj_fx<0>, GameObject>("obj_fx0");
    catalogue.object<obj_fx<1>, GameObject>("obj_fx1");
}
