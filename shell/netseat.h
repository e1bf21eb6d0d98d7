// The network peer's seat at the game: the moves the other window sends, once its session has
// checked them, played through the game controller as every seat plays.
#pragma once

#include "shell/gamecontrol.h"
#include "shell/seat.h"

class CNetSeat : public CSeat {
  Q_OBJECT

 public:
  explicit CNetSeat(CGameController& game, QObject* parent = nullptr) : CSeat(parent), m_game(game) {}

  // The peer's move; false when the board here does not take it (the two sides disagree).
  bool PlayPeerMove(int place) { return m_game.Play(this, place); }

 private:
  CGameController& m_game;
};
