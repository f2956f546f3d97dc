/*
 * Builds a throwaway home folder for a child program and the environment that points the program
 * at it. The constructor lays out the folders and the documents-folder entry once; environment()
 * then redirects the home, config, runtime and temporary locations there and forces Qt's offscreen
 * platform, so no window opens.
 */
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

TempHome::TempHome() {
    QDir root(m_dir.path());
    root.mkpath(QStringLiteral("Documents"));
    root.mkpath(QStringLiteral("run"));
    root.mkpath(QStringLiteral("tmp"));
    root.mkpath(QStringLiteral(".config"));
    // Owner-only access, as the XDG base directory rules require of a runtime folder.
    QFile::setPermissions(m_dir.path() + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Names $HOME/Documents as the documents folder, so lookups of that folder land inside this
    // home.
    QFile dirs(m_dir.path() + QStringLiteral("/.config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
}

QProcessEnvironment TempHome::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path() + QStringLiteral("/run"));
    env.insert(QStringLiteral("TMPDIR"), path() + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}
