// The network game's dialog: its two pages, their fields and buttons, and keeping them in step
// with the game.
#include "shell/netdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "shell/cmdline.h"
#include "shell/netcode.h"
#include "shell/netgame.h"

namespace {

// Plain text format shows characters such as < literally in an error or status, and selection lets
// the user copy the addresses and the join code.
QLabel* PlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

// Zero stays in the range for the host page, where it asks for a free port; the join page raises
// the minimum to 1.
QSpinBox* PortBox(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, 65535);
  box->setValue(kDefaultNetPort);
  return box;
}

// Two buttons side by side below the rest of a page.
void AddButtonRow(QVBoxLayout* layout, QPushButton* left, QPushButton* right) {
  auto* row = new QHBoxLayout;
  row->addWidget(left);
  row->addWidget(right);
  layout->addLayout(row);
}

// "host", "host:port", "[v6]:port" or a bare IPv6 address, as typed in the host field.
bool SplitHost(const QString& typed, QString* host, int* port) {
  // *port is written only when the text carries a port, so the caller must set it beforehand;
  // OnJoin presets it from the port box. A true result vouches for the host only, and the caller
  // still has to check the port's range.
  const QString t = typed.trimmed();
  if (t.startsWith('[')) {
    const qsizetype close = t.indexOf(']');
    if (close < 0) return false;
    *host = t.mid(1, close - 1);
    const QString rest = t.mid(close + 1);
    // For "[2001:db8::7]:5000" close is 12, the host is the 11 characters between the brackets and
    // rest is ":5000". toInt gives 0 for a missing or malformed number, which OnJoin refuses as
    // below 1.
    if (rest.startsWith(':')) *port = rest.mid(1).toInt();
    return !host->isEmpty() && (rest.isEmpty() || rest.startsWith(':'));
  }
  // Exactly one colon separates host and port. With two or more, as in "2001:db8::7", the whole
  // text is a bare IPv6 address and the preset port stands.
  if (t.count(':') == 1) {
    *host = t.section(':', 0, 0);
    *port = t.section(':', 1).toInt();
  } else {
    *host = t;
  }
  return !host->isEmpty();
}

}  // namespace

