// Any bytes as the settings file: read it, write it back and read that again. What was read
// must survive the round trip, and every cut rule read must write out and read back the same.
#include "base/Settings.h"
#include "timetable/CutRule.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool SameSettings(const Settings &a, const Settings &b) {
    return a.SaveSetup == b.SaveSetup && a.SaveSetupMessage == b.SaveSetupMessage &&
           a.UpdateView == b.UpdateView && a.Update == b.Update && a.StartLogin == b.StartLogin &&
           a.EmExit == b.EmExit && a.Color1 == b.Color1 && a.Color2 == b.Color2 &&
           a.Vagas == b.Vagas && a.namesList == b.namesList && a.Display == b.Display &&
           a.TanarNyomtatoList == b.TanarNyomtatoList &&
           a.TanarNyomtatoTablazat == b.TanarNyomtatoTablazat &&
           a.OrarendListPrint1 == b.OrarendListPrint1 && a.OrarendListPrint2 == b.OrarendListPrint2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const Settings read = ParseSettingsText(text);

    Folders folders;
    folders.exeFolder = QStringLiteral("/opt/zenobit/");
    folders.tempFolder = QStringLiteral("/tmp/zenobit-1000/");
    folders.dataFolder = QStringLiteral("/home/user/Documents/Zenobit/");
    SettingsWriteInfo info;
    info.lastDate = QDateTime(QDate(2024, 10, 16), QTime(9, 5));
    info.locale = QLocale::c();
    const Settings again = ParseSettingsText(FormatSettingsText(read, folders, info));
    if (!SameSettings(read, again))
        std::abort();

    for (const QString &vagas : read.Vagas) {
        const CutRule rule = ApplyCutRuleString(vagas);
        if (ApplyCutRuleString(MakeCutRuleString(rule)) != rule)
            std::abort();
    }
    (void)SettingTextToFont(read.Display);
    return 0;
}
