#pragma once

#include <string>

class Game;
struct obj_player;

/// The player, when the keys steer it: in play, under manual control and colliding.
obj_player* controlled_player(const Game& game);

/// Sees to it that what may be so for a moment does not stay so: a player outside the area or
/// inside a wall. Throws once it has lasted too long.
class Watch {
public:
    void look(const Game& game);

private:
    static void count(int& frames, bool still_so, const std::string& plight, int longest);

    int outside_ = 0;
    int walled_in_ = 0;
};
