// The story of a replayed game up to a turn, for a replay skipped to it: the file's turns each
// begin with their whole game, which has every player's hit points and figures then, and what
// changed from one turn's start to the next is put down to the player on turn, as the story of a
// game watched straight through has it.
#pragma once

#include "game/match/GameStory.h"

class ReplayReader;

class ReplayStory {
public:
    // The story as it stood once the turn (0 the first) had begun. A turn whose whole game cannot
    // be read is left out of it.
    static GameStory upTo(const ReplayReader& reader, int turn);
};
