/*
 * Builds xlsx workbooks for a teacher's grades, a class's year-end statistics and a teacher's
 * progress log. It writes them with libxlsxwriter into a temporary folder and returns the file's
 * bytes. WorkbookFile wraps one workbook: addSheet makes the current sheet, the writers take
 * 1-based cells, and finish closes the workbook and reads it back. multipliedSheets takes a
 * finished workbook apart with a small ZIP reader, rewrites the sheet list in xl/workbook.xml so
 * that many sheet entries share the first sheet's relationship, recompresses that one part, and
 * writes a new archive with the other entries copied as stored.
 */
#include "Workbooks.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <xlsxwriter.h>
#include <zlib.h>

namespace {
// One workbook written by libxlsxwriter into a private temporary folder and read back.
class WorkbookFile {
public:
    // If the temporary folder cannot be made, no workbook exists; every writer then does nothing
    // and isValid reports false.
    WorkbookFile() {
        if (m_dir.isValid())
            m_workbook =
                workbook_new(m_dir.filePath(QStringLiteral("book.xlsx")).toUtf8().constData());
        if (m_workbook) {
            m_bold = workbook_add_format(m_workbook);
            format_set_bold(m_bold);
        }
    }
    // Closing also writes the file. finish sets m_workbook to null, so the destructor only closes
    // a workbook that was never finished.
    ~WorkbookFile() {
        if (m_workbook)
            workbook_close(m_workbook);
    }
    WorkbookFile(const WorkbookFile &) = delete;
    WorkbookFile &operator=(const WorkbookFile &) = delete;

    bool isValid() const { return m_workbook != nullptr; }

    // Each call replaces m_sheet, so later writes go only to the newest sheet. A title the library
    // refuses gives a null sheet and false.
    bool addSheet(const QString &title) {
        m_sheet =
            m_workbook ? workbook_add_worksheet(m_workbook, title.toUtf8().constData()) : nullptr;
        return m_sheet != nullptr;
    }
    // Rows and columns are 1-based, as the client counts them.
    void text(int row, int column, const QString &value, bool bold = false) {
        // Empty text is not written, so the cell stays blank rather than holding an empty string.
        if (m_sheet && !value.isEmpty())
            worksheet_write_string(m_sheet, row - 1, column - 1, value.toUtf8().constData(),
                                   bold ? m_bold : nullptr);
    }
    void number(int row, int column, double value) {
        if (m_sheet)
            worksheet_write_number(m_sheet, row - 1, column - 1, value, nullptr);
    }
    void width(int firstColumn, int lastColumn, double characters) {
        if (m_sheet)
            worksheet_set_column(m_sheet, firstColumn - 1, lastColumn - 1, characters, nullptr);
    }