// Builds both pages once; afterwards Update only switches between them and refreshes the game
// page. The order of the addWidget calls on m_pages matters, because Update selects setup as index
// 0 and the open game as index 1. The dialog keeps using the given net object, which must
// therefore outlive it.
CNetDialog::CNetDialog(CNetGame& net, QWidget* parent) : QDialog(parent), m_net(net) {
  setWindowTitle(tr("Network game"));
  // Not modal, so the board can still be played on while the dialog is open.
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  m_pages = new QStackedWidget(this);
  layout->addWidget(m_pages);

  // The first page: host or join.
  m_tabs = new QTabWidget(m_pages);
  auto* hostPage = new QWidget(m_tabs);
  auto* hostForm = new QFormLayout(hostPage);
  m_hostPort = PortBox(hostPage);
  m_hostPort->setAccessibleName(tr("Port"));
  hostForm->addRow(tr("&Port (0 picks a free one):"), m_hostPort);
  m_hostColour = new QComboBox(hostPage);
  // White must stay the first entry: OnHost compares the index with 0 rather than reading the
  // text, so a translation can't change the choice.
  m_hostColour->addItem(tr("White"));
  m_hostColour->addItem(tr("Black"));
  hostForm->addRow(tr("&Your colour in the first game:"), m_hostColour);
  //: Starts hosting a network game with the port and colour above.
  m_hostButton = new QPushButton(tr("&Host"), hostPage);
  hostForm->addRow(m_hostButton);
  // This tab must stay at index 0, which Present takes to mean the host page when it picks the
  // focus.
  m_tabs->addTab(hostPage, tr("Host a game"));

  auto* joinPage = new QWidget(m_tabs);
  auto* joinForm = new QFormLayout(joinPage);
  m_joinHost = new QLineEdit(joinPage);
  m_joinHost->setPlaceholderText(tr("name, 192.0.2.7 or [2001:db8::7]"));
  joinForm->addRow(tr("Host &name or address:"), m_joinHost);
  m_joinPort = PortBox(joinPage);
  m_joinPort->setMinimum(1);
  joinForm->addRow(tr("P&ort:"), m_joinPort);
  m_joinCode = new QLineEdit(joinPage);
  m_joinCode->setPlaceholderText("K7QX-2MPA");
  // Longer than the nine characters of a dashed code, to leave room for pasted spaces, which
  // ReadJoinCode trims.
  m_joinCode->setMaxLength(16);
  joinForm->addRow(tr("&Code:"), m_joinCode);
  m_joinButton = new QPushButton(tr("&Join"), joinPage);
  joinForm->addRow(m_joinButton);
  m_tabs->addTab(joinPage, tr("Join a game"));
  auto* setup = new QWidget(m_pages);
  auto* setupLayout = new QVBoxLayout(setup);
  setupLayout->setContentsMargins(0, 0, 0, 0);
  setupLayout->addWidget(m_tabs);
  m_setupError = PlainLabel(setup);
  setupLayout->addWidget(m_setupError);
  m_pages->addWidget(setup);

  // The second page: the open game.
  auto* game = new QWidget(m_pages);
  auto* gameLayout = new QVBoxLayout(game);
  m_where = PlainLabel(game);
  gameLayout->addWidget(m_where);
  m_status = PlainLabel(game);
  m_status->setAccessibleName(tr("Game status"));
  gameLayout->addWidget(m_status);
  m_accept = new QPushButton(tr("&Accept"), game);
  m_decline = new QPushButton(tr("&Decline"), game);
  AddButtonRow(gameLayout, m_accept, m_decline);
  m_newGame = new QPushButton(tr("&New game"), game);
  //: Asks the other player to let this window's last move be taken back.
  m_takeBack = new QPushButton(tr("&Take back my move"), game);
  AddButtonRow(gameLayout, m_newGame, m_takeBack);
  auto* say = new QHBoxLayout;
  m_message = new QLineEdit(game);
  m_message->setMaxLength(15);
  m_message->setAccessibleName(tr("Message (max 15 char)"));
  auto* messageLabel = new QLabel(tr("&Message:"), game);
  // A label outside a form layout needs its buddy set by hand for its Alt shortcut to reach the
  // field.
  messageLabel->setBuddy(m_message);
  m_send = new QPushButton(tr("&Send"), game);
  say->addWidget(messageLabel);
  say->addWidget(m_message, 1);
  say->addWidget(m_send);
  gameLayout->addLayout(say);
  m_resign = new QPushButton(tr("&Resign"), game);
  m_leave = new QPushButton(tr("&Leave the game"), game);
  AddButtonRow(gameLayout, m_resign, m_leave);
  m_pages->addWidget(game);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  // The Close button has the reject role. It puts the dialog away without calling Leave, so an
  // open game isn't ended by it.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  connect(m_hostButton, &QPushButton::clicked, this, &CNetDialog::OnHost);
  connect(m_joinButton, &QPushButton::clicked, this, &CNetDialog::OnJoin);
  connect(m_joinCode, &QLineEdit::returnPressed, this, &CNetDialog::OnJoin);
  connect(m_accept, &QPushButton::clicked, this, [this]() { m_net.Answer(true); });
  connect(m_decline, &QPushButton::clicked, this, [this]() { m_net.Answer(false); });
  connect(m_newGame, &QPushButton::clicked, this, [this]() { m_net.OfferNew(); });
  connect(m_takeBack, &QPushButton::clicked, this, [this]() { m_net.OfferUndo(); });
  connect(m_resign, &QPushButton::clicked, this, [this]() { m_net.Resign(); });
  connect(m_send, &QPushButton::clicked, this, &CNetDialog::OnSend);
  connect(m_message, &QLineEdit::returnPressed, this, &CNetDialog::OnSend);
  connect(m_leave, &QPushButton::clicked, this, [this]() { m_net.Leave(); });
  // The button handlers for answers, offers, resigning and leaving touch no widgets themselves;
  // the page, texts and enabled states follow when this signal runs Update.
  connect(&m_net, &CNetGame::StatusChanged, this, &CNetDialog::Update);
  Update();
}

