#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace zipengine {
struct Functions;
}

// ZIP archives, through the archive module (ZipEngine.h), loaded on first use.
namespace ziparchive {

// A new archive `fileName` holding `parts` (name, bytes). False, with `error` saying why (the
// module's load error or the archive library's reason), when it cannot be written.
bool Write(const QString &fileName, const QList<std::pair<QByteArray, QByteArray>> &parts,
           QString *error);

// An archive open for reading whole entries.
class Reader {
public:
    enum class Status { Read, Missing, Failed };

    // Opens `fileName`; isOpen() is false when it is no archive or the module cannot be
    // loaded (then loadError() tells why).
    explicit Reader(const QString &fileName);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool isOpen() const { return m_archive != nullptr; }
    QString loadError() const { return m_loadError; }
    // The whole entry `name` into `data` (empty unless Read).
    Status read(const QString &name, qint64 mostBytes, QByteArray &data) const;

private:
    const zipengine::Functions *m_functions = nullptr;
    void *m_archive = nullptr;
    QString m_loadError;
};

} // namespace ziparchive
