/*
 * Builds the fixed table of curl command-line templates, one per request the client sends, and
 * completes them with local file paths and the site's values. buildRows assembles each template
 * from shared header sets and argument pieces, and stores it beside its tokens, stamp flag, reply
 * check code and output kind. The table is built once and looked up by RequestId, so its order
 * must follow the enum. complete stores the files and the site and empties the cache. completed
 * then fills each template on first use through completeOne and keeps the result; before complete
 * it returns an empty template.
 */
#include "service/catalogue/RequestCatalogue.h"

#include "service/catalogue/CommandLineSplitter.h"
#include "service/catalogue/WorkbookBodies.h"

namespace {

// Places for the site's values in the built-in texts. They are filled as values, so
// nothing the site file says is ever taken for a token.
const QString SchemeMark = QStringLiteral("\uE000"); // scheme + "://"
// For example, with the domain "example.org", the host text "aaaa" + DomainMark becomes
// "aaaa.example.org", because the mark takes the dot along with the domain.
const QString DomainMark = QStringLiteral("\uE001"); // "." + domain
// Replaced by site.directoryUrl as a whole; only reqInstituteList uses it, in place of the INST
// address, with "/api/v1/Institute" appended.
const QString DirectoryMark = QStringLiteral("\uE002");
// Replaced by site.directoryKey; it is sent as the apiKey header of reqInstituteList and appears
// nowhere else.
const QString DirectoryKeyMark = QStringLiteral("\uE003");
// Only the three workbook rows hold this mark; completeOne gives every other row an empty token,
// which replaces nothing in their texts.
const QString TokenMark = QStringLiteral("\uE004"); // the request's verification token
// Each "%s" is one local file place, and completeOne lists the paths in the order the marks stand
// in each template. For example, Files3 takes the reply file, then the cookie file to read, then
// the cookie file to write.
const QString FilePlace = QStringLiteral("%s");

const QString INST = SchemeMark + QStringLiteral("aaaa") + DomainMark;
// The same host without a scheme, used in the authority header of script() and of
// reqClassYearStats.
const QString HOST = QStringLiteral("aaaa") + DomainMark;

// One "-H" argument, enclosed in quotation marks when it holds a blank.
QString H(const QString &header) {
    // Quoting keeps a header with a blank as one argument when the command line is split. For
    // example, "DNT: 1" gives -H "DNT: 1", while "charset=utf-8" goes bare.
    return QStringLiteral(" -H ") + (header.contains(QLatin1Char(' '))
                                         ? QLatin1Char('"') + header + QLatin1Char('"')
                                         : header);
}

// Joins H() of each line in the given order; an empty list gives an empty string. Each piece
// brings its own leading blank, so the result can be appended directly after other arguments.
QString headers(std::initializer_list<QString> lines) {
    QString out;
    for (const QString &line : lines)
        out += H(line);
    return out;
}

// curl's -o writes the reply to a file, -b reads cookies from a file and -c writes the cookie jar
// after the request. For most rows both cookie places get the session jar, so each such request
// reads and then updates the same jar.
const QString Files3 = QStringLiteral("-o %s -b %s -c %s");
// Two Accept-Language values with the same languages and different q weights. LangWeak goes only
// with form(), reqAbsences and reqProgressLogBook; every other set uses LangStrong.
const QString LangStrong = QStringLiteral("hu-HU,hu;q=0.9,en-US;q=0.8,en;q=0.7");
const QString LangWeak = QStringLiteral("hu-HU,hu;q=0.8,en-US;q=0.5,en;q=0.3");
// Accept line for full page loads, used by page() and reqNoticeBoardPage. It holds a blank after
// the colon, so H() puts it in quotation marks.
const QString PageAccept = QStringLiteral(
    "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,image/webp,image/apng,*/*;"
    "q=0.8,application/signed-exchange;v=b3;q=0.9");

// Header set for script-style GETs with lowercase names: the authority header carries HOST, and
// the referer is INST plus the given path. For example, "/Tanulo/OsztalyTanuloi" completes to the
// scheme, "://aaaa.", the domain and that path.
QString script(const QString &refererPath) {
    return headers({QStringLiteral("authority: ") + HOST, QStringLiteral("accept: */*"),
                    QStringLiteral("x-requested-with: XMLHttpRequest"),
                    QStringLiteral("sec-fetch-site: same-origin"),
                    QStringLiteral("sec-fetch-mode: cors"), QStringLiteral("sec-fetch-dest: empty"),
                    QStringLiteral("referer: ") + INST + refererPath,
                    QStringLiteral("accept-language: ") + LangStrong});
}

// Header set with a form-urlencoded content type and LangWeak; the list rows reqTaughtGroups,
// reqTeacherList, reqRoomList and reqClassGroupList use it through sessionGet.
QString form(const QString &refererPath) {
    return headers({QStringLiteral("Accept: */*"), QStringLiteral("Accept-Language: ") + LangWeak,
                    QStringLiteral("Content-Type: application/x-www-form-urlencoded"),
                    QStringLiteral("charset=utf-8"),
                    QStringLiteral("X-Requested-With: XMLHttpRequest"), QStringLiteral("DNT: 1"),
                    QStringLiteral("Connection: keep-alive"),
                    QStringLiteral("Referer: ") + INST + refererPath});
}

// Like script() but with capitalised names and no authority header; used by reqLessonsToLog,
// reqHomework and reqAnnouncedTests.
QString grid(const QString &refererPath) {
    return headers({QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                    QStringLiteral("X-Requested-With: XMLHttpRequest"),
                    QStringLiteral("Sec-Fetch-Site: same-origin"),
                    QStringLiteral("Sec-Fetch-Mode: cors"), QStringLiteral("Sec-Fetch-Dest: empty"),
                    QStringLiteral("Referer: ") + INST + refererPath,
                    QStringLiteral("Accept-Language: ") + LangStrong});
}

// Header set for a page navigation: navigate mode, the user flag, an upgrade request and max-age
// 0. Only reqTeacherTimetablePage builds on it.
QString page(const QString &refererPath) {
    return headers(
        {QStringLiteral("Connection: keep-alive"), QStringLiteral("Cache-Control: max-age=0"),
         QStringLiteral("Upgrade-Insecure-Requests: 1"), PageAccept,
         QStringLiteral("Sec-Fetch-Site: same-origin"), QStringLiteral("Sec-Fetch-Mode: navigate"),
         QStringLiteral("Sec-Fetch-User: ?1"), QStringLiteral("Sec-Fetch-Dest: document"),
         QStringLiteral("Referer: ") + INST + refererPath,
         QStringLiteral("Accept-Language: ") + LangStrong});
}

// A GET with session cookies: files, header lines, then the address (last, so that the
// stamp can be appended to it).
QString sessionGet(const QString &headerLines, const QString &pathAndQuery) {
    // pathAndQuery must already be escaped: brackets and braces carry backslashes because curl
    // reads bare [] and {} in an address as glob patterns. An empty headerLines, as the calendar
    // rows and reqOwnTeacherId pass, leaves just the files, a blank and the address.
    return Files3 + headerLines + QLatin1Char(' ') + INST + pathAndQuery;
}

// Shared query tail of the calendar rows. The week's bounds are the tokens "bbb" and "ccc", and
// the tail ends in "_=" so a stamp can follow. reqClassTimetable replaces text in a separate
// QString built from it, so this constant keeps its false flag for the other rows.
const QString CalendarTail = QStringLiteral(
    "&kellCsengetesiRendMegjelenites=false&csakOrarendiOra=false"
    "&kellTanoranKivuliFoglalkozasok=false&kellTevekenysegek=false&kellTanevRendje=true"
    "&szuresTanevRendjeAlapjan=false&start=bbb&end=ccc&_=");

// Builds the four student detail rows, which differ only in the grid name. Each carries the tokens
// "dddd" and "eeee" in its data parameter. For example, "GetTanuloiAlapadatokGrid" gives
// /api/OsztalyTanuloiAdatokApi/GetTanuloiAlapadatokGrid?... with the referer page
// /Tanulo/OsztalyTanuloiAdatok.
QString studentData(const QString &gridName) {
    return sessionGet(
        script(QStringLiteral("/Tanulo/OsztalyTanuloiAdatok")),
        QStringLiteral("/api/OsztalyTanuloiAdatokApi/") + gridName +
            QStringLiteral(
                R"(?sort=&page=1&pageSize=100&group=&filter=&data=\{"tanuloId":"dddd","osztalyCsoportId":"eeee"\}&_=)"));
}

using Out = RequestRow::Output;
// The first token of every row that has tokens. The same text sits inside INST and HOST, so
// replacing it fills the host label wherever the address appears.
const QString A = QStringLiteral("aaaa");

// Every request, in RequestId order: its template beside how it is run and checked.
QList<RequestRow> buildRows() {
    // Reply check codes, each shared by several rows and passed through unchanged as errorCode.
    const QString Ta01001 = QStringLiteral("Ta01001");
    const QString Ta01002 = QStringLiteral("Ta01002");
    const QString Sy01001 = QStringLiteral("Sy01001");
    const QString Sy01002 = QStringLiteral("Sy01002");
    const QString Sy99990 = QStringLiteral("Sy99990");
    // Token lists in replacement order, each starting with A; the other entries are the
    // placeholder texts exactly as written in the rows. For example, week fills "bbb" and "ccc" in
    // CalendarTail.
    const QStringList aOnly{A};
    const QStringList student{A, QStringLiteral("dddd"), QStringLiteral("eeee")};
    const QStringList week{A, QStringLiteral("bbb"), QStringLiteral("ccc")};
    // search adds "ddd", which each GetOrarendKereso row places in just one of tanarId, teremId or
    // osztalyCsoportId, leaving the other two at -1.
    const QStringList search{A, QStringLiteral("bbb"), QStringLiteral("ccc"),
                             QStringLiteral("ddd")};
    using enum RequestId;
    // Fields a row leaves out keep RequestRow's defaults: no tokens, no stamp, an empty error
    // code, Output::Reply, the user agent on and a JSON reply. The list is in RequestId order
    // because row() indexes it by the enum value; a row added out of step with the enum would
    // shift every later lookup.
    return {
        {.id = reqCurlProbe,
         .name = QStringLiteral("reqCurlProbe"),
         .text = QStringLiteral(" -? "),
         .output = Out::None,
         .userAgent = false},
        {.id = reqInstituteList,
         .name = QStringLiteral("reqInstituteList"),
         .text = QStringLiteral("-o %s") + H(QStringLiteral("apiKey: ") + DirectoryKeyMark) +
                 QLatin1Char(' ') + DirectoryMark + QStringLiteral("/api/v1/Institute"),
         .errorCode = Sy01002},
        {.id = reqLoginCheck,
         .name = QStringLiteral("reqLoginCheck"),
         .text =
             Files3 + QStringLiteral(" --data-binary %s") +
             headers({QStringLiteral("Referer: ") + INST + QStringLiteral("/Adminisztracio/Login"),
                      QStringLiteral("Accept-Language: ") + LangStrong,
                      QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                      QStringLiteral("Sec-Fetch-Site: same-origin"),
                      QStringLiteral("Sec-Fetch-Mode: cors"),
                      QStringLiteral("Sec-Fetch-Dest: empty"),
                      QStringLiteral("X-Requested-With: XMLHttpRequest"),
                      QStringLiteral("Content-Type: application/json; charset=UTF-8"),
                      QStringLiteral("charset=utf-8")}) +
             QStringLiteral(" -X POST") + H(QStringLiteral("Origin: ") + INST) + QLatin1Char(' ') +
             INST + QStringLiteral("/Adminisztracio/Login/LoginCheck"),
         .tokens = {A, QStringLiteral("bbbb"), QStringLiteral("cccc")},
         .errorCode = Sy99990,
         .wrapped = true},
        // The header file option stands in front of the usual files.
        {.id = reqRoleChooser,
         .name = QStringLiteral("reqRoleChooser"),
         .text = QStringLiteral(" -D %s ") + Files3 + QLatin1Char(' ') + INST +
                 QStringLiteral("/Adminisztracio/SzerepkorValaszto"),
         .tokens = aOnly,
         .reply = ReplyKind::Page},
        {.id = reqRemainingTime,
         .name = QStringLiteral("reqRemainingTime"),
         .text = QStringLiteral("-o %s -b %s") +
                 headers({QStringLiteral("Accept-Language: ") + LangStrong,
                          QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                          QStringLiteral("Content-Length: 0"),
                          QStringLiteral("Sec-Fetch-Site: same-origin"),
                          QStringLiteral("Sec-Fetch-Mode: cors"),
                          QStringLiteral("Sec-Fetch-Dest: empty"),
                          QStringLiteral("X-Requested-With: XMLHttpRequest"),
                          QStringLiteral("Content-Type: application/json; charset=UTF-8"),
                          QStringLiteral("charset=utf-8")}) +
                 QStringLiteral(" -X POST") +
                 headers({QStringLiteral("Origin: ") + INST,
                          QStringLiteral("Referer: ") + INST +
                              QStringLiteral("/Orarend/TanariOrarend")}) +
                 QLatin1Char(' ') + INST + QStringLiteral("/Layout/GetRemainingTime"),
         .tokens = aOnly,
         .output = Out::KeepAlive,
         .userAgent = false,
         .reply = ReplyKind::KeepAlive},
        {.id = reqTeacherTimetablePage,
         .name = QStringLiteral("reqTeacherTimetablePage"),
         .text = sessionGet(page(QStringLiteral("/Adminisztracio/Login")),
                            QStringLiteral("/Orarend/TanariOrarend")),
         .tokens = aOnly,
         .reply = ReplyKind::Page},
        {.id = reqNoticeBoardPage,
         .name = QStringLiteral("reqNoticeBoardPage"),
         .text =
             Files3 + QLatin1Char(' ') + INST + QStringLiteral("/Intezmeny/Faliujsag") +
             headers({QStringLiteral("Connection: keep-alive"),
                      QStringLiteral("Upgrade-Insecure-Requests: 1"),
                      QStringLiteral("Sec-Fetch-User: ?1"), PageAccept,
                      QStringLiteral("Sec-Fetch-Site: same-origin"),
                      QStringLiteral("Sec-Fetch-Mode: navigate"),
                      QStringLiteral("Referer: ") + INST + QStringLiteral("/Intezmeny/Faliujsag"),
                      QStringLiteral("Accept-Language: ") + LangStrong}),
         .tokens = aOnly,
         .reply = ReplyKind::Page},
        {.id = reqLayoutInfo,
         .name = QStringLiteral("reqLayoutInfo"),
         .text = Files3 + H(QStringLiteral("Content-Type: application/json; charset=utf-8")) +
                 QStringLiteral(R"( --data "{\"url\":\"/Orarend/TanariOrarend\"}" )") + INST +
                 QStringLiteral("/Layout/GetLayoutInformation"),
         .tokens = aOnly,
         .errorCode = Sy01001,
         .wrapped = true},
        {.id = reqMessagesRecheck,
         .name = QStringLiteral("reqMessagesRecheck"),
         .text =
             Files3 +
             headers({QStringLiteral("Referer: ") + INST + QStringLiteral("/Orarend/TanariOrarend"),
                      QStringLiteral("Accept-Language: ") + LangStrong,
                      QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                      QStringLiteral("Sec-Fetch-Dest: empty"),
                      QStringLiteral("X-Requested-With: XMLHttpRequest"),
                      QStringLiteral("Content-Type: application/json; charset=utf-8"),
                      QStringLiteral("Content-Length: 0"), QStringLiteral("charset=utf-8")}) +
             QStringLiteral(" -X POST") + H(QStringLiteral("Origin: ") + INST) + QLatin1Char(' ') +
             INST + QStringLiteral("/Home/EUgyUzenetekRecheck"),
         .tokens = aOnly,
         .errorCode = Sy01001,
         .wrapped = true},
        {.id = reqTaughtClasses,
         .name = QStringLiteral("reqTaughtClasses"),
         .text = sessionGet(
             script(QStringLiteral("/Tanulo/OsztalyTanuloi")),
             QStringLiteral(
                 R"(/api/ComboBoxHelperApi/GetTanitottOsztalyokList?isVegyes=True&filter\[logic\]=and&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Ta01001},
        {.id = reqClassStudents,
         .name = QStringLiteral("reqClassStudents"),
         .text = sessionGet(
             script(QStringLiteral("/Tanulo/OsztalyTanuloi")),
             QStringLiteral(
                 R"(/api/OsztalyTanuloiApi/GetOsztalyTanuloiGrid?sort=TanuloNeveElotagNelkul-asc&page=1&pageSize=100&group=&filter=&data=\{\"FeladatKategoriaId\":\"7553\",\"OsztalyCsoport_input\":\"dddd\",\"OsztalyCsoport\":\"dddd\"\}&_=)")),
         .tokens = {A, QStringLiteral("dddd")},
         .stamp = true,
         .errorCode = Ta01001,
         .wrapped = true},
        {.id = reqStudentCombo,
         .name = QStringLiteral("reqStudentCombo"),
         .text = sessionGet(
             script(QStringLiteral("/Tanulo/OsztalyTanuloiAdatok")),
             QStringLiteral(
                 R"(/api/ComboBoxHelperApi/GetTanuloListByOsztalyCsoportIdForCascadeCombobBox?cascadeFilter=dddd&filter\[filters\]\[0\]\[field\]=Value&filter\[filters\]\[0\]\[operator\]=eq&filter\[filters\]\[0\]\[value\]=dddd&filter\[logic\]=and&_=)")),
         .tokens = {A, QStringLiteral("dddd")},
         .stamp = true,
         .errorCode = Ta01001},
        {.id = reqStudentBasics,
         .name = QStringLiteral("reqStudentBasics"),
         .text = studentData(QStringLiteral("GetTanuloiAlapadatokGrid")),
         .tokens = student,
         .stamp = true,
         .errorCode = Ta01001,
         .wrapped = true},
        {.id = reqStudentGuardians,
         .name = QStringLiteral("reqStudentGuardians"),
         .text = studentData(QStringLiteral("GetTanuloiGondviseloAdatokGrid")),
         .tokens = student,
         .stamp = true,
         .errorCode = Ta01001,
         .wrapped = true},
        {.id = reqStudentRecords,
         .name = QStringLiteral("reqStudentRecords"),
         .text = studentData(QStringLiteral("GetTanuloiTanugyiadatokGrid")),
         .tokens = student,
         .stamp = true,
         .errorCode = Ta01001,
         .wrapped = true},
        {.id = reqStudentOther,
         .name = QStringLiteral("reqStudentOther"),
         .text = studentData(QStringLiteral("GetTanuloiEgyebAdatokGrid")),
         .tokens = student,
         .stamp = true,
         .errorCode = Ta01001,
         .wrapped = true},
        {.id = reqStudentGrades,
         .name = QStringLiteral("reqStudentGrades"),
         .text = sessionGet(
             script(QStringLiteral("/Tanulo/OsztalyTanuloiAdatok")),
             QStringLiteral(
                 R"(/api/TanuloErtekelesByTanuloApi/GetTanuloErtekelesByTanuloGrid?sort=&group=&filter=&data=\{\"tanuloId\":\"dddd\",\"oktatasiNevelesiFeladatId\":\"1158\",\"isOsztalyAtlagMegjelenik\":\"False\"\}&_=)")),
         .tokens = student,
         .stamp = true,
         .errorCode = Ta01001,
         .wrapped = true},
        {.id = reqLessonsToLog,
         .name = QStringLiteral("reqLessonsToLog"),
         .text = sessionGet(
             grid(QStringLiteral("/Tanar/NemNaplozottTanorak")),
             QStringLiteral(
                 R"(/api/NemNaplozottTanorakApi/GetNemNaplozottTanorakGrid?sort=OraKezdeteTimeText-ascs~OraKezdeteDate-asc&page=1&pageSize=100&group=&filter=&data=\{"CsakAHelyettesiteseim":false,"HelyettesitettOraimIs":false,"JovobeniOrakMegjelenitese":false\}&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy99990,
         .wrapped = true},
        {.id = reqTaughtGroups,
         .name = QStringLiteral("reqTaughtGroups"),
         .text = sessionGet(
             form(QStringLiteral("/Tanulo/TanarTanitottTanulok")),
             QStringLiteral(
                 R"(/api/ComboBoxHelperApi/GetTanarTanitottTanulokFoglalkozasList?cascadeFilter=-1&filter\[filters\]\[0\]\[field\]=Value&filter\[filters\]\[0\]\[operator\]=eq&filter\[filters\]\[0\]\[value\]=-1&filter\[logic\]=and&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy99990},
        {.id = reqTeacherList,
         .name = QStringLiteral("reqTeacherList"),
         .text = sessionGet(
             form(QStringLiteral("/Orarend/TanariOrarendKereso")),
             QStringLiteral(R"(/api/ComboBoxHelperApi/GetTanar?filter\[logic\]=and&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy01001},
        {.id = reqRoomList,
         .name = QStringLiteral("reqRoomList"),
         .text = sessionGet(
             form(QStringLiteral("/Orarend/TeremOrarendKereso")),
             QStringLiteral(R"(/api/ComboBoxHelperApi/GetTeremList?filter\[logic\]=and&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy01001},
        {.id = reqClassGroupList,
         .name = QStringLiteral("reqClassGroupList"),
         .text = sessionGet(
             form(QStringLiteral("/Orarend/OsztalyOrarendKereso")),
             QStringLiteral(
                 R"(/api/ComboBoxHelperApi/GetOsztalyCsoportListByEvfolyam?filter\[logic\]=and&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy01001},
        {.id = reqOwnGrades,
         .name = QStringLiteral("reqOwnGrades"),
         .text = sessionGet(
             headers({QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                      QStringLiteral("X-Requested-With: XMLHttpRequest"),
                      QStringLiteral("Sec-Fetch-Site: same-origin"),
                      QStringLiteral("Sec-Fetch-Mode: cors"),
                      QStringLiteral("Referer: ") + INST +
                          QStringLiteral("/TanuloErtekeles/Osztalyzatok"),
                      QStringLiteral("Accept-Encoding: gzip, deflate, br"),
                      QStringLiteral("Accept-Language: ") + LangStrong}),
             QStringLiteral(
                 R"(/api/TanuloErtekelesByTanuloApi/GetTanuloErtekelesByTanuloGridTanuloView?sort=&group=&filter=&data=\{\"tanuloId\":\"-1\",\"oktatasiNevelesiFeladatId\":\"1158\",\"isOsztalyAtlagMegjelenik\":\"False\"\}&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy99990},
        {.id = reqAbsences,
         .name = QStringLiteral("reqAbsences"),
         .text = sessionGet(
             headers({QStringLiteral("Accept: */*"), QStringLiteral("Accept-Language: ") + LangWeak,
                      QStringLiteral("X-Requested-With: XMLHttpRequest"),
                      QStringLiteral("Connection: keep-alive"),
                      QStringLiteral("Referer: ") + INST + QStringLiteral("/Hianyzas/Hianyzasok")}),
             QStringLiteral(
                 R"(/api/HianyzasokApi/GetHianyzasGrid?sort=MulasztasDatum-desc&group=&filter=&data=\{\}&_=)")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy01001},
        {.id = reqOwnTeacherId,
         .name = QStringLiteral("reqOwnTeacherId"),
         .text = sessionGet(
             QString(), QStringLiteral("/api/ComboBoxHelperApi/"
                                       "GetPedagogusokListForNyomtatvanyokCBByFelhasznaloId?_=")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Sy99990},
        {.id = reqGroupStudents,
         .name = QStringLiteral("reqGroupStudents"),
         .text = sessionGet(
             headers({QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                      QStringLiteral("Sec-Fetch-Dest: empty"),
                      QStringLiteral("X-Requested-With: XMLHttpRequest"),
                      QStringLiteral("Sec-Fetch-Site: same-origin"),
                      QStringLiteral("Sec-Fetch-Mode: cors"),
                      QStringLiteral("Referer: ") + INST +
                          QStringLiteral("/Tanulo/TanarTanitottTanulok"),
                      QStringLiteral("Accept-Language: ") + LangStrong}),
             QStringLiteral(
                 R"(/api/TanarTanitottTanulokApi/GetTanarTanitottTanulokGrid?sort=&page=1&pageSize=100&group=&filter=&data=\{\"FoglalkozasTipus\":\"-1\",\"Foglalkozas\":\"bbb\",\"CsakBukasraAllok\":\"False\"\}&_=)")),
         .tokens = {A, QStringLiteral("bbb")},
         .stamp = true,
         .errorCode = Sy99990},
        {.id = reqHomework,
         .name = QStringLiteral("reqHomework"),
         .text =
             sessionGet(grid(QStringLiteral("/Tanulo/TanuloHaziFeladat")), QStringLiteral(R"(/api/TanuloHaziFeladatApi/GetTanulotHaziFeladatGrid?sort=HaziFeladatHatarido-asc&page=1&pageSize=100&group=&filter=&data=\{\"RegiHaziFeladatokElrejtese\":true,\"ElkeszitettHaziFeladatokElrejtese\":true\}&_=)")),
         .tokens = aOnly,
         .errorCode = Sy01001,
         .wrapped = true},
        {.id = reqAnnouncedTests,
         .name = QStringLiteral("reqAnnouncedTests"),
         .text = sessionGet(
             grid(QStringLiteral("/Tanulo/TanuloBejelentettSzamonkeresek")),
             QStringLiteral(
                 R"(/api/TanuloBejelentettSzamonkeresekApi/GetBejelentettSzamonkeresekGrid?sort=SzamonkeresDatuma-asc~Oraszam-asc&page=1&pageSize=100&group=&filter=&data=\{\"RegiSzamonkeresekElrejtese\":true\}&_=)")),
         .tokens = aOnly,
         .errorCode = Sy01001,
         .wrapped = true},
        {.id = reqSchoolWeeks,
         .name = QStringLiteral("reqSchoolWeeks"),
         .text = sessionGet(QString(), QStringLiteral("/api/CalendarApi/GetTanevHetek?_=")),
         .tokens = aOnly,
         .stamp = true,
         .errorCode = Ta01001},
        {.id = reqOwnTimetable,
         .name = QStringLiteral("reqOwnTimetable"),
         .text = sessionGet(
             QString(), QStringLiteral("/api/CalendarApi/GetTanariOrarendOrarendiorakEsTanorak?"
                                       "tanarId=-1&osztalyCsoportId=-1&tanuloId=-1&teremId=-1") +
                            CalendarTail),
         .tokens = week,
         .stamp = true,
         .errorCode = Ta01002},
        {.id = reqStudentTimetable,
         .name = QStringLiteral("reqStudentTimetable"),
         .text = sessionGet(
             QStringLiteral(" -X GET") +
                 headers({QStringLiteral("Content-Type: application/x-www-form-urlencoded"),
                          QStringLiteral("Accept: application/json, text/javascript, */*; q=0.01"),
                          QStringLiteral("Referer: ") + INST +
                              QStringLiteral("/Orarend/InformaciokOrarend")}),
             QStringLiteral("/api/CalendarApi/GetTanuloOrarend?tanarId=-1&osztalyCsoportId=-1"
                            "&tanuloId=-1&teremId=-1") +
                 CalendarTail),
         .tokens = week,
         .stamp = true,
         .errorCode = Ta01002},
        {.id = reqTeacherTimetable,
         .name = QStringLiteral("reqTeacherTimetable"),
         .text =
             sessionGet(QString(), QStringLiteral("/api/CalendarApi/GetOrarendKereso?tanarId=ddd"
                                                  "&osztalyCsoportId=-1&tanuloId=-1&teremId=-1") +
                                       CalendarTail),
         .tokens = search,
         .stamp = true,
         .errorCode = Ta01002},
        {.id = reqRoomTimetable,
         .name = QStringLiteral("reqRoomTimetable"),
         .text =
             sessionGet(QString(), QStringLiteral("/api/CalendarApi/GetOrarendKereso?tanarId=-1"
                                                  "&osztalyCsoportId=-1&tanuloId=-1&teremId=ddd") +
                                       CalendarTail),
         .tokens = search,
         .stamp = true,
         .errorCode = Ta01002},
        {.id = reqClassTimetable,
         .name = QStringLiteral("reqClassTimetable"),
         .text = sessionGet(
             QString(), QStringLiteral("/api/CalendarApi/GetOrarendKereso?tanarId=-1"
                                       "&osztalyCsoportId=ddd&tanuloId=-1&teremId=-1") +
                            QString(CalendarTail)
                                .replace(QStringLiteral("kellCsengetesiRendMegjelenites=false"),
                                         QStringLiteral("kellCsengetesiRendMegjelenites=true"))),
         .tokens = search,
         .stamp = true,
         .errorCode = Ta01002},
        {.id = reqClassYearStats,
         .name = QStringLiteral("reqClassYearStats"),
         .text =
             Files3 +
             headers(
                 {QStringLiteral("authority: ") + HOST, QStringLiteral("accept: */*"),
                  QStringLiteral("x-requested-with: XMLHttpRequest"),
                  QStringLiteral("x-request-verification-token: ") + TokenMark,
                  QStringLiteral("content-type: application/json; charset=UTF-8"),
                  QStringLiteral("origin: ") + INST, QStringLiteral("sec-fetch-site: same-origin"),
                  QStringLiteral("sec-fetch-mode: cors"), QStringLiteral("sec-fetch-dest: empty"),
                  QStringLiteral("referer: ") + INST +
                      QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok"),
                  QStringLiteral("accept-language: ") + LangStrong}) +
             QStringLiteral(" --data-binary ") + QuoteArgument(workbookbodies::ClassYearStats()) +
             QLatin1Char(' ') + INST +
             QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok/OsztalyEvVegiStatisztika"),
         .tokens = {A, QStringLiteral("dddd")},
         .reply = ReplyKind::Document},
        {.id = reqProgressLogBook,
         .name = QStringLiteral("reqProgressLogBook"),
         .text =
             Files3 +
             headers({QStringLiteral("Accept: */*"), QStringLiteral("Accept-Language: ") + LangWeak,
                      QStringLiteral("Content-Type: application/json; charset=utf-8"),
                      QStringLiteral("X-Request-Verification-Token: ") + TokenMark,
                      QStringLiteral("X-Requested-With: XMLHttpRequest"),
                      QStringLiteral("Origin: ") + INST, QStringLiteral("Connection: keep-alive"),
                      QStringLiteral("Referer: ") + INST +
                          QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok")}) +
             QStringLiteral(" --data-raw ") +
             QuoteArgumentByDoubling(workbookbodies::ProgressLogBook()) + QLatin1Char(' ') + INST +
             QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok/HaladasiMunkafuzetTanaronkent"),
         .tokens = {A, QStringLiteral("bbbb")},
         .reply = ReplyKind::Document},
        {.id = reqTeacherGradesBook,
         .name = QStringLiteral("reqTeacherGradesBook"),
         .text =
             Files3 +
             headers(
                 {QStringLiteral("Connection: keep-alive"), QStringLiteral("Accept: */*"),
                  QStringLiteral("X-Requested-With: XMLHttpRequest"),
                  QStringLiteral("X-Request-Verification-Token: ") + TokenMark,
                  QStringLiteral("Content-Type: application/json; charset=UTF-8"),
                  QStringLiteral("Origin: ") + INST, QStringLiteral("Sec-Fetch-Site: same-origin"),
                  QStringLiteral("Sec-Fetch-Mode: cors"), QStringLiteral("Sec-Fetch-Dest: empty"),
                  QStringLiteral("Referer: ") + INST +
                      QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok"),
                  QStringLiteral("Accept-Language: ") + LangStrong}) +
             QStringLiteral(" --data-binary ") +
             QuoteArgument(workbookbodies::TeacherGradesBook()) + QLatin1Char(' ') + INST +
             QStringLiteral("/Nyomtatvanyok/Nyomtatvanyok/PedagogusAltalAdottOsztalyzatok"),
         .tokens = {A, QStringLiteral("bbbb")},
         .reply = ReplyKind::Document},
    };
}

} // namespace

// A function-local static, built by buildRows on the first call only, with thread-safe
// initialisation in C++11. It is shared by every catalogue, and the returned reference stays valid
// for the program's life.
const QList<RequestRow> &RequestCatalogue::rows() {
    static const QList<RequestRow> table = buildRows();
    return table;
}

// Indexes by the enum's numeric value, which works only because buildRows lists its rows in
// RequestId order. For example, reqLoginCheck has value 2 and gets the third row.
const RequestRow &RequestCatalogue::row(RequestId id) {
    return rows().at(int(id));
}

// JSON sign-in body with the placeholders "bbbb" and "cccc". reqLoginCheck's text does not contain
// it; the request reads its body from files.loginBodyFile through curl's "@file" form.
CommandTemplate RequestCatalogue::loginBody() {
    return CommandTemplate(
        QStringLiteral(R"({"UserName":"bbbb","Password":"cccc","ReCaptchaIsEnabled":false})"));
}

// Stores the files and the site, then resets the cache to one empty slot per row. This drops
// templates completed with earlier values, so calling complete again takes effect on the next
// completed() call.
void RequestCatalogue::complete(const RequestFiles &files, const ServiceSite &site) {
    m_files = files;
    m_site = site;
    m_hasPlaces = true;
    m_completed = QList<std::optional<CommandTemplate>>(rows().size());
}

CommandTemplate RequestCatalogue::completed(RequestId id) const {
    // The id becomes a position once; the range check keeps a bad enum value from indexing past
    // the cache.
    const auto at = qsizetype(id);
    // Before complete() the cache is empty, so this returns an empty template rather than one with
    // unfilled marks.
    if (!m_hasPlaces || at < 0 || at >= m_completed.size())
        return {};
    std::optional<CommandTemplate> &slot = m_completed[at];
    // An empty slot means the row is not completed yet. After this step the slot always holds a
    // value, and later calls return the stored template without rebuilding it.
    if (!slot)
        slot = completeOne(row(id));
    return *slot;
}

CommandTemplate RequestCatalogue::completeOne(const RequestRow &r) const {
    const RequestFiles &files = m_files;
    const ServiceSite &site = m_site;
    // One quoted path per "%s" in the row's text, in the order the marks stand there. If the count
    // or order differs, a path ends up in the wrong option.
    QStringList places;
    using enum RequestId;
    switch (r.id) {
    // The probe text " -? " has no file places.
    case reqCurlProbe:
        break;
    // This text holds only "-o %s"; its address comes from the directory marks, not from INST.
    case reqInstituteList:
        places = {files.replyFile};
        break;
    // Four places: the reply file, the login jar read by -b, the same jar written by -c, and "@"
    // plus the body file for --data-binary, so curl reads the body from that file.
    case reqLoginCheck:
        places = {files.replyFile, files.cookieJarLogin, files.cookieJarLogin,
                  QLatin1Char('@') + files.loginBodyFile};
        break;
    // The "-D %s" header file comes first, then the reply. Cookies are read from the login jar and
    // written to the session jar, the jar the default rows read and write.
    case reqRoleChooser:
        places = {files.roleHeadersFile, files.replyFile, files.cookieJarLogin,
                  files.cookieJarSession};
        break;
    // The text has only "-o %s -b %s": the reply goes to the keep-alive file, and the session jar
    // is read but not rewritten.
    case reqRemainingTime:
        places = {files.keepAliveFile, files.cookieJarSession};
        break;
    // Every other row begins with Files3, so it gets the reply file plus the session jar for both
    // reading and writing.
    default:
        places = {files.replyFile, files.cookieJarSession, files.cookieJarSession};
    }
    // Each path is quoted as one argument, so a path with blanks stays whole when the line is
    // split; the login body's "@" is quoted together with its path.
    for (QString &place : places)
        place = QuoteArgument(place);

    // Only the workbook rows get a token from the site; it fills the verification token header of
    // their POSTs.
    QString token;
    if (r.id == reqClassYearStats)
        token = site.tokenClassYearStats;
    else if (r.id == reqProgressLogBook)
        token = site.tokenProgressLogBook;
    else if (r.id == reqTeacherGradesBook)
        token = site.tokenTeacherGradesBook;

    return CommandTemplate(r.text)
        .filled(FilePlace, places)
        .replaced(SchemeMark, site.scheme + QStringLiteral("://"))
        .replaced(DomainMark, QLatin1Char('.') + site.domain)
        .replaced(DirectoryMark, site.directoryUrl)
        .replaced(DirectoryKeyMark, site.directoryKey)
        .replaced(TokenMark, token);
}
