#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace freshet {

// An Ed25519 signature of the update site covers one file in one place in one release: the
// text SignedMessage(version, localName, sha512) below. A file cannot be planted under
// another name (the local name is signed), nor replaced by an older signed copy (the release
// it belongs to is signed and must be the one being installed), nor altered (its hash).
QByteArray SignedMessage(const QString &version, const QString &localName,
                         const QByteArray &sha512);
// Freshet's own copy is signed apart, with a first line of its own: the signature of Freshet's
// copy (whose versions rank above the client's) never installs a file of a release in its
// place, nor the reverse.
QByteArray ProgramSignedMessage(const QString &version, const QByteArray &sha512);

// The SHA-512 of a stream of data, fed piece by piece as it arrives.
class ContentHash {
public:
    ContentHash();
    void add(const QByteArray &data);
    QByteArray finish(); // 64 bytes
private:
    alignas(16) unsigned char m_state[256];
};

// A signature file: 128 hexadecimal characters (blanks and line ends around them allowed).
std::optional<QByteArray> ParseSignatureText(const QByteArray &text);
// A public key from its 64 hexadecimal characters.
std::optional<QByteArray> PublicKeyFromHex(const QString &hex);
// The key built into this program.
QByteArray BuiltInPublicKey();

bool VerifySignature(const QByteArray &publicKey, const QByteArray &message,
                     const QByteArray &signature);
// Signs with a 64-byte secret key (the demo site and the tests).
QByteArray SignMessage(const QByteArray &secretKey, const QByteArray &message);

} // namespace freshet
