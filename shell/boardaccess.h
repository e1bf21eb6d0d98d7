// What a screen reader learns of the board: its accessible interface and the text that tells
// the game and the keyboard cursor's place.
#pragma once

#include <QString>

#include "scene/game.h"
#include "shell/advice.h"

class CCubeView;

// Gives every cube view the board's accessible interface; the first call installs it.
void InstallBoardAccessible();

// The board's description: the cursor's place and what stands there while the cursor shows,
// then the lattice's size, the rule, whose turn it is or how the game ended, the last move
// ("Place 1, 2, 0: free. 3 × 3 × 3, 3 in a row to win, White to move. Black played 1, 1, 1."),
// and the computer's advice that stands ("Hint: 2, 0, 0. White wins by force.", or after the
// computer's own move its verdict alone).
QString BoardDescription(const CCubes& scene, const GameSnapshot& game,
                         const CAdvice& advice = CAdvice{});

// The text of one place in the game's order of coordinates, "1, 2, 0".
QString PlaceText(int place);
