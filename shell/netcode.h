// The join code of a network game: made from the system's random source, read as typed (either
// case, with or without the dash), shown as K7QX-2MPA, and the keyed hash and nonces the
// session's challenge and response use.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "net/session.h"

// 8 symbols of A-Z and 2-9 without I, L and O: 31 symbols, about 40 bits.
constexpr int kJoinCodeLength = 8;
// The port a host listens on unless told otherwise.
constexpr quint16 kDefaultNetPort = 47474;

// A fresh code, uniformly drawn from QRandomGenerator::system(), as 8 bare symbols.
QByteArray NewJoinCode();
// The 8 bare upper-case symbols of a typed code, or an empty array when it is not a code.
QByteArray ReadJoinCode(const QString& typed);
// "K7QX-2MPA".
QString ShownJoinCode(const QByteArray& code);
// HMAC-SHA256 keyed with the code (QMessageAuthenticationCode).
cubilon::net::KeyedHash CodeHash(const QByteArray& code);
// 16 bytes from the system's random source.
std::string NewNonce();
