/*
 * Flattens a route into one numbered list of goals and pursues them in order, turning the
 * exceptions a goal throws into a new position in that list. Died rewinds to the position of the
 * last save, Stuck to just after the latest goal whose floor the player stands on. The saved
 * position comes from the pilot's save callback, which may run in the middle of a goal. When too
 * many setbacks pile up without headway, or no footing is found, a new Stuck leaves follow for the
 * caller.
 */
#include "walkthrough/goals/journey.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "world/services.h"

namespace walkthrough {

namespace {

// Between two saves: a long road meets its setbacks far apart.
constexpr int most_deaths = 12;
constexpr int most_slips = 12;
constexpr int longest_respawn = 20 * full_speed;
constexpr std::size_t goals_looked_back = 16;
constexpr int hesitation = 17;  // Frames.

}  // namespace

Journey::Journey(Pilot& pilot, Route route) : pilot_(pilot) {
    for (Leg& leg : route) {
        for (Goal& goal : leg.goals) {
            stops_.push_back({leg.map, RoomId::parse(leg.room).value(), std::move(goal)});
        }
    }
    pilot_.on_save = [this] {
        // A goal taken up again after a death may save where it saved before: that is no headway.
        if (next_ > saved_) deaths_since_save_ = slips_since_save_ = 0;
        // The goal under way has not been met yet, so after a death or a load it is pursued again
        // from its start.
        saved_ = next_;
        // A new game's empty slot is written before there is any play.
        if (on_save && pilot_.game().exists<obj_player>()) on_save(saved_);
    };
}

void Journey::pursue(const Stop& stop, const Goal& goal) {
    pilot_.measure_from(stop.room);
    pilot_.set_patience(goal.patience);
    goal.pursue(pilot_);
}

void Journey::load(Position saved_at) {
    pursue(stops_.at(saved_at), start_game());
}

void Journey::follow(Position from, std::optional<Position> until) {
    next_ = saved_ = from;
    const Position end = std::min(until.value_or(stops_.size()), stops_.size());
    while (next_ < end) {
        try {
            hesitate_where_it_died();
            pursue(stops_[next_], stops_[next_].goal);
            ++next_;
            if (stop_after && stop_after()) return;
        } catch (const Died&) {
            respawn();
        } catch (const Stuck& stuck) {
            const auto footing = find_footing();
            // A Stuck thrown inside this handler is not caught here again: it ends follow.
            if (!footing || ++slips_since_save_ > most_slips) give_up(stuck.what());
            note_setback(stuck.what());
            next_ = *footing;
        }
    }
}

void Journey::hesitate_where_it_died() {
    const Stop& stop = stops_[next_];
    if (!died_in_ || died_in_->map != stop.map || died_in_->room != stop.room) return;
    // Only where standing still is safe: a pause in water, afloat or in a doorway may cost the
    // way on, as a blast door shuts or the cat sinks away from its ledge.
    const auto* player = pilot_.game().first<obj_player>();
    if (!player || !player->on_ground() || player->touches_water() ||
        !player->under_manual_control()) {
        return;
    }
    // The wait grows with the deaths of the whole journey, 17 frames and then 34, and wraps so
    // that it stays below full_speed.
    for (int frame = 0; frame < deaths_ * hesitation % full_speed; ++frame) pilot_.frame();
    died_in_.reset();
}

void Journey::respawn() {
    ++deaths_;
    if (++deaths_since_save_ > most_deaths) give_up("the player keeps dying");
    note_setback("the player died");
    // Noted before next_ is rewound, while it still names the goal that was fatal.
    died_in_ = Room{stops_[next_].map, stops_[next_].room};
    // Plain frames, since act asks for the player and would throw Died while there is none.
    for (int waited = 0; !pilot_.game().exists<obj_player>(); ++waited) {
        if (waited > longest_respawn) give_up("the player never came back");
        pilot_.frame();
    }
    next_ = saved_;
}

std::optional<Journey::Position> Journey::find_footing() const {
    const auto* player = pilot_.game().first<obj_player>();
    if (!player) return std::nullopt;

    // Bounded by next_, as the unsigned index would wrap around at the start of the route.
    for (Position back = 1; back <= std::min(next_, goals_looked_back); ++back) {
        const Stop& stop = stops_[next_ - back];
        if (!stop.goal.place || stop.map != current_map(pilot_.game())) continue;
        pilot_.measure_from(stop.room);
        const Vec2 way = stop.goal.place->point() - pilot_.measure(player->feet());
        if (std::abs(way.y) < cell_size / 2.0 && std::abs(way.x) < screen_width) {
            // With next_ at 10 and a match three back, goal 7 counts as met and goal 8 is taken
            // up; a match one back tries the same goal again.
            return next_ - back + 1;
        }
    }
    return std::nullopt;
}

std::string Journey::describe(std::string_view trouble) const {
    const Stop& stop = stops_[next_];
    std::string where = fmt::format("{} {}", map_name(stop.map), stop.room.text());
    if (const auto* player = pilot_.game().first<obj_player>()) {
        pilot_.measure_from(stop.room);
        const Vec2 cell = (pilot_.measure(player->feet()) - Place{}.point()) * (1.0 / cell_size);
        where += fmt::format(" at column {:.1f}, row {:.1f}", cell.x, cell.y);
    }
    return fmt::format("in {}, trying to {}: {}", where, stop.goal.text, trouble);
}

void Journey::note_setback(std::string_view trouble) const {
    if (on_setback) on_setback(describe(trouble));
}

void Journey::give_up(std::string_view trouble) const {
    throw Stuck("stuck " + describe(trouble));
}

}  // namespace walkthrough
