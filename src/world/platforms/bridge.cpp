/*
 * Runs a bridge of separate nodes, each with a hidden wall that can be switched off. On each tick
 * the first node looks at the player for the whole bridge: a rising player opens all the walls, a
 * standing one presses the nodes down. Each node then decides for itself whether its wall may
 * close again, lets its sag recover and shakes. Sagging changes only the drawing; the wall stays
 * level.
 */
#include "world/platforms/bridge.h"

#include <algorithm>

#include "player/services.h"
#include "sprites/world/platforms.h"

namespace {

constexpr double node_depth = 5;
constexpr double sag_recovery = 0.2;
constexpr double shake_max = 10;
constexpr double hop_speed = 1;
constexpr double footing_probe = 8;

bool flanked_at(const obj_bridgenode& node, double reach) {
    const auto node_at = [&](double dx) {
        return node.game().at_point<obj_bridgenode>({node.x + dx, node.y}) != nullptr;
    };
    return node_at(-reach) && node_at(reach);
}

void open_every_node(Game& game) {
    for (auto& node : game.all<obj_bridgenode>()) {
        node.passthru = true;
        if (node.wall) node.wall->deactivate();
    }
}

void weigh_down(const obj_player& player) {
    for (auto& node : player.game().all<obj_bridgenode>()) {
        const double dx = player.x - node.x;
        // Shifting the node by dx puts it right under the player, so this tests only the height.
        // Nodes further along the same level therefore pass too, and holding down marks them all.
        if (!node.overlaps(player, dx, -1)) continue;
        if (player.key_down) node.jumpthru = true;
        // With a limit of 2, a node one cell away sags by 1 and a node two cells away not at all.
        node.yoff = std::max(0.0, node.yoffmax - std::abs(dx) / cell_size);
    }
}

/// The first node of the area does this for all of them.
void lead(const obj_player& player) {
    if (player.vspd < 0) {
        open_every_node(player.game());
    } else if (player.grounded) {
        weigh_down(player);
    }
}

bool wholly_over_bridge(const obj_player& player) {
    const Box box = player.bounds();
    const auto node_under = [&](double x) {
        return player.game().at_point<obj_bridgenode>({x, box.bottom + footing_probe}) != nullptr;
    };
    return node_under(box.left) && node_under(box.right);
}

/// With down held, a jump is cut to a hop, and the bridge stays open until the player is through.
void let_drop(obj_bridgenode& node, obj_player& player) {
    const bool changed_mind = player.grounded && !player.key_down;
    // Once the player's top is below the deck, clearing the mark lets close_when_clear shut the
    // wall in the same tick.
    if (changed_mind || node.wall->bounds().bottom < player.bounds().top) {
        node.jumpthru = false;
    } else if (player.vspd < -hop_speed && wholly_over_bridge(player)) {
        player.vspd = -hop_speed;
    }
}

void close_when_clear(obj_bridgenode& node, const obj_player& player) {
    if (node.jumpthru || player.vspd < 0) return;
    const Box deck = node.wall->bounds();
    const Box body = player.bounds();
    // Only heights are compared, and touching edges count as overlap. Closing sooner would put a
    // wall inside the player.
    if (body.top <= deck.bottom && body.bottom >= deck.top) return;
    node.passthru = false;
    node.wall->activate();
}

void wobble(obj_bridgenode& node) {
    // The serial puts neighbours out of step.
    if (node.shake != 0) {
        node.shake = wrap(node.shake + static_cast<double>(node.serial()), 0, shake_max);
        node.rot = node.random().real(0, node.shake);
    }
    if (count_down(node.shake_timer)) node.shake = 0;
}

}  // namespace

void obj_bridgenode::create() {
    depth = node_depth;
    wall = create_hidden_wall(game(), position());
    wall->deactivate();
}

void obj_bridgenode::room_start() {
    // End nodes stay level and their neighbours sag by 1 at most, so seven nodes in a row have the
    // limits 0, 1, 2, 2, 2, 1, 0.
    if (!flanked_at(*this, cell_size)) {
        yoffmax = 0;
    } else if (!flanked_at(*this, 2 * cell_size)) {
        yoffmax = 1;
    }
    if (wall) wall->activate();
}

void obj_bridgenode::tick() {
    if (auto* player = game().first<obj_player>()) {
        if (game().first<obj_bridgenode>() == this) lead(*player);
        if (wall && jumpthru) let_drop(*this, *player);
        if (wall && passthru) close_when_clear(*this, *player);
    }
    // A sag of 2 takes about ten ticks to level out once the weight is gone.
    yoff = approach(yoff, 0, sag_recovery);
    wobble(*this);
}

void obj_bridgenode::draw() {
    graphics().sprite(sprite, 0, {x, y + yoff}, {.rotation = rot});
}

void obj_bridgenode::on_remove() {
    // The wall is an object of its own and would stay behind as an unseen floor.
    if (wall) wall->remove();
}

void add_bridge(Catalogue& catalogue) {
    catalogue.object<obj_bridgenode, ACTOR>("obj_bridgenode");
}
