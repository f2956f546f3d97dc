#pragma once

#include <QHash>
#include <QString>

// A minimal INI reader with the usual Windows rules: sections and keys without regard to
// case, ';' comments, the first '=' separates key and value, later duplicates ignored.
class IniText {
public:
    explicit IniText(const QString &text);

    bool has(const QString &section, const QString &key) const;
    QString string(const QString &section, const QString &key, const QString &def) const;
    // Decimal, "$" or "0x" hexadecimal.
    qint64 integer(const QString &section, const QString &key, qint64 def) const;
    // "1"/"true", "0"/"false" or any number (non-zero is true).
    bool boolean(const QString &section, const QString &key, bool def) const;
    // In the system's number format, or the C one.
    double real(const QString &section, const QString &key, double def) const;

private:
    static QString id(const QString &section, const QString &key);
    QHash<QString, QString> m_values;
};
