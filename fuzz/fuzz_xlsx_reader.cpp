// Any bytes as a workbook file: open it, select every sheet and read a block of cells.
#include "service/MibReadXlsx.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// One file per fuzzing process, rewritten for every input and removed at exit.
const QString &InputPath() {
    static const QString path = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/zenobit_fuzz_xlsx_XXXXXX";
        const int fd = mkstemp(pattern.data());
        if (fd < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        close(fd);
        static const QByteArray created = pattern;
        std::atexit([] { std::remove(created.constData()); });
        return QFile::decodeName(pattern);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QFile file(InputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    TMibReadXlsx reader(InputPath());
    for (int sheet = 0; sheet <= reader.SheetCount() + 1; ++sheet) {
        reader.SelectSheet(sheet);
        (void)reader.SheetName(sheet);
        for (int row = 0; row <= 20; ++row)
            for (int column = 0; column <= 12; ++column)
                (void)reader.CellText(column, row).size();
        (void)reader.CellText(TMibReadXlsx::MaxColumn, TMibReadXlsx::MaxRow).size();
    }
    (void)SheetNumberFromTitle(reader.CurrentSheetName());
    return 0;
}
