#pragma once

#include <QString>

// The temporary files of the requests, all in the private temporary folder.
struct RequestFiles {
    QString replyFile;            // every request's reply (-o)
    QString keepAliveFile;        // the keep-alive reply
    QString cookieJarLogin;       // cookies of the sign-in
    QString cookieJarSession;     // cookies of the session from the role chooser on
    QString roleHeadersFile;      // response headers of the role chooser (-D)
    QString loginBodyFile;        // the sign-in body, present only while curl runs
    QString progressLogWorkbook;  // "zenobit_haladasi.xlsx"
    QString teacherGradeWorkbook; // "zenobit_nevjegy.xlsx"
    QString classStatsWorkbook;   // "zenobit_osztalyjegy.xlsx"

    // The file names in `tempFolder` (which ends with a separator).
    static RequestFiles in(const QString &tempFolder);
};
