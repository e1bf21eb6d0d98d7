// The network game's dialog behind Open net: host a game (port, colour; the addresses and the
// join code to tell the other player) or join one (host, port, code); while a game is open, its
// status, the answers to the other side's offers, a new game, taking a move back, a message,
// resigning and leaving. Not modal: the game goes on beside it.
#pragma once

#include <QDialog>

class CNetGame;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;

class CNetDialog : public QDialog {
  Q_OBJECT

 public:
  CNetDialog(CNetGame& net, QWidget* parent);

  // Shows the page for the state of the game and brings the dialog to the front; with
  // forMessage the message field has the focus.
  void Present(bool forMessage);
  // Brings the texts and buttons up to date with the game.
  void Update();

  // The widgets, for tests.
  QTabWidget* m_tabs;
  QSpinBox* m_hostPort;
  QComboBox* m_hostColour;
  QPushButton* m_hostButton;
  QLineEdit* m_joinHost;
  QSpinBox* m_joinPort;
  QLineEdit* m_joinCode;
  QPushButton* m_joinButton;
  QLabel* m_setupError;
  QLabel* m_where;   // addresses, port and code, or the host joined
  QLabel* m_status;  // the game's status line
  QPushButton* m_accept;
  QPushButton* m_decline;
  QPushButton* m_newGame;
  QPushButton* m_takeBack;
  QLineEdit* m_message;
  QPushButton* m_send;
  QPushButton* m_resign;
  QPushButton* m_leave;

 private:
  bool NetAvailable();
  void OnHost();
  void OnJoin();
  void OnSend();

  CNetGame& m_net;
  QStackedWidget* m_pages;
};
