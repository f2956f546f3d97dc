// Any bytes as a workbook file: open it, select every sheet and read a block of cells.
//
// A custom mutator mends the checksums of stored (uncompressed) entries after each mutation;
// without it nearly every change to the XML inside a seed would only meet the checksum test.
#include "service/xlsx/MibReadXlsx.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// One file per fuzzing process, in memory: rewriting a file on disk for every input cost more
// than reading it (the file system flushes a truncated file on close). The reader still opens
// it by its path.
int InputFile() {
    static const int fd = [] {
        const int created = memfd_create("zenobit_fuzz_xlsx", MFD_CLOEXEC);
        if (created < 0) {
            std::perror("memfd_create");
            std::abort();
        }
        return created;
    }();
    return fd;
}

const QString &InputPath() {
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(InputFile());
    return path;
}

quint32 Read32(const uint8_t *at) {
    return at[0] | at[1] << 8 | at[2] << 16 | quint32(at[3]) << 24;
}
quint16 Read16(const uint8_t *at) {
    return quint16(at[0] | at[1] << 8);
}
void Write32(uint8_t *at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        at[i] = uint8_t(value >> (8 * i));
}

// Recomputes the CRC-32 of every stored entry listed in the central directory, in both the
// central and the local header. Anything that does not look like an archive is left alone.
void MendStoredChecksums(uint8_t *data, size_t size) {
    if (size < 22)
        return;
    size_t end = size - 22;
    while (end > 0 && Read32(data + end) != 0x06054b50)
        --end;
    if (Read32(data + end) != 0x06054b50)
        return;
    const size_t entries = Read16(data + end + 10);
    size_t at = Read32(data + end + 16);
    for (size_t i = 0; i < entries && at + 46 <= size && Read32(data + at) == 0x02014b50; ++i) {
        const size_t local = Read32(data + at + 42);
        const size_t storedSize = Read32(data + at + 20);
        if (Read16(data + at + 10) == 0 && local + 30 <= size &&
            Read32(data + local) == 0x04034b50) {
            const size_t start = local + 30 + Read16(data + local + 26) + Read16(data + local + 28);
            if (start <= size && storedSize <= size - start) {
                const quint32 crc = quint32(crc32(0, data + start, uInt(storedSize)));
                Write32(data + at + 16, crc);
                Write32(data + local + 14, crc);
            }
        }
        at += 46 + Read16(data + at + 28) + Read16(data + at + 30) + Read16(data + at + 32);
    }
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize,
                                          unsigned int /*seed*/) {
    const size_t mutated = LLVMFuzzerMutate(data, size, maxSize);
    MendStoredChecksums(data, mutated);
    return mutated;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (ftruncate(InputFile(), 0) != 0 ||
        pwrite(InputFile(), data, size, 0) != static_cast<ssize_t>(size))
        std::abort();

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
