/*
 * ZIP writing and reading through the function table of the archive module. Each Write and each
 * Reader gets the table from moduleloader::Make. Reader keeps the table and the opened archive
 * handle until destruction, and read passes the module a callback that sizes a QByteArray for it
 * to fill.
 */
#include "platform/ZipArchive.h"

#include "platform/ModuleLoader.h"
#include "platform/ZipEngine.h"

#include <QFile>

namespace {

// Null, with `error` set, when the module is missing, broken or refuses this build's interface
// version.
const zipengine::Functions *Functions(QString *error) {
    return moduleloader::Make<const zipengine::Functions>(zipengine::Module, error);
}

} // namespace

namespace ziparchive {

bool Write(const QString &fileName, const QList<std::pair<QByteArray, QByteArray>> &parts,
           QString *error) {
    const zipengine::Functions *functions = Functions(error);
    if (!functions)
        return false;
    std::vector<zipengine::Part> entries;
    entries.reserve(size_t(parts.size()));
    for (const auto &[name, data] : parts)
        entries.push_back({name.toStdString(), data.constData(), size_t(data.size())});
    std::string reason;
    if (functions->write(QFile::encodeName(fileName).constData(), entries, reason))
        return true;
    if (error)
        *error = QString::fromStdString(reason);
    return false;
}

Reader::Reader(const QString &fileName) {
    const zipengine::Functions *functions = Functions(&m_loadError);
    if (!functions)
        return;
    // A null archive with an empty load error then means the module loaded but the file is no
    // archive.
    m_loadError.clear();
    m_functions = functions;
    m_archive = functions->open(QFile::encodeName(fileName).constData());
}

Reader::~Reader() {
    // m_functions is set whenever m_archive is, so close is always reachable here.
    if (m_archive)
        m_functions->close(m_archive);
}

Reader::Status Reader::read(const QString &name, qint64 mostBytes, QByteArray &data) const {
    data.clear();
    if (!m_archive || name.isEmpty())
        return Status::Missing;
    const auto buffer = [](void *context, size_t size) {
        // The module gives the entry's declared size; the array is resized to it and its storage
        // returned for the module to fill.
        auto *bytes = static_cast<QByteArray *>(context);
        bytes->resize(qsizetype(size));
        return bytes->data();
    };
    switch (m_functions->read(m_archive, name.toUtf8().constData(),
                              static_cast<unsigned long long>(mostBytes), buffer, &data)) {
    case zipengine::ReadStatus::Read:
        return Status::Read;
    case zipengine::ReadStatus::Missing:
        break;
    case zipengine::ReadStatus::Failed:
        data.clear();
        return Status::Failed;
    }
    // A Missing result and any status outside the three reach here and return Missing with no
    // data.
    data.clear();
    return Status::Missing;
}

} // namespace ziparchive
