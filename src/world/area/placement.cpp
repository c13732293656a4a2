#include "world/area/placement.h"

#include <algorithm>
#include <map>
#include <memory>

#include "world/map/tiles.h"

namespace {

/// Only an instance tells its families, so a blank one is made, which never enters the game.
bool runs_the_game(const platform::ObjectType& type) {
    const std::unique_ptr<Instance> blank = type.make();
    return dynamic_cast<const Manager*>(blank.get()) || dynamic_cast<const Menu*>(blank.get()) ||
           dynamic_cast<const Transition*>(blank.get());
}

/// What a scene places runs that scene, and would take play apart, as would a manager, a menu or a
/// fade: a map saves the preferences or restarts the game with one. The player is the builder's to
/// make.
bool belongs_in_room(const Game& game, const platform::ObjectType& type) {
    if (runs_the_game(type)) return false;
    for (const platform::Scene& scene : game.scenes()) {
        const auto& placed = scene.placements;
        if (std::ranges::count(placed, type.kind, &platform::Scene::Placement::kind)) return false;
    }
    for (const platform::ObjectType* family = &type; family; family = family->base) {
        if (family->name == "obj_player" || family->name == "CutscenePlayer") return false;
    }
    return true;
}

/// Turns one room's records into instances.
class Placer {
public:
    Placer(Game& game, const MapFile& map, RoomId room) : game_(game), map_(map), room_(room) {}

    void place(const InstanceRecord& record, Vec2 corner) const {
        GameObject* placed = create(record.obj, corner + record.position);
        if (!placed || placed->removed()) return;

        auto* tile = placed->as<obj_tile>();
        if (tile && !tile->become(record.spr)) complain(record.spr, "is no tile");
        placed->uid = record.id;
        placed->x_scale = record.x_scale;
        placed->y_scale = record.y_scale;
        placed->motion.direction = record.direction;
        placed->rotation = record.angle;

        for (const std::string& name : record.methods) {
            if (!placed->removed()) run_method(name, *placed);
        }
    }

private:
    GameObject* create(std::string_view name, Vec2 at) const {
        const platform::ObjectType* type = game_.types().named(name);
        if (!type || !type->make || !game_.types().belongs_to(type->kind, kind<GameObject>)) {
            complain(name, "is no object type");
            return nullptr;
        }
        if (!admitted(*type)) {
            complain(name, "has no place in a room");
            return nullptr;
        }
        return &static_cast<GameObject&>(game_.create(type->kind, at));
    }

    void run_method(std::string_view name, GameObject& placed) const {
        const auto found = game_.named.methods.find(name);
        if (found == game_.named.methods.end()) {
            complain(name, "is no room method");
        } else if (!placed.is(found->second.fits)) {
            complain(name, "does not fit " + placed.type().name);
        } else {
            found->second.routine(placed);
        }
    }

    /// Each type is judged once a room, as a room holds hundreds of tiles.
    bool admitted(const platform::ObjectType& type) const {
        const auto [judged, is_new] = admitted_.try_emplace(type.index);
        if (is_new) judged->second = belongs_in_room(game_, type);
        return judged->second;
    }

    void complain(std::string_view name, std::string_view problem) const {
        map_.complain(game_, room_, fmt::format("\"{}\" {}", name, problem));
    }

    Game& game_;
    const MapFile& map_;
    RoomId room_;
    mutable std::map<std::size_t, bool> admitted_;  ///< By the type's index.
};

}  // namespace

void place_instances(Game& game, MapFile& map, const RoomRecord& room, Vec2 corner) {
    const Placer placer(game, map, room.id);
    for (const InstanceRecord& record : map.instances(game, room)) placer.place(record, corner);
}