// Brings the dialog up to date and to the front, then places the focus. Update has to come before
// adjustSize, so that the size is worked out for the right page and its present texts.
void CNetDialog::Present(bool forMessage) {
  Update();
  adjustSize();  // the pages differ in height, and the addresses take lines of their own
  show();
  raise();
  activateWindow();
  // Without an open game the focus goes to the visible tab: the Host button or the host name
  // field. In a game it goes to the message field if a message was asked for, otherwise to Leave,
  // which Update never disables.
  if (!m_net.Open())
    m_tabs->currentIndex() == 0 ? m_hostButton->setFocus() : m_joinHost->setFocus();
  else if (forMessage)
    m_message->setFocus();
  else
    m_leave->setFocus();
}

// Reads everything afresh from the net object and keeps no state of its own, so it can be called
// at any time and repeatedly. With no game open it stops after choosing the page, and the hidden
// game page keeps its old texts until the next game.
void CNetDialog::Update() {
  const bool open = m_net.Open();
  m_pages->setCurrentIndex(open ? 1 : 0);
  if (!open) return;
  if (m_net.Hosting())
    //: %1 is this machine's addresses, one a line; %3 is the join code, as K7QX-2MPA.
    m_where->setText(tr("Addresses:\n%1\nPort: %2    Code: %3")
                         .arg(m_net.MachineAddresses())
                         .arg(m_net.Port())
                         .arg(ShownJoinCode(m_net.Code())));
  else
    //: On the joining side, where the host sees its addresses.
    m_where->setText(tr("Joined game"));
  m_status->setText(m_net.Status());
  cubilon::net::Offer offer;
  // Only whether an offer stands matters here; its content isn't looked at.
  const bool asked = m_net.OfferStanding(&offer);
  m_accept->setEnabled(asked);
  m_decline->setEnabled(asked);
  // Open decides the page but Connected decides these four, so in an open game without a
  // connection they are greyed while Leave still works.
  m_newGame->setEnabled(m_net.Connected());
  m_takeBack->setEnabled(m_net.Connected());
  m_send->setEnabled(m_net.Connected());
  m_resign->setEnabled(m_net.Connected());
}

// Whether the network module could be loaded; if not, the dialog says why.
bool CNetDialog::NetAvailable() {
  // Writes the error label only on failure; clearing an older message is left to the callers.
  QString reason;
  if (m_net.Available(&reason)) return true;
  //: %1 says why, e.g. that the network module is not installed.
  m_setupError->setText(tr("The network game cannot start: %1").arg(reason));
  return false;
}

void CNetDialog::OnHost() {
  if (!NetAvailable()) return;
  QString reason;
  // CUBILON_CODE, when it holds a code, is the code to host with, as on the command line.
  const QByteArray code = ReadJoinCode(QString::fromLocal8Bit(qgetenv("CUBILON_CODE")));
  // The spin box keeps the port within 0 to 65535, so the cast loses nothing. On failure the setup
  // page stays with its entries, ready for another try.
  if (!m_net.Host(static_cast<quint16>(m_hostPort->value()), code,
                  m_hostColour->currentIndex() == 0, &reason)) {
    m_setupError->setText(tr("Cannot listen on port %1: %2").arg(m_hostPort->value()).arg(reason));
    return;
  }
  m_setupError->clear();
  // The dialog is already up, but the game page needs its own size and focus.
  Present(false);
}

// Checks the host, port and code before asking for the network module, so a typing mistake is
// reported first, with the focus put on the field concerned.
void CNetDialog::OnJoin() {
  QString host;
  int port = m_joinPort->value();
  const QByteArray code = ReadJoinCode(m_joinCode->text());
  // A port typed with the host wins over the box: "example.org:5000" joins on 5000 even if the box
  // says 47474. The range check must precede the cast below, where 70000 would wrap to 4464.
  if (!SplitHost(m_joinHost->text(), &host, &port) || port < 1 || port > 65535) {
    m_setupError->setText(tr("Give the host's name or address"));
    return m_joinHost->setFocus();
  }
  if (code.isEmpty()) {
    m_setupError->setText(tr("A code has 8 letters and digits, like K7QX-2MPA"));
    return m_joinCode->setFocus();
  }
  if (!NetAvailable()) return;
  m_setupError->clear();
  m_net.Join(host, static_cast<quint16>(port), code);
  Present(false);
}

void CNetDialog::OnSend() {
  // Enter in the field arrives here even while the Send button is disabled, so the handler can't
  // rely on the button's state.
  if (m_message->text().isEmpty()) return;
  // The field is cleared only when Say reports success; otherwise the text stays for another try.
  if (m_net.Say(m_message->text())) m_message->clear();
}
