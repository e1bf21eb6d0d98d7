// Join codes, the keyed hash over them and the nonces, from Qt Core's cryptographic services.
#include "shell/netcode.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <cstring>

namespace {

// sizeof counts the terminating zero, so kSymbolCount takes one off; bounded(kSymbolCount) then
// yields 0 to 30 and the zero can't be drawn into a code.
const char kSymbols[] = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
constexpr int kSymbolCount = sizeof kSymbols - 1;
static_assert(kSymbolCount == 31, "A-Z and 2-9 without I, L and O");

}  // namespace

QByteArray NewJoinCode() {
  QByteArray code;
  for (int n = 0; n < kJoinCodeLength; ++n)
    code += kSymbols[QRandomGenerator::system()->bounded(kSymbolCount)];
  return code;
}

QByteArray ReadJoinCode(const QString& typed) {
  // " k7qx-2mpa" becomes K7QX-2MPA, nine characters with the dash at index 4, and loses it; a dash
  // elsewhere stays and fails a check below.
  QString bare = typed.trimmed().toUpper();
  // One dash in the middle, as the code is shown.
  if (bare.size() == kJoinCodeLength + 1 && bare[kJoinCodeLength / 2] == '-') bare.remove(kJoinCodeLength / 2, 1);
  if (bare.size() != kJoinCodeLength) return {};
  QByteArray code;
  for (const QChar c : bare) {
    // strchr also matches the string's terminating zero, so 0 is refused first. The 127 limit
    // comes before the cast, which would narrow U+0141 to 'A'.
    if (c.unicode() == 0 || c.unicode() > 127 || std::strchr(kSymbols, static_cast<char>(c.unicode())) == nullptr) return {};
    code += static_cast<char>(c.unicode());
  }
  return code;
}

QString ShownJoinCode(const QByteArray& code) {
  return QString::fromLatin1(code.left(kJoinCodeLength / 2) + "-" + code.mid(kJoinCodeLength / 2));
}

cubilon::net::KeyedHash CodeHash(const QByteArray& code) {
  // The code is captured by copy, since the returned function outlives the argument.
  return [code](std::string_view message) {
    const QByteArray mac = QMessageAuthenticationCode::hash(
        QByteArray(message.data(), static_cast<qsizetype>(message.size())), code,
        QCryptographicHash::Sha256);
    return std::string(mac.constData(), static_cast<std::size_t>(mac.size()));
  };
}

std::string NewNonce() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  // The explicit size keeps zero bytes inside the nonce.
  return std::string(reinterpret_cast<const char*>(words), sizeof words);
}
