/*
 * Builds the paths of the requests' temporary files by appending fixed names to a folder path that
 * must already end in a separator, since nothing is inserted between the two.
 */
#include "service/catalogue/RequestFiles.h"

RequestFiles RequestFiles::in(const QString &tempFolder) {
    RequestFiles files;
    files.replyFile = tempFolder + QStringLiteral("zenobit_data.dat");
    // Derived from the reply path, so a folder "/tmp/z/" gives "/tmp/z/zenobit_data.datt".
    files.keepAliveFile = files.replyFile + QLatin1Char('t');
    files.cookieJarLogin = tempFolder + QStringLiteral("zenobit_cookie1.dat");
    files.cookieJarSession = tempFolder + QStringLiteral("zenobit_cookie2.dat");
    files.roleHeadersFile = tempFolder + QStringLiteral("zenobit_szerep.dat");
    files.loginBodyFile = tempFolder + QStringLiteral("zenobit_login.dat");
    files.progressLogWorkbook = tempFolder + QStringLiteral("zenobit_haladasi.xlsx");
    files.teacherGradeWorkbook = tempFolder + QStringLiteral("zenobit_nevjegy.xlsx");
    files.classStatsWorkbook = tempFolder + QStringLiteral("zenobit_osztalyjegy.xlsx");
    return files;
}
