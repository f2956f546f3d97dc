#include "base/gui/QtTranslations.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Qt's own texts follow the program's language: a question's buttons and a standard dialog's
// caption are Hungarian once the translations are in.
TEST(QtTranslations, QuestionButtonsAndStandardDialogsSpeakHungarian) {
    ASSERT_TRUE(InstallQtHungarian(*qApp)) << "Debian's Qt translations (qt6-translations-l10n)";
    QMessageBox question;
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                                QMessageBox::Cancel);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Igen"));
    EXPECT_EQ(question.button(QMessageBox::No)->text(), QStringLiteral("&Nem"));
    EXPECT_EQ(question.button(QMessageBox::Cancel)->text(), QStringLiteral("Mégse"));
    QColorDialog colours;
    colours.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colours.windowTitle(), QStringLiteral("Szín kiválasztása"));

    // The other tests of this program read Qt's English.
    for (QTranslator *translator : qApp->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
    QMessageBox later;
    later.setStandardButtons(QMessageBox::Yes);
    EXPECT_EQ(later.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

} // namespace
