/*
 * Tests the conversion between "name <identifier>" entries and name rows and the sorted,
 * blank-free saving of rows. It also tests the parsers for os-release, cpuinfo and meminfo text
 * and the memory text built from them.
 */
#include "app/SetupNames.h"
#include "platform/SystemInfo.h"
#include "support/Utf8Text.h"

#include <gtest/gtest.h>

TEST(SetupNames, EntryToRowAndBack) {
    struct Case {
        const char *entry;
        const char *name;
        const char *identifier;
        const char *saved; // the entry the row turns into again
    };
    // Spaces around the name and inside the brackets are trimmed. In each case the saved form is
    // "name <identifier>" with a single space, so an entry with no name saves with a leading
    // space.
    const Case cases[] = {
        {"Kovács Katalin <kovacs.katalin>", "Kovács Katalin", "kovacs.katalin",
         "Kovács Katalin <kovacs.katalin>"},
        {"  Nagy Péter   <  72345678901 >  ", "Nagy Péter", "72345678901",
         "Nagy Péter <72345678901>"},
        {"?\? <?\?>", "?\?", "?\?", "?\? <?\?>"},
        // Without "<" the whole entry is the identifier; nothing is lost on saving.
        {"szabo.bence", "", "szabo.bence", " <szabo.bence>"},
        // Without the closing ">" the last character stays.
        {"Varga Zoltán <varga.zoltan", "Varga Zoltán", "varga.zoltan",
         "Varga Zoltán <varga.zoltan>"},
        {"<csak.azonosito>", "", "csak.azonosito", " <csak.azonosito>"},
        {"Név <a<b>", "Név", "a<b", "Név <a<b>"},
    };
    for (const Case &c : cases) {
        const NameRow row = NameRowFromEntry(L(c.entry));
        EXPECT_EQ(row.name, L(c.name)) << c.entry;
        EXPECT_EQ(row.identifier, L(c.identifier)) << c.entry;
        EXPECT_EQ(EntryFromNameRow(row), L(c.saved)) << c.entry;
        // Saving what was read and reading it again changes nothing.
        EXPECT_EQ(NameRowFromEntry(EntryFromNameRow(row)), row) << c.entry;
    }
}

// Rows whose name and identifier are both empty or blank are dropped; the rest are sorted by entry
// text.
TEST(SetupNames, RowsToTheSortedListWithoutEmptyRows) {
    const QList<NameRow> rows = {{L("Zoltán"), L("z")},
                                 {QString(), QString()},
                                 {L("  "), L(" ")},
                                 {L("Ábel"), L("a")},
                                 {QString(), L("csak.azonosito")}};
    // The entry with a leading space sorts first, and "Ábel" sorts before "Zoltán".
    EXPECT_EQ(NamesFromRows(rows),
              QStringList({L(" <csak.azonosito>"), L("Ábel <a>"), L("Zoltán <z>")}));
}

TEST(SystemInformation, OsReleaseCpuAndMemory) {
    // The "#" comment line is skipped, and values lose their double or single quotes.
    const auto os = platform::ParseOsRelease(
        L("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
          "VERSION_ID=\"12\"\n# megjegyzés\nVERSION_CODENAME=bookworm\nID=debian\n"
          "HOME_URL='https://www.debian.org/'\n"));
    EXPECT_EQ(os.value(L("PRETTY_NAME")), L("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(os.value(L("VERSION_ID")), L("12"));
    EXPECT_EQ(os.value(L("VERSION_CODENAME")), L("bookworm"));
    EXPECT_EQ(os.value(L("HOME_URL")), L("https://www.debian.org/"));

    // Only the first processor block counts, so the model name comes from processor 0 and not
    // "Másik".
    const auto cpu = platform::ParseCpuInfo(
        L("processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 85\n"
          "model name\t: Intel(R) Xeon(R) CPU @ 2.00GHz\nstepping\t: 7\n\n"
          "processor\t: 1\nmodel name\t: Másik\n"));
    EXPECT_EQ(cpu.value(L("model name")), L("Intel(R) Xeon(R) CPU @ 2.00GHz"));
    // The identifier joins the machine name with cpu family, model and stepping. With no cpuinfo
    // fields, it is the machine name alone.
    EXPECT_EQ(platform::CpuIdentifier(cpu, L("x86_64")), L("x86_64 Family 6 Model 85 Stepping 7"));
    EXPECT_EQ(platform::CpuIdentifier({}, L("aarch64")), L("aarch64"));

    struct Case {
        const char *meminfo;
        const char *text;
    };
    // 8167848 kB / 1024 gives 7976 Mb. Use is computed as (8167848 - 6125886) / 8167848, which is
    // about 25%, and MemFree is ignored. Without MemAvailable the share is 0%, and empty input
    // gives empty text.
    const Case cases[] = {
        {"MemTotal:        8167848 kB\nMemFree:  100 kB\nMemAvailable:    6125886 kB\n",
         "7976Mb , 25% használatban"},
        {"MemTotal: 2048 kB\nMemAvailable: 0 kB\n", "2Mb , 100% használatban"},
        {"MemTotal: 2048 kB\n", "2Mb , 0% használatban"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::MemoryText(platform::ParseMemInfo(L(c.meminfo))), L(c.text))
            << c.meminfo;
}
