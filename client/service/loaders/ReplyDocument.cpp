/*
 * Decodes a file that the service sends as a JSON array of byte numbers, nested under two "Item2"
 * members, and writes it to disk. SaveReplyDocument reads the reply file, refuses one over
 * replyreader::MaxReplySize and decodes it. Given a check, it writes a ".part" file beside the
 * target, runs the check on it and renames it onto the target. Without one, it writes through
 * QSaveFile and restricts the finished file to the user. Each failure shows one error message
 * prefixed as needed and returns false.
 */
#include "service/loaders/ReplyDocument.h"

#include "base/Messages.h"
#include "platform/Platform.h"
#include "service/runner/ReplyReader.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <cstdio>

namespace replydocument {

const QString BadDocumentText =
    QStringLiteral("A szervertől kapott dokumentum hibás, ezért nem mentettem el!\r");

namespace {
std::optional<QByteArray> fail(QString *error, const QString &text) {
    if (error)
        *error = text;
    return std::nullopt;
}

// What the user is told when the file cannot be written, with the reason when one is known.
QString WriteFailedText(const QString &path, platform::WriteFailure why) {
    QString text = QStringLiteral("Nem sikerült a fájl írása:\r") + path;
    if (why == platform::WriteFailure::NoSpace)
        text += QStringLiteral("\rNincs elég szabad hely a lemezen.");
    else if (why == platform::WriteFailure::NotWritable)
        text += QStringLiteral("\rA mappa nem írható.");
    return text;
}

// A value that is not an object gives an undefined value, so one type check of the result covers
// both a wrong outer type and a missing member.
QJsonValue item2(const QJsonValue &value) {
    return value.isObject() ? value.toObject().value(QStringLiteral("Item2")) : QJsonValue();
}
} // namespace

std::optional<QByteArray> DecodeReplyDocument(const QByteArray &reply, QString *error) {
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, QStringLiteral("A válasz nem JSON szöveg."));
    // A document whose top level is an array is treated as having no "Item2" at all.
    const QJsonValue inner =
        item2(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
    if (!inner.isObject())
        return fail(error, QStringLiteral("A válaszban nincs dokumentum (\"Item2\" objektum)."));
    const QJsonValue numbers = item2(inner);
    if (!numbers.isArray())
        return fail(error, QStringLiteral("A dokumentumban nincs bájtsor (\"Item2\" tömb)."));
    const QJsonArray array = numbers.toArray();
    if (array.isEmpty())
        return fail(error, QStringLiteral("A dokumentum üres."));

    QByteArray bytes;
    bytes.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        // Each element must be a JSON number that is whole and between 0 and 255. For example,
        // [80, 75.5] fails, and the message names element 2, because positions are counted from 1.
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number < 0 || number > 255 || std::floor(number) != number)
            return fail(error, QStringLiteral("A dokumentum %1. eleme nem 0 és 255 közötti egész "
                                              "szám.")
                                   .arg(i + 1));
        bytes.append(char(static_cast<unsigned char>(number)));
    }
    return bytes;
}

bool SaveReplyDocument(const QString &replyFile, const QString &targetPath,
                       const Messages &messages) {
    // An empty function makes the `if (check)` below false, so this overload takes the QSaveFile
    // path.
    return SaveReplyDocument(replyFile, targetPath, messages, {});
}

bool SaveReplyDocument(const QString &replyFile, const QString &targetPath,
                       const Messages &messages,
                       const std::function<QString(const QString &candidate)> &check) {
    QFile reply(replyFile);
    if (!reply.open(QIODevice::ReadOnly)) {
        messages.ShowError(QString(),
                           BadDocumentText + QStringLiteral("Nem érkezett válasz a szervertől."));
        return false;
    }
    // The size is checked before readAll, so an oversized reply is never loaded into memory.
    if (reply.size() > replyreader::MaxReplySize) {
        messages.ShowError(QString(), BadDocumentText + QStringLiteral("A válasz túl nagy."));
        return false;
    }
    QString error;
    const std::optional<QByteArray> bytes = DecodeReplyDocument(reply.readAll(), &error);
    if (!bytes) {
        messages.ShowError(QString(), BadDocumentText + error);
        return false;
    }
    if (check) {
        // Checked as a file beside the target, then moved over it in one step.
        const QString candidate = targetPath + QStringLiteral(".part");
        if (!platform::writePrivateFile(candidate, *bytes)) {
            // The failure reason is read straight after the failed write, ahead of the cleanup
            // call.
            const platform::WriteFailure why = platform::lastWriteFailure();
            QFile::remove(candidate);
            messages.ShowError(QString(), WriteFailedText(targetPath, why));
            return false;
        }
        // An empty reason means the candidate is accepted. Any other text is shown after
        // BadDocumentText, and the candidate is deleted.
        const QString reason = check(candidate);
        if (!reason.isEmpty()) {
            QFile::remove(candidate);
            messages.ShowError(QString(), BadDocumentText + reason);
            return false;
        }
        // The checked candidate is moved onto the target name. If that fails, the candidate is
        // removed so no ".part" file is left behind.
        if (std::rename(QFile::encodeName(candidate).constData(),
                        QFile::encodeName(targetPath).constData()) != 0) {
            const platform::WriteFailure why = platform::lastWriteFailure();
            QFile::remove(candidate);
            messages.ShowError(QString(), WriteFailedText(targetPath, why));
            return false;
        }
        return true;
    }
    // QSaveFile replaces the target only on commit, so a failed open, a short write or a failed
    // commit leaves any earlier file in place. No reason is known here, so the message uses Other.
    QSaveFile target(targetPath);
    if (!target.open(QIODevice::WriteOnly) || target.write(*bytes) != bytes->size() ||
        !target.commit()) {
        messages.ShowError(QString(), WriteFailedText(targetPath, platform::WriteFailure::Other));
        return false;
    }
    // Applied only once the commit has succeeded, to the final file.
    platform::restrictToUser(targetPath);
    return true;
}

} // namespace replydocument
