/*
 * Parses INI text once into a map whose keys are the lowered section, a newline and the lowered
 * key. The getters build the same id and convert the stored text, falling back to their default.
 */
#include "base/IniText.h"

#include <QLocale>
#include <QStringList>

IniText::IniText(const QString &text) {
    // Lines are read as views into the text: only a key and a value kept make copies.
    QString section;
    for (QStringView line : QStringView(text).tokenize(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            // Lines before any header fall under the empty section.
            section = trimmed.sliced(1, trimmed.size() - 2).trimmed().toString().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines with no '=' (-1) or with '=' as their first character (0) are skipped.
        if (eq <= 0)
            continue;
        const QString key =
            section + QLatin1Char('\n') + line.first(eq).trimmed().toString().toLower();
        // The first occurrence of a key wins; later duplicates are ignored.
        if (!m_values.contains(key))
            m_values.insert(key, line.sliced(eq + 1).trimmed().toString());
    }
}

bool IniText::has(const QString &section, const QString &key) const {
    return m_values.contains(id(section, key));
}

QString IniText::string(const QString &section, const QString &key, const QString &def) const {
    return m_values.value(id(section, key), def);
}

qint64 IniText::integer(const QString &section, const QString &key, qint64 def) const {
    const QString s = string(section, key, QString());
    bool ok = false;
    qint64 v = 0;
    // Both "$1F" and "0x1F" read as hex 31, anything else as decimal; missing or unparseable text
    // gives def.
    if (s.startsWith(QLatin1Char('$')))
        v = s.mid(1).toLongLong(&ok, 16);
    else if (s.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        v = s.mid(2).toLongLong(&ok, 16);
    else
        v = s.toLongLong(&ok, 10);
    return ok ? v : def;
}

bool IniText::boolean(const QString &section, const QString &key, bool def) const {
    const QString s = string(section, key, QString()).toLower();
    if (s == QLatin1String("1") || s == QLatin1String("true"))
        return true;
    if (s == QLatin1String("0") || s == QLatin1String("false"))
        return false;
    // Numbers other than 0 and 1 also count, so "2" is true; "yes" gives def.
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    return ok ? v != 0 : def;
}

double IniText::real(const QString &section, const QString &key, double def) const {
    const QString s = string(section, key, QString());
    bool ok = false;
    // Under a locale with a decimal comma, "1,5" reads 1.5 and "1.5" falls through to the C
    // locale.
    double v = QLocale::system().toDouble(s, &ok);
    if (!ok)
        v = QLocale::c().toDouble(s, &ok);
    return ok ? v : def;
}

QString IniText::id(const QString &section, const QString &key) {
    // One text, lowered in place: the settings reader looks up thousands of names.
    QString id;
    id.reserve(section.size() + 1 + key.size());
    id += section;
    id += QLatin1Char('\n');
    id += key;
    return std::move(id).toLower();
}
