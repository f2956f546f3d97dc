// Any bytes as what Freshet reads from the update site besides the version: the download list
// (three fields to a file), each local name turned into a place in the program folder, and a
// signature file. The list must read back the same once written out again; a local name that
// is accepted must lead inside the program folder and never through a link that leaves it;
// no field can add a line to the text a signature covers.
#include "DownloadList.h"
#include "SafePath.h"
#include "Signature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A program folder made once: a sub-folder, a link to it, a link leading out and a file.
struct ProgramFolder {
    QTemporaryDir outside;
    QString root;
    ProgramFolder() {
        if (!outside.isValid())
            std::abort();
        const QDir base(outside.path());
        if (!base.mkpath(QStringLiteral("program/sub")) || !base.mkpath(QStringLiteral("other")))
            std::abort();
        root = QFileInfo(base.filePath(QStringLiteral("program"))).canonicalFilePath();
        QFile file(root + QStringLiteral("/file"));
        if (!file.open(QIODevice::WriteOnly) ||
            !QFile::link(QStringLiteral("sub"), root + QStringLiteral("/in")) ||
            !QFile::link(base.filePath(QStringLiteral("other")), root + QStringLiteral("/out")))
            std::abort();
    }
};

const ProgramFolder &Folder() {
    static const ProgramFolder folder;
    return folder;
}

bool Inside(const QString &path, const QString &root) {
    return path.startsWith(root + QLatin1Char('/'));
}

void CheckTarget(const QString &localName) {
    const QString &root = Folder().root;
    const std::optional<QString> path = freshet::TargetPath(root + QLatin1Char('/'), localName);
    if (!path)
        return;
    if (!Inside(*path, root))
        std::abort();
    const QStringList parts = path->mid(root.size() + 1).split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            std::abort();
        for (const QChar c : part)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\'))
                std::abort();
    }
    // The folder's layout is known: the only way out is the link "out", and the links and
    // folders themselves are no place for a file. Checked by name, so the check costs no
    // file system calls of its own.
    const QString first = parts.constFirst();
    if (first == QLatin1String("out") ||
        (parts.size() == 1 && (first == QLatin1String("in") || first == QLatin1String("sub"))))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    (void)Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<freshet::DownloadEntry> entries = freshet::ParseDownloadList(bytes);
    if (entries.size() != (bytes.count('\n') + 1) / 3)
        std::abort();

    QByteArray again;
    for (const freshet::DownloadEntry &entry : entries) {
        for (const QString *field : {&entry.remoteName, &entry.localName, &entry.comment})
            if (field->contains(QLatin1Char('\n')))
                std::abort();
        again += entry.remoteName.toUtf8() + '\n' + entry.localName.toUtf8() + '\n' +
                 entry.comment.toUtf8() + '\n';
        CheckTarget(entry.localName);

        // The signed text has exactly its four lines, whatever the names hold.
        const QByteArray message =
            freshet::SignedMessage(entry.comment, entry.localName, entry.remoteName.toUtf8());
        const QList<QByteArray> lines = message.split('\n');
        if (lines.size() != 5 || lines[1] != entry.comment.toUtf8() ||
            lines[2] != entry.localName.toUtf8() || !lines[4].isEmpty())
            std::abort();
    }
    if (freshet::ParseDownloadList(again) != entries)
        std::abort();

    // The same bytes as a signature file: 64 bytes whose hexadecimal form is the text.
    if (const std::optional<QByteArray> signature = freshet::ParseSignatureText(bytes)) {
        if (signature->size() != 64 || signature->toHex() != bytes.trimmed().toLower())
            std::abort();
    }
    return 0;
}
