/*
 * Wraps libsodium for the update checks. ContentHash accumulates SHA-512 over streamed pieces, the
 * message builders bind that digest to a version and a place, and VerifySignature checks an
 * Ed25519 detached signature of that message against a 32-byte public key. The signature and key
 * texts are parsed from strict hex first.
 */
#include "Signature.h"

#include "FreshetBuild.h"

#include <sodium.h>

namespace freshet {

namespace {
void initialise() {
    // The function-local static runs sodium_init once, on the first call from any entry point.
    static const bool ready = sodium_init() >= 0;
    Q_UNUSED(ready);
}

std::optional<QByteArray> fromHex(QByteArray text, qsizetype bytes) {
    text = text.trimmed();
    // The text is checked for exact length and hex digits only, so QByteArray::fromHex never
    // silently skips a bad character.
    if (text.size() != bytes * 2)
        return std::nullopt;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    return QByteArray::fromHex(text);
}
} // namespace

QByteArray SignedMessage(const QString &version, const QString &localName,
                         const QByteArray &sha512) {
    // Each field ends with a line feed and the digest is written as lowercase hex, so signer and
    // verifier must build byte-identical text.
    return QByteArrayLiteral("zenobit-update-signature-v1\n") + version.toUtf8() + '\n' +
           localName.toUtf8() + '\n' + sha512.toHex() + '\n';
}

QByteArray ProgramSignedMessage(const QString &version, const QByteArray &sha512) {
    // Its first line differs from SignedMessage's, so a signature made for one kind of message can
    // never verify as the other.
    return QByteArrayLiteral("freshet-program-signature-v1\n") + version.toUtf8() + '\n' +
           sha512.toHex() + '\n';
}

// m_state is a raw buffer sized to hold libsodium's state without including sodium.h in the
// header.
static_assert(sizeof(crypto_hash_sha512_state) <= 256, "hash state does not fit");

ContentHash::ContentHash() {
    initialise();
    crypto_hash_sha512_init(reinterpret_cast<crypto_hash_sha512_state *>(m_state));
}

void ContentHash::add(const QByteArray &data) {
    crypto_hash_sha512_update(reinterpret_cast<crypto_hash_sha512_state *>(m_state),
                              reinterpret_cast<const unsigned char *>(data.constData()),
                              static_cast<unsigned long long>(data.size()));
}

QByteArray ContentHash::finish() {
    QByteArray digest(crypto_hash_sha512_BYTES, '\0');
    crypto_hash_sha512_final(reinterpret_cast<crypto_hash_sha512_state *>(m_state),
                             reinterpret_cast<unsigned char *>(digest.data()));
    return digest;
}

std::optional<QByteArray> ParseSignatureText(const QByteArray &text) {
    return fromHex(text, crypto_sign_BYTES);
}

std::optional<QByteArray> PublicKeyFromHex(const QString &hex) {
    return fromHex(hex.toLatin1(), crypto_sign_PUBLICKEYBYTES);
}

QByteArray BuiltInPublicKey() {
    // A build key that is not 64 hex digits gives an empty key, and VerifySignature then always
    // returns false because of its size check.
    return PublicKeyFromHex(QString::fromLatin1(freshetbuild::publicKeyHex)).value_or(QByteArray());
}

bool VerifySignature(const QByteArray &publicKey, const QByteArray &message,
                     const QByteArray &signature) {
    initialise();
    // Wrong sizes fail before libsodium is called.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || signature.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(signature.constData()),
               reinterpret_cast<const unsigned char *>(message.constData()),
               static_cast<unsigned long long>(message.size()),
               reinterpret_cast<const unsigned char *>(publicKey.constData())) == 0;
}

QByteArray SignMessage(const QByteArray &secretKey, const QByteArray &message) {
    initialise();
    // A secret key of the wrong size gives an empty signature.
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        return QByteArray();
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(message.constData()),
                         static_cast<unsigned long long>(message.size()),
                         reinterpret_cast<const unsigned char *>(secretKey.constData()));
    return signature;
}

} // namespace freshet