    // Closes the workbook and returns the file's bytes; empty on failure.
    QByteArray finish() {
        if (!m_workbook)
            return {};
        // The workbook is written to disk only on close, so the file is read back after this
        // succeeds.
        const lxw_error result = workbook_close(m_workbook);
        m_workbook = nullptr;
        if (result != LXW_NO_ERROR)
            return {};
        QFile file(m_dir.filePath(QStringLiteral("book.xlsx")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // The folder and the book.xlsx inside it are removed when the object is destroyed, so finish
    // must read the bytes before that.
    QTemporaryDir m_dir;
    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_bold = nullptr;
};

// Students exempt from being graded in a subject: the eighth of each class in physical
// education (as the class statistics show it) and the tenth, with a learning difficulty, in
// mathematics and the foreign languages. The workbook writes "Felmentett" for their marks.
bool exemptFromGrading(const SchoolData &school, int student, int course) {
    // k is the student's zero-based position in its class list, so 7 is the eighth member. A
    // student missing from the list gets k equal to the list size and matches neither case.
    const SchoolData::Student &who = school.students()[student];
    // A student with no class (index below 0) is never exempt.
    if (who.classIndex < 0)
        return false;
    const std::vector<int> &members = school.classes()[who.classIndex].students;
    const auto at = std::find(members.begin(), members.end(), student);
    const long k = at - members.begin();
    const QString &subject = school.subjects()[school.courses()[course].subject].name;
    return (k == 7 && subject == QStringLiteral("Testnevelés")) ||
           (k == 9 &&
            (subject == QStringLiteral("Matematika") || subject == QStringLiteral("Angol nyelv") ||
             subject == QStringLiteral("Német nyelv")));
}

// Little-endian: bytes 0x34 then 0x12 read as 0x1234.
quint32 Get16(const QByteArray &data, qsizetype at) {
    return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8;
}
// The low half comes first, as the ZIP format stores it.
quint32 Get32(const QByteArray &data, qsizetype at) {
    return Get16(data, at) | Get16(data, at + 2) << 16;
}
// Writes the low byte first, matching Get16.
void Put16(QByteArray &out, quint32 value) {
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}
void Put32(QByteArray &out, quint32 value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// One entry of an archive as it is stored: its compressed bytes are copied, never inflated.
struct ZipEntry {
    QByteArray name;
    // 0 means stored and 8 means deflated, the ZIP method numbers that InflateEntry and
    // DeflatedEntry use.
    quint32 method = 0;
    quint32 crc = 0;
    // The uncompressed size; data holds the packed bytes, whose length is the compressed size.
    quint32 size = 0;
    QByteArray data;
};

// The entries of a small archive without ZIP64, read through its central directory.
bool ReadZipEntries(const QByteArray &zip, std::vector<ZipEntry> &entries) {
    // Scans backward from the last place where a 22-byte end record fits, so a trailing archive
    // comment is stepped over.
    qsizetype end = zip.size() - 22;
    while (end >= 0 && Get32(zip, end) != 0x06054b50)
        --end;
    if (end < 0)
        return false;
    // Offset 16 of the end record gives where the central directory starts, and offset 10 gives
    // the total entry count.
    qsizetype at = Get32(zip, end + 16);
    for (quint32 k = Get16(zip, end + 10); k > 0; --k) {
        // Every central header is at least 46 bytes, so a shorter remainder or a wrong signature
        // fails the read.
        if (at + 46 > zip.size() || Get32(zip, at) != 0x02014b50)
            return false;
        ZipEntry entry;
        entry.method = Get16(zip, at + 10);
        entry.crc = Get32(zip, at + 16);
        // Central header offsets: 20 is the compressed size, 24 the uncompressed size, 28 the name
        // length and 42 the local header's position.
        const quint32 packed = Get32(zip, at + 20);
        entry.size = Get32(zip, at + 24);
        const quint32 nameLength = Get16(zip, at + 28);
        entry.name = zip.mid(at + 46, nameLength);
        const qsizetype local = Get32(zip, at + 42);
        if (local + 30 > zip.size())
            return false;
        // Data starts after the 30-byte local header plus its own name and extra lengths (at 26
        // and 28), which may differ from the central ones.
        entry.data = zip.mid(local + 30 + Get16(zip, local + 26) + Get16(zip, local + 28), packed);
        // The next central header follows this one's name, extra field (length at 30) and comment
        // (length at 32).
        at += 46 + nameLength + Get16(zip, at + 30) + Get16(zip, at + 32);
        entries.push_back(std::move(entry));
    }
    return true;
}

QByteArray InflateEntry(const ZipEntry &entry) {
    if (entry.method == 0)
        return entry.data;
    // The output is sized to the recorded uncompressed size. inflate must finish the stream within
    // it; otherwise an empty array is returned.
    QByteArray out(qsizetype(entry.size), '\0');
    z_stream stream{};
    // Negative window bits ask zlib for raw deflate, since ZIP entries carry no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(entry.data.constData()));
    stream.avail_in = uInt(entry.data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

ZipEntry DeflatedEntry(const QByteArray &name, const QByteArray &content) {
    // compressBound is the worst-case output size, so one compress2 call fits.
    QByteArray deflated(qsizetype(compressBound(uLong(content.size()))), '\0');
    uLongf deflatedSize = uLongf(deflated.size());
    compress2(reinterpret_cast<Bytef *>(deflated.data()), &deflatedSize,
              reinterpret_cast<const Bytef *>(content.constData()), uLong(content.size()), 6);
    ZipEntry entry;
    entry.name = name;
    entry.method = 8;
    // The CRC and size describe the uncompressed content, as the ZIP headers require.
    entry.crc = quint32(
        crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
    entry.size = quint32(content.size());
    // Raw deflate: without the two-byte zlib header and the four-byte checksum.
    entry.data = deflated.mid(2, qsizetype(deflatedSize) - 6);
    return entry;
}

// Writes, for each entry, a local header and its data, then the central directory with one
// matching header per entry, then the end record pointing at that directory.
QByteArray WriteZip(const std::vector<ZipEntry> &entries) {
    QByteArray archive, directory;
    for (const ZipEntry &entry : entries) {
        // The entry's local header starts where the archive currently ends; the central header
        // records that offset.
        const quint32 offset = quint32(archive.size());
        // Both headers share the fields from version needed to name length. The central one adds
        // version made by before them, and comment, disk, attribute and offset fields after.
        for (QByteArray *out : {&archive, &directory}) {
            const bool central = out == &directory;
            Put32(*out, central ? 0x02014b50 : 0x04034b50);
            if (central)
                Put16(*out, 20);
            Put16(*out, 20);
            Put16(*out, 0);
            Put16(*out, entry.method);
            // Modification time and date are both written as 0.
            Put32(*out, 0);
            Put32(*out, entry.crc);
            Put32(*out, quint32(entry.data.size()));
            Put32(*out, entry.size);
            Put16(*out, quint32(entry.name.size()));
            Put16(*out, 0);
            if (central) {
                Put16(*out, 0);
                Put16(*out, 0);
                Put16(*out, 0);
                Put32(*out, 0);
                Put32(*out, offset);
            }
            *out += entry.name;
        }
        archive += entry.data;
    }
    // The directory follows all entry data, so its offset is the archive size at this point.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, quint32(entries.size()));
    Put16(archive, quint32(entries.size()));
    Put32(archive, quint32(directory.size()));
    Put32(archive, directoryOffset);
    // The archive comment length is 0.
    Put16(archive, 0);
    return archive;
}

// The value of attribute `name` in the element that starts at `from`.
QByteArray AttributeAfter(const QByteArray &xml, qsizetype from, const QByteArray &name) {
    // Finds the first ` name="` at or after from; the search is not limited to that element. It
    // then finds the closing quote. The +3 skips the space, '=' and opening quote. An empty result
    // means not found.
    const qsizetype start = xml.indexOf(" " + name + "=\"", from);
    const qsizetype end = start < 0 ? -1 : xml.indexOf('"', start + name.size() + 3);
    return end < 0 ? QByteArray() : xml.mid(start + name.size() + 3, end - start - name.size() - 3);
}

// Keeps grades dated within the inclusive range and joins their values with spaces, giving text
// like "5 4 3"; no grades give empty text, which leaves the cell blank.
QString gradesText(const std::vector<SchoolData::Grade> &grades, QDate from, QDate to) {
    QStringList values;
    for (const SchoolData::Grade &grade : grades)
        if (grade.date >= from && grade.date <= to)
            values << QString::number(grade.value);
    return values.join(QLatin1Char(' '));
}
} // namespace

QByteArray Workbooks::teacherGrades(int teacher) const {
    // A negative teacher index yields no workbook.
    if (teacher < 0)
        return {};
    WorkbookFile book;
    const SchoolCalendar &calendar = m_school.calendar();
    const int year = calendar.startYear();
    // The half-year close splits January: grades up to it go to column 9, and later January grades
    // go to column 11.
    const QDate close = calendar.halfYearClose();
    // Workbook columns 5..16 with the months they hold; 10 and 17 are the term marks.
    const std::pair<int, std::pair<QDate, QDate>> months[] = {
        {5, {QDate(year, 9, 1), QDate(year, 9, 30)}},
        {6, {QDate(year, 10, 1), QDate(year, 10, 31)}},
        {7, {QDate(year, 11, 1), QDate(year, 11, 30)}},
        {8, {QDate(year, 12, 1), QDate(year, 12, 31)}},
        {9, {QDate(year + 1, 1, 1), close}},
        {11, {close.addDays(1), QDate(year + 1, 1, 31)}},
        {12, {QDate(year + 1, 2, 1), QDate(year + 1, 3, 1).addDays(-1)}},
        {13, {QDate(year + 1, 3, 1), QDate(year + 1, 3, 31)}},
        {14, {QDate(year + 1, 4, 1), QDate(year + 1, 4, 30)}},
        {15, {QDate(year + 1, 5, 1), QDate(year + 1, 5, 31)}},
        {16, {QDate(year + 1, 6, 1), QDate(year + 1, 6, 30)}},
    };
    // The 18 headings line up with columns 1 to 18, matching the month columns above and the term,
    // year-end and average columns.
    const QStringList headings{
        QStringLiteral("Sorszám"),
        QStringLiteral("Tanuló neve"),
        QStringLiteral("Oktatási azonosító"),
        QStringLiteral("Osztály"),
        QStringLiteral("Szeptember"),
        QStringLiteral("Október"),
        QStringLiteral("November"),
        QStringLiteral("December"),
        QStringLiteral("Január (I.)"),
        QStringLiteral("I. félév"),
        QStringLiteral("Január (II.)"),
        QStringLiteral("Február"),
        QStringLiteral("Március"),
        QStringLiteral("Április"),
        QStringLiteral("Május"),
        QStringLiteral("Június"),
        QStringLiteral("Év vége"),
        QStringLiteral("Átlag"),
    };
    int sheetNumber = 0;
    // There is one sheet per graded course, titled with a number counting graded courses from 1. A
    // failed addSheet abandons the whole workbook.
    for (int course : m_school.coursesOfTeacher(teacher)) {
        if (!m_school.subjects()[m_school.courses()[course].subject].graded)
            continue;
        if (!book.addSheet(
                QStringLiteral("%1 %2").arg(++sheetNumber).arg(m_school.courses()[course].name)))
            return {};
        for (int column = 1; column <= headings.size(); ++column)
            book.text(1, column, headings.at(column - 1), true);
        book.width(2, 2, 24);
        book.width(3, 3, 14);
        // Row 1 holds the headings, so the first student goes in row 2 with the running number 1.
        int row = 1;
        for (int s : m_school.courseStudents(course)) {
            const SchoolData::Student &student = m_school.students()[s];
            const std::vector<SchoolData::Grade> grades = m_school.grades(s, course);
            ++row;
            book.number(row, 1, row - 1);
            book.text(row, 2, student.name);
            book.text(row, 3, student.educationId);
            book.text(row, 4, m_school.classes()[student.classIndex].name);
            // An exempt student gets "Felmentett" only in the term columns and only where the data
            // has that term grade; months and average stay blank.
            if (exemptFromGrading(m_school, s, course)) {
                if (m_school.halfYearGrade(s, course))
                    book.text(row, 10, QStringLiteral("Felmentett"));
                if (m_school.yearEndGrade(s, course))
                    book.text(row, 17, QStringLiteral("Felmentett"));
                continue;
            }
            for (const auto &[column, range] : months)
                book.text(row, column, gradesText(grades, range.first, range.second));
            // Without a half-year grade, a newcomer shows "-" only once the close has passed.
            if (const auto half = m_school.halfYearGrade(s, course))
                book.number(row, 10, *half);
            else if (student.newcomer && calendar.today() > close)
                book.text(row, 10, QStringLiteral("-")); // not yet in the class at the close
            if (const auto yearEnd = m_school.yearEndGrade(s, course))
                book.number(row, 17, *yearEnd);
            book.text(row, 18, SchoolData::decimalComma(m_school.average(s, course)));
        }
    }
    // A teacher with no graded course gives an empty result; the unfinished workbook is closed by
    // the destructor.
    return sheetNumber > 0 ? book.finish() : QByteArray();
}

QByteArray Workbooks::classStatistics(int classIndex) const {
    // A negative class index yields no workbook.
    if (classIndex < 0)
        return {};
    const SchoolData::SchoolClass &schoolClass = m_school.classes()[classIndex];
    const std::vector<int> courses = m_school.coursesOfClass(classIndex);
    std::vector<int> graded;
    for (int course : courses)
        if (m_school.subjects()[m_school.courses()[course].subject].graded)
            graded.push_back(course);

    WorkbookFile book;
    if (!book.addSheet(QStringLiteral("Statisztika")))
        return {};
    book.text(1, 1,
              QStringLiteral("%1 osztály év végi statisztikája - %2/%3")
                  .arg(schoolClass.name)
                  .arg(m_school.calendar().startYear())
                  .arg(m_school.calendar().startYear() + 1),
              true);
    book.text(2, 1, QStringLiteral("Tanuló neve"), true);
    book.text(2, 2, QStringLiteral("Oktatási azonosító"), true);
    int column = 3;
    for (int course : graded)
        book.text(2, column++, m_school.subjects()[m_school.courses()[course].subject].name, true);
    // summary is the first column after the subjects: it holds the average, and the next five hold
    // rank, excused and unexcused absences, late arrivals and praise. With four graded subjects in
    // columns 3 to 6, summary is 7.
    const int summary = column;
    const QStringList tail{
        QStringLiteral("Tanulmányi átlag"),  QStringLiteral("Rangsor"),
        QStringLiteral("Igazolt mulasztás"), QStringLiteral("Igazolatlan mulasztás"),
        QStringLiteral("Késések száma"),     QStringLiteral("Dicséretek száma")};
    for (const QString &heading : tail)
        book.text(2, column++, heading, true);
    book.width(1, 1, 24);
    book.width(2, 2, 14);

    std::vector<std::pair<double, int>> ranking;
    int row = 2;
    for (size_t k = 0; k < schoolClass.students.size(); ++k) {
        const int s = schoolClass.students[k];
        const SchoolData::Student &student = m_school.students()[s];
        ++row;
        book.text(row, 1, student.name);
        book.text(row, 2, student.educationId);
        double sum = 0;
        int count = 0;
        column = 3;
        for (int course : graded) {
            const std::vector<int> members = m_school.courseStudents(course);
            const bool member = std::find(members.begin(), members.end(), s) != members.end();
            const int subject = m_school.courses()[course].subject;
            // k is the position in the class as in exemptFromGrading, so the eighth member shows
            // text instead of a mark.
            if (member && k == 7 &&
                m_school.subjects()[subject].name == QStringLiteral("Testnevelés")) {
                // Excused from the subject: a text, which no average takes in.
                book.text(row, column++, QStringLiteral("Felmentve"));
                continue;
            }
            // The mark is the year-end grade, otherwise the half-year one, otherwise the rounded
            // average clamped to 1 to 5, so 3.5 becomes 4. A non-member leaves the cell blank and
            // out of the average.
            std::optional<int> mark;
            if (member) {
                mark = m_school.yearEndGrade(s, course);
                if (!mark)
                    mark = m_school.halfYearGrade(s, course);
                if (const auto mean = m_school.average(s, course); !mark && mean)
                    mark = std::clamp(int(std::lround(*mean)), 1, 5);
            }
            if (mark) {
                book.number(row, column, *mark);
                sum += *mark;
                ++count;
            }
            ++column;
        }
        // With no marks the mean is empty: the cell gets decimalComma's text for nothing, and the
        // student ranks with 0.
        const std::optional<double> mean =
            count ? std::optional<double>(sum / count) : std::nullopt;
        book.text(row, summary, SchoolData::decimalComma(mean));
        ranking.push_back({mean.value_or(0), row});
        // Absences and praise: mostly none, which the sheet writes as 0.
        const int seed = int(k * 7 + schoolClass.grade);
        book.number(row, summary + 2, (seed % 5 == 0) ? 12 + seed % 9 : (seed % 3 == 0 ? 4 : 0));
        book.number(row, summary + 3, seed % 11 == 0 ? 2 : 0);
        book.number(row, summary + 4, seed % 4 == 0 ? 1 : 0);
        book.number(row, summary + 5, student.ability > 4.2 ? 1 : 0);
    }
    // Sorted by mean, highest first. Ties keep class order, so equal averages get consecutive
    // places rather than a shared rank.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t place = 0; place < ranking.size(); ++place)
        book.number(ranking[place].second, summary + 1, double(place + 1));
    return book.finish();
}

QByteArray Workbooks::progressLog(int teacher) const {
    // A negative teacher or one with no courses yields no workbook.
    const std::vector<int> courses =
        teacher >= 0 ? m_school.coursesOfTeacher(teacher) : std::vector<int>();
    if (courses.empty())
        return {};
    const SchoolCalendar &calendar = m_school.calendar();
    // Lessons up to yesterday, or to the last day once the year is over.
    const QDate until = std::min(calendar.today().addDays(-1), calendar.lastDay());
    const std::vector<SchoolData::Lesson> waiting = m_school.unloggedLessons(teacher);
    WorkbookFile book;
    int sheetNumber = 0;
    for (int course : courses) {
        if (!book.addSheet(
                QStringLiteral("%1 %2").arg(++sheetNumber).arg(m_school.courses()[course].name)))
            return {};
        const QStringList headings{QStringLiteral("Sorszám"),  QStringLiteral("Osztály/csoport"),
                                   QStringLiteral("Tantárgy"), QStringLiteral("Óra témája"),
                                   QStringLiteral("Dátum"),    QStringLiteral("Óraszám")};
        for (int column = 1; column <= headings.size(); ++column)
            book.text(1, column, headings.at(column - 1), true);
        book.width(4, 4, 40);
        book.width(5, 5, 12);
        int row = 1;
        for (const SchoolData::Lesson &lesson :
             m_school.lessons({course}, calendar.firstDay(), until)) {
            // A lesson matching an unlogged one by date, course and slot is left out, so the sheet
            // lists only logged lessons.
            const bool logged =
                std::none_of(waiting.begin(), waiting.end(), [&](const SchoolData::Lesson &open) {
                    return open.date == lesson.date && open.course == lesson.course &&
                           open.slot.lesson == lesson.slot.lesson;
                });
            if (!logged)
                continue;
            ++row;
            book.number(row, 1, row - 1);
            book.text(row, 2, m_school.courseAudience(course));
            book.text(row, 3, m_school.subjects()[m_school.courses()[course].subject].name);
            // row - 2 is the zero-based index among this course's logged lessons, used as the
            // topic number.
            book.text(row, 4, m_school.lessonTopic(course, row - 2));
            book.text(row, 5, lesson.date.toString(QStringLiteral("yyyy.MM.dd.")));
            book.number(row, 6, lesson.slot.lesson);
        }
        // A study group that has not met yet: its log holds the headings alone.
        if (sheetNumber == 1) {
            // sheetNumber is 1 only right after the first course's sheet, so exactly one
            // heading-only sheet becomes sheet 2, and later courses number from 3.
            if (!book.addSheet(QStringLiteral("%1 Fakultáció (új csoport)").arg(++sheetNumber)))
                return {};
            for (int column = 1; column <= headings.size(); ++column)
                book.text(1, column, headings.at(column - 1), true);
        }
    }
    return book.finish();
}

// Needs a ZIP whose directory the reader can walk; any failure gives an empty result.
QByteArray Workbooks::multipliedSheets(const QByteArray &workbook, int entries) {
    std::vector<ZipEntry> parts;
    if (!ReadZipEntries(workbook, parts))
        return {};
    for (ZipEntry &part : parts) {
        if (part.name != "xl/workbook.xml")
            continue;
        const QByteArray xml = InflateEntry(part);
        // Only the first sheet entry is read; its title and relationship become the template for
        // all new entries.
        const qsizetype sheets = xml.indexOf("<sheets>");
        const qsizetype sheetsEnd = xml.indexOf("</sheets>");
        const qsizetype first = xml.indexOf("<sheet ", sheets);
        if (sheets < 0 || sheetsEnd < 0 || first < 0)
            return {};
        // "1 9.a matematika": the number is the sheet's, the rest the group's name.
        const QByteArray title = AttributeAfter(xml, first, "name");
        // With no space in the title, indexOf gives -1 and the whole title is kept.
        const QByteArray group = title.mid(title.indexOf(' ') + 1);
        const QByteArray relationship = AttributeAfter(xml, first, "r:id");
        QByteArray list = "<sheets>";
        // Entries 1 to the requested count are written; zero or less gives an empty sheet list.
        for (int k = 1; k <= entries; ++k) {
            const QByteArray number = QByteArray::number(k);
            list += "<sheet name=\"" + number + ' ' + group + "\" sheetId=\"" + number +
                    "\" r:id=\"" + relationship + "\"/>";
        }
        // The text before <sheets> and from </sheets> on is kept as it was. Only this part is
        // recompressed; the other entries keep their stored bytes.
        part = DeflatedEntry(part.name, xml.left(sheets) + list + xml.mid(sheetsEnd));
        return WriteZip(parts);
    }
    // A workbook without xl/workbook.xml gives an empty result.
    return {};
}
