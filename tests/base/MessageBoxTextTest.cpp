/*
 * Feeds message texts that use carriage returns and tabs to MessageBoxHtml, loads the returned
 * HTML into a QTextDocument and inspects what the document made of it. A run of tab-separated
 * lines must become one two-column table. Lines without tabs must stay ordinary lines with their
 * leading spaces. Empty lines must survive, and markup inside the message must show as literal
 * text.
 */
#include "base/gui/QtMessageBackend.h"
#include "support/Utf8Text.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// Only the root frame's direct children are searched; returns null if none of them is a table.
QTextTable *firstTable(QTextDocument &document) {
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

// Selects from the cell's first to its last cursor position and returns the selected text, which
// is the cell's plain contents.
QString cell(QTextTable *table, int row, int column) {
    const QTextTableCell c = table->cellAt(row, column);
    QTextCursor cursor = c.firstCursorPosition();
    cursor.setPosition(c.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

TEST(MessageBoxText, TabbedLinesLineUpAsTheColumnsOfOneTable) {
    // Tabs that only reach the next stop on Windows ("/?\t\t") are one column step here.
    QTextDocument document;
    document.setHtml(MessageBoxHtml(L("Használat: zenobit  [/u:benév]\r\r"
                                      "     /u:benév\tBejelentkezési név beállítása\r"
                                      "     /p:bejelszó\tBejelentkezési jelszó beállítása\r"
                                      "     /?\t\tEz az információ\r\rVége <b>&amp;</b>")));
    QTextTable *table = firstTable(document);
    ASSERT_NE(table, nullptr);
    // Only the three tabbed lines become rows; the heading and the closing text stay outside the
    // table.
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    // The first column keeps the line's leading spaces.
    EXPECT_EQ(cell(table, 0, 0), L("     /u:benév"));
    EXPECT_EQ(cell(table, 1, 1), L("Bejelentkezési jelszó beállítása"));
    EXPECT_EQ(cell(table, 2, 0), L("     /?"));
    EXPECT_EQ(cell(table, 2, 1), L("Ez az információ"));
    const QString plain = document.toPlainText();
    EXPECT_TRUE(plain.startsWith(L("Használat: zenobit  [/u:benév]\n"))) << plain.toStdString();
    // Markup in a message is shown as it is.
    EXPECT_TRUE(plain.endsWith(L("Vége <b>&amp;</b>"))) << plain.toStdString();
}

TEST(MessageBoxText, LeadingAndInnerEmptyLinesStay) {
    QTextDocument document;
    // The text starts with an empty line and has another inside, so splitting on newlines must
    // give exactly four lines.
    document.setHtml(MessageBoxHtml(L("\r2 olvasatlan üzenete van!\r\r     Sajnálom")));
    const QStringList lines = document.toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << document.toPlainText().toStdString();
    EXPECT_TRUE(lines[0].trimmed().isEmpty());
    EXPECT_EQ(lines[1], L("2 olvasatlan üzenete van!"));
    EXPECT_TRUE(lines[2].trimmed().isEmpty());
    EXPECT_EQ(lines[3], L("     Sajnálom"));
}

} // namespace
