/*
 * Checks that platform::documentsFolder gives the same path as QStandardPaths' DocumentsLocation
 * for a range of user-dirs.dirs contents: no file, quoted, unquoted, duplicated, empty, relative,
 * indented and unrelated entries, and a $HOME prefix with more letters after it. HOME and
 * XDG_CONFIG_HOME point into a temporary directory through EnvironmentValue objects, so each case
 * writes only that one file and the real environment comes back when the test ends.
 */
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class EnvironmentValue {
public:
    // The old state is taken in the initializer list, before qputenv overwrites it. m_had is kept
    // apart from m_old because qgetenv returns an empty array both for an unset variable and for
    // one set to an empty value.
    EnvironmentValue(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentValue() {
        // A variable that was absent before is unset again, not left set to an empty value.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace

// The Documents folder is read from the user's XDG directories exactly as Qt reads it.
TEST(DocumentsFolder, ReadsTheUserDirectoriesLikeQt) {
    const char *const files[] = {
        nullptr, // no user-dirs.dirs
        "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n",
        "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Asztal\"\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Dokumentumok\"\nXDG_MUSIC_DIR=\"$HOME/Zene\"\n",
        "XDG_DOCUMENTS_DIR=\"/srv/iskola/dokumentumok/\"\r\n",
        "XDG_DOCUMENTS_DIR=$HOME/Doksik\n",
        "XDG_DOCUMENTS_DIR=\"$HOME/első\"\nXDG_DOCUMENTS_DIR=\"$HOME/második\"\n",
        "XDG_DOCUMENTS_DIR=\"$HOME\"\n",
        "XDG_DOCUMENTS_DIR=\"\"\n",
        "XDG_DOCUMENTS_DIR=relative/docs\n",
        "  XDG_DOCUMENTS_DIR=\"$HOME/indented\"\n",
        "XDG_DOCUMENTS_DIR=\"$HOME/a_DIR=b\"\n",
        "XDG_DESKTOP_DIR=\"$HOME/Asztal\"\n",
        "XDG_DOCUMENTS_DIR=\"$HOMEless\"\n",
    };
    QTemporaryDir home;
    const EnvironmentValue homeValue("HOME", QFile::encodeName(home.path()));
    const EnvironmentValue configValue("XDG_CONFIG_HOME",
                                       QFile::encodeName(home.path() + QStringLiteral("/.config")));
    // The .config directory must exist before opening user-dirs.dirs for writing can succeed.
    QDir(home.path()).mkpath(QStringLiteral(".config"));
    const QString dirs = home.path() + QStringLiteral("/.config/user-dirs.dirs");
    for (const char *content : files) {
        SCOPED_TRACE(content ? content : "(none)");
        // Removing the file first gives the nullptr case no file at all, and stops a case from
        // seeing the previous case's content.
        QFile::remove(dirs);
        if (content) {
            QFile file(dirs);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile closes when it leaves the if block, so the whole content is on disk before
            // Qt reads it.
            file.write(content);
        }
        QString qt = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Trailing slashes are chopped but a lone "/" is kept, so "/srv/iskola/dokumentumok/" is
        // compared as "/srv/iskola/dokumentumok".
        while (qt.size() > 1 && qt.endsWith(QLatin1Char('/')))
            qt.chop(1);
        EXPECT_EQ(platform::documentsFolder(), qt);
    }
}
