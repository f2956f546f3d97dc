/*
 * Builds the timetable export dialog and runs its exports. Each option control is registered
 * together with the targets it serves, and targetOptionsUpdated enables only those matching the
 * chosen target. A run goes through weeksFor, which checks the window (and the printer for
 * printing), then walks the window week by week through WindowWeeks and CollectWeeks. runTarget
 * hands the weeks to the text, PDF, printer or calendar writer; spreadsheet and document go
 * through fillSpreadsheet and fillDocument. setWindow must come first, through open or
 * exportTimetable; each step of the walk calls it again so the stored day list and names follow
 * the window.
 */
#include "export/gui/TimetableExportDialog.h"

#include "base/Settings.h"
#include "base/gui/DialogSeam.h"
#include "base/gui/PreviousNextChooser.h"
#include "export/ExportDescriptions.h"
#include "export/PrintJob.h"
#include "export/TextExport.h"
#include "export/TimetableCalendar.h"
#include "export/gui/PrinterSeam.h"
#include "export/kinds/ExportKinds.h"
#include "export/office/TimetableLayouts.h"
#include "service/loaders/ServiceContext.h"
#include "service/runner/TextStamps.h"
#include "timetable/TimetableData.h"
#include "timetable/gui/TimetableHost.h"
#include "timetable/gui/TimetableTableDialog.h"
#include "timetable/gui/TimetableWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <optional>

namespace {

using namespace timetableexport;

// Single-target sets for the option registrations below; the group boxes and choices combine them
// with |.
constexpr TargetSet Spreadsheet = TargetBit(ExportTarget::Spreadsheet);
constexpr TargetSet Word = TargetBit(ExportTarget::WordProcessor);
constexpr TargetSet Printer = TargetBit(ExportTarget::Printer);

// The timetable window as the export walks it: each step loads the next or previous week and
// hands the dialog the new day list.
class WindowWeeks : public WeekSource {
public:
    // `stepped` runs after every step, whether or not the new week loaded.
    WindowWeeks(TimetableWindow &window, TimetableHost &host, std::function<void()> stepped)
        : m_window(window), m_host(host), m_stepped(std::move(stepped)) {}

    // Position and count come from the window's week chooser, so the walk cannot go past its
    // entries.
    int weekIndex() const override { return m_window.weekChooser()->currentIndex(); }
    int weekCount() const override { return m_window.weekChooser()->count(); }
    QString printName() const override { return m_window.printName(); }
    // A snapshot of what the window shows now: its day list, the host's grid and calendar reply,
    // and the grid's table texts cut by the host view's rule.
    TimetableWeek currentWeek() const override {
        const TimetableData &data = m_host.timetable();
        TimetableWeek week;
        week.lines = m_window.dayListLines();
        week.grid = data.grid;
        week.calendar = data.calendarReply;
        week.table = RenderTimetableTexts(data.grid, m_host.view().cutRule());
        return week;
    }
    // The result tells the walk whether the window has the week loaded; the dialog is refreshed
    // first either way.
    bool stepWeek(int direction) override {
        m_window.stepWeek(direction);
        m_stepped();
        return m_window.weekLoaded();
    }

private:
    TimetableWindow &m_window;
    TimetableHost &m_host;
    std::function<void()> m_stepped;
};

// Restores the printer's orientation when the print run ends, however it ends.
class OrientationKeeper {
public:
    // The orientation is read at construction and written back in the destructor, so every return
    // path of print leaves the printer as it was.
    explicit OrientationKeeper(QPagedPaintDevice &printer)
        : m_printer(printer), m_orientation(printer.pageLayout().orientation()) {}
    ~OrientationKeeper() { m_printer.setPageOrientation(m_orientation); }
    // Not copyable, so the orientation is restored exactly once.
    OrientationKeeper(const OrientationKeeper &) = delete;
    OrientationKeeper &operator=(const OrientationKeeper &) = delete;

private:
    QPagedPaintDevice &m_printer;
    QPageLayout::Orientation m_orientation;
};

// Builds the combo texts from UTF-16 literals, so the accented Hungarian texts are taken as
// written.
QStringList Items(std::initializer_list<const char16_t *> texts) {
    QStringList items;
    for (const char16_t *text : texts)
        items.append(QString::fromUtf16(text));
    return items;
}

} // namespace

// Order matters: the fonts come from the settings before buildOptions creates the labels,
// showFonts needs those labels, and updateTargetOptions needs every control registered in m_own.
TimetableExportDialog::TimetableExportDialog(ServiceContext &ctx, PrinterSeam &printers,
                                             TimetableHost &host, QWidget *parent)
    : ExportDialog(ctx, printers, kinds::Timetable(), parent), m_host(host) {
    setDialogs(host.dialogs());
    m_listFont = SettingTextToFont(ctx.settings.OrarendListPrint1);
    m_tableFont = SettingTextToFont(ctx.settings.OrarendListPrint2);
    buildOptions();
    showFonts();
    updateTargetOptions();
}

// Records the control in m_own, which targetOptionsUpdated walks on every target change.
template <typename Control>
Control *TimetableExportDialog::own(Control *control, TargetSet targets) {
    m_own.append({control, targets});
    return control;
}

// A combo with the given object name and items, starting at `chosen` and registered for `targets`.
QComboBox *TimetableExportDialog::choice(const QString &name, const QStringList &items, int chosen,
                                         TargetSet targets) {
    auto *combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setCurrentIndex(chosen);
    return own(combo, targets);
}

void TimetableExportDialog::buildOptions() {
    auto *options = new QWidget;
    auto *column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);

    auto *weeksRow = new QHBoxLayout;
    // Indexes 0..3 give 1..4 weeks through weekCount. Unlike the other choices it stays enabled
    // for the calendar target too.
    m_weekCountChooser = choice(
        QStringLiteral("cbKetHetes"),
        Items({u"1 hetes órarend", u"2 hetes órarend", u"3 hetes órarend", u"4 hetes órarend"}), 0,
        AllTargets | TargetBit(ExportTarget::Calendar));
    // Index 0 draws the grid lines; both fillSpreadsheet and fillDocument read it.
    m_gridLinesChooser =
        choice(QStringLiteral("cbVonalaz"), Items({u"Vonalakat is meghúzza", u"Nem vonalaz"}), 0,
               Spreadsheet | Word);
    weeksRow->addWidget(new QLabel(QStringLiteral("Hetek száma:")));
    weeksRow->addWidget(m_weekCountChooser, 1);
    weeksRow->addSpacing(12);
    weeksRow->addWidget(m_gridLinesChooser, 1);
    column->addLayout(weeksRow);

    auto *groups = new QHBoxLayout;
    column->addLayout(groups);

    // The generated table of the spreadsheet.
    auto *table = own(new QGroupBox(QStringLiteral("Generált táblázat")), Spreadsheet);
    auto *tableForm = new QFormLayout(table);
    // These edits are not registered in m_own; they are enabled and disabled with their group box,
    // which is, since Qt disables a widget's children along with it.
    m_tableTitleEdit = new QLineEdit(QStringLiteral("Órarend"));
    m_tableTitleEdit->setObjectName(QStringLiteral("Edit1"));
    m_cornerEdit = new QLineEdit(QStringLiteral("A"));
    m_cornerEdit->setObjectName(QStringLiteral("Edit2"));
    tableForm->addRow(QStringLiteral("Táblázat címe:"), m_tableTitleEdit);
    tableForm->addRow(QStringLiteral("Bal sarok (A/B pl.):"), m_cornerEdit);
    m_tableSizeBox = new QGroupBox(
        QStringLiteral("Az órarend méretének beállítása (független a tényleges órák számától)"));
    m_tableSizeBox->setObjectName(QStringLiteral("GroupBox1"));
    auto *sizeForm = new QFormLayout(m_tableSizeBox);
    m_zeroLessonChooser = choice(
        QStringLiteral("cbNoNulla"),
        Items({u"Ne legyen 0. óra a generált órarendben", u"Legyen 0. óra a generált órarendben"}),
        0, Spreadsheet);
    // The index, not the number shown, goes to the spreadsheet: index 0 is lesson 6, and the
    // starting index 2 is lesson 8.
    m_lastLessonChooser =
        choice(QStringLiteral("cbUtolso"),
               Items({u"  6", u"  7", u"  8", u"  9", u"10", u"11", u"12"}), 2, Spreadsheet);
    sizeForm->addRow(m_zeroLessonChooser);
    sizeForm->addRow(QStringLiteral("Az utolsó óra: "), m_lastLessonChooser);
    tableForm->addRow(m_tableSizeBox);
    // Starts at index 1, the edited text; fullText is true only at index 0.
    m_fullTextChooser = choice(
        QStringLiteral("cbTeljes"),
        Items({u"Teljes szöveget átviszi", u"Szerkesztett szöveget visz át"}), 1, Spreadsheet);
    tableForm->addRow(m_fullTextChooser);
    groups->addWidget(table);

    // The word processor's document.
    auto *document = own(new QGroupBox(QStringLiteral("Dokumentum")), Word);
    auto *documentColumn = new QVBoxLayout(document);
    // Index 0 is landscape; fillDocument tests for 0.
    m_documentOrientationChooser =
        choice(QStringLiteral("cbLandscape"),
               Items({u"Fekvő tájolás a dokumentumban", u"Álló tájolás a dokumentumban"}), 0, Word);
    m_dayPerPageChooser =
        choice(QStringLiteral("cbKulonNap"),
               Items({u"Napok átvitele folytonos", u"Napok külön lapra"}), 0, Word);
    m_documentListChooser =
        choice(QStringLiteral("cbLista"),
               Items({u"Órarend listás átvitele", u"Órarend táblázatos átvitele"}), 0, Word);
    // Starts prepared for substitution, index 1.
    m_substitutionChooser =
        choice(QStringLiteral("cbHelyettesites"),
               Items({u"Csak adatok", u"Helyettesítésre előkészítve"}), 1, Word);
    m_formattingChooser = choice(QStringLiteral("cbFormazas"),
                                 Items({u"Formázott átvitel", u"Csak szöveg átvitele"}), 0, Word);
    m_lessonTimeChooser = choice(QStringLiteral("cbOraKezd"),
                                 Items({u"Időpontot nem ír", u"Időpontot is átvisz"}), 0, Word);
    for (QWidget *each : {m_documentOrientationChooser, m_dayPerPageChooser, m_documentListChooser,
                          m_substitutionChooser, m_formattingChooser, m_lessonTimeChooser})
        documentColumn->addWidget(each);
    documentColumn->addStretch(1);
    groups->addWidget(document);

    // The printer: list or table print, each with its font.
    auto *print = own(new QGroupBox(QStringLiteral("Nyomtatás")), Printer);
    auto *printGrid = new QGridLayout(print);
    m_printOrientationChooser =
        choice(QStringLiteral("cbFekvo"),
               Items({u"Fekvő oldal beállítás", u"Álló oldal beállítás"}), 0, Printer);
    // The radio buttons sit in the print group, so they follow its enabling; table print is
    // checked at the start.
    m_listPrintRadio = new QRadioButton(QStringLiteral("Listás nyomtatás"));
    m_listPrintRadio->setObjectName(QStringLiteral("rbPrintList"));
    m_tablePrintRadio = new QRadioButton(QStringLiteral("Táblázatos nyomtatás"));
    m_tablePrintRadio->setObjectName(QStringLiteral("rbPrintTable"));
    m_tablePrintRadio->setChecked(true);
    const auto fontLine = [](const QString &name) {
        auto *label = new QLabel;
        label->setObjectName(name);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(220);
        return label;
    };
    const auto fontButton = [](const QString &name) {
        auto *button = new QToolButton;
        button->setObjectName(name);
        button->setText(QStringLiteral("..."));
        button->setToolTip(QStringLiteral("Betűtípus kiválasztása"));
        return button;
    };
    m_listFontLabel = fontLine(QStringLiteral("stFontList"));
    m_listFontButton = fontButton(QStringLiteral("SpeedButton2"));
    m_tableFontLabel = fontLine(QStringLiteral("stFontTable"));
    m_tableFontButton = fontButton(QStringLiteral("SpeedButton3"));
    printGrid->addWidget(m_printOrientationChooser, 0, 0, 1, 2);
    printGrid->addWidget(m_listPrintRadio, 1, 0, 1, 2);
    printGrid->addWidget(m_listFontLabel, 2, 0);
    printGrid->addWidget(m_listFontButton, 2, 1);
    printGrid->addWidget(m_tablePrintRadio, 3, 0, 1, 2);
    printGrid->addWidget(m_tableFontLabel, 4, 0);
    printGrid->addWidget(m_tableFontButton, 4, 1);
    printGrid->setRowStretch(5, 1);
    groups->addWidget(print);

    // The whole panel is enabled for every target including the calendar; the per-target controls
    // inside are narrowed by m_own.
    addOption(options, AllTargets | TargetBit(ExportTarget::Calendar));

    // The radio buttons change what the printer target offers, as a target change does.
    for (QRadioButton *radio : {m_listPrintRadio, m_tablePrintRadio})
        connect(radio, &QRadioButton::toggled, this, [this] { updateTargetOptions(); });
    // Each button opens the font dialog for its own font.
    connect(m_listFontButton, &QToolButton::clicked, this, &TimetableExportDialog::chooseListFont);
    connect(m_tableFontButton, &QToolButton::clicked, this,
            &TimetableExportDialog::chooseTableFont);
}

// Enables each registered control only when its target set holds the chosen target, then the font
// lines for the printer.
void TimetableExportDialog::targetOptionsUpdated() {
    const ExportTarget chosen = ExportDialog::target();
    for (const auto &[control, targets] : m_own)
        control->setEnabled(Contains(targets, chosen));
    // Returns early while the radio buttons do not exist yet, that is, before buildOptions has
    // run.
    if (!m_listPrintRadio)
        return;
    // A font line is usable only when printing, and only for the print style whose radio button is
    // checked.
    const bool printer = chosen == ExportTarget::Printer;
    m_listFontLabel->setEnabled(printer && m_listPrintRadio->isChecked());
    m_listFontButton->setEnabled(printer && m_listPrintRadio->isChecked());
    m_tableFontLabel->setEnabled(printer && m_tablePrintRadio->isChecked());
    m_tableFontButton->setEnabled(printer && m_tablePrintRadio->isChecked());
}

// Runs once in the constructor and after each accepted font choice.
void TimetableExportDialog::showFonts() {
    // The font dialog chooses no colour: the prints are black.
    m_listFontLabel->setText(exportdescriptions::FontDescription(m_listFont, Qt::black));
    m_tableFontLabel->setText(exportdescriptions::FontDescription(m_tableFont, Qt::black));
}

void TimetableExportDialog::chooseListFont() {
    // When the dialog gives no font, the old font and its label stay.
    if (const std::optional<QFont> font = m_host.dialogs().chooseFont(m_listFont, this)) {
        m_listFont = *font;
        showFonts();
    }
}

void TimetableExportDialog::chooseTableFont() {
    if (const std::optional<QFont> font = m_host.dialogs().chooseFont(m_tableFont, this)) {
        m_tableFont = *font;
        showFonts();
    }
}

// Index 2 ("3 hetes órarend") gives 3 weeks.
int TimetableExportDialog::weekCount() const {
    return m_weekCountChooser->currentIndex() + 1;
}

// The chosen ExportTarget as its integer value, for the TimetableExporter interface.
int TimetableExportDialog::target() const {
    return static_cast<int>(ExportDialog::target());
}

// m_window is a QPointer, so it reads null once the window is destroyed; weeksFor checks for that.
void TimetableExportDialog::setWindow(TimetableWindow &window) {
    m_window = &window;
    m_sourceLines = window.dayListLines();
    m_printName = window.printName();
    m_kind = window.kind();
}

// Stores the window before the dialog shows, so the options and names belong to it.
void TimetableExportDialog::open(TimetableWindow &window) {
    setWindow(window);
    m_host.dialogs().showModal(*this);
}

// Runs the export with the choices currently set, after storing the window.
void TimetableExportDialog::exportTimetable(TimetableWindow &window) {
    setWindow(window);
    runExport();
}

// The busy message is worked out once for the chosen target and shown again after each step of the
// walk.
CollectedWeeks TimetableExportDialog::collectWeeks() {
    TimetableWindow &window = *m_window;
    window.claimLessonGrid();
    const QString busy = exporttarget::BusyMessage(ExportDialog::target());
    WindowWeeks source(window, m_host, [this, &window, &busy] {
        setWindow(window);
        // Loading a week closes the busy window; the export is still running.
        ctx().runner.ShowBusy(QString(), busy);
    });
    // Asks for weekCount() weeks; the result may hold fewer, which tellFewerWeeks reports.
    return CollectWeeks(source, weekCount());
}

bool TimetableExportDialog::weeksFor(ExportTarget chosen, CollectedWeeks *collected,
                                     QString *error) {
    // The checks come before the walk, so a missing selection or printer does not make the window
    // step through its weeks.
    if (!m_window || !m_window->hasSelection()) {
        *error = QStringLiteral("Nincs kiválasztott órarend, amelyet exportálni lehetne.");
        return false;
    }
    if (chosen == ExportTarget::Printer && !printers().hasPrinter()) {
        *error = NoPrintingReason(printers());
        return false;
    }
    *collected = collectWeeks();
    // The walk found no week at all.
    if (collected->weeks.isEmpty()) {
        *error = QStringLiteral("Nincs exportálható hét.");
        return false;
    }
    return true;
}

// Shows the box only when FewerWeeksText returned text.
void TimetableExportDialog::tellFewerWeeks(const CollectedWeeks &collected) {
    if (const QString fewer = FewerWeeksText(collected); !fewer.isEmpty())
        ctx().messages.ShowInfo(QString(), fewer);
}

// Collects the weeks once, then hands them to the writer of the chosen target.
bool TimetableExportDialog::runTarget(ExportTarget chosen, QString *error) {
    CollectedWeeks collected;
    if (!weeksFor(chosen, &collected, error))
        return false;
    bool done = false;
    switch (chosen) {
    case ExportTarget::TextFile:
        done = writeText(collected.weeks, error);
        break;
    case ExportTarget::PdfFile:
        done = writePdf(collected.weeks, error);
        break;
    case ExportTarget::Printer:
        done = print(collected.weeks, error);
        break;
    case ExportTarget::Calendar:
        done = writeCalendar(collected.weeks, error);
        break;
    case ExportTarget::Spreadsheet:
    case ExportTarget::WordProcessor:
        // Written through fillSpreadsheet and fillDocument.
        break;
    }
    // The fewer-weeks information comes only after a successful write.
    if (done)
        tellFewerWeeks(collected);
    return done;
}

bool TimetableExportDialog::fillSpreadsheet(SpreadsheetDocument &excel, QString *error) {
    CollectedWeeks collected;
    if (!weeksFor(ExportTarget::Spreadsheet, &collected, error))
        return false;
    // Maps the choices by index: lessonZero and lines by index 1 and 0 respectively, fullText by
    // index 0, and the last lesson as a plain index.
    officelayouts::TimetableSheetOptions options;
    options.title = m_tableTitleEdit->text();
    options.corner = m_cornerEdit->text();
    options.lessonZero = m_zeroLessonChooser->currentIndex() == 1;
    options.lastLessonIndex = m_lastLessonChooser->currentIndex();
    options.fullText = m_fullTextChooser->currentIndex() == 0;
    options.lines = m_gridLinesChooser->currentIndex() == 0;
    officelayouts::TimetableSpreadsheet(excel, collected.weeks, options,
                                        textstamps::MakeFooterLine());
    tellFewerWeeks(collected);
    return true;
}

bool TimetableExportDialog::fillDocument(WordDocument &word, QString *error) {
    CollectedWeeks collected;
    if (!weeksFor(ExportTarget::WordProcessor, &collected, error))
        return false;
    // landscape, formatted and lines are true at index 0; dayPerPage, table, substitution and
    // times at index 1.
    officelayouts::TimetableDocumentOptions options;
    options.landscape = m_documentOrientationChooser->currentIndex() == 0;
    options.dayPerPage = m_dayPerPageChooser->currentIndex() == 1;
    options.table = m_documentListChooser->currentIndex() == 1;
    options.substitution = m_substitutionChooser->currentIndex() == 1;
    options.formatted = m_formattingChooser->currentIndex() == 0;
    options.times = m_lessonTimeChooser->currentIndex() == 1;
    options.lines = m_gridLinesChooser->currentIndex() == 0;
    officelayouts::TimetableDocument(word, collected.weeks, options, textstamps::MakeFooterLine());
    tellFewerWeeks(collected);
    return true;
}

// The file name is made from the folders, the target, "Órarend" and the window's print name.
bool TimetableExportDialog::writeText(const QList<TimetableWeek> &weeks, QString *error) {
    const QString name = exporttarget::ExportFileName(ctx().folders, ExportTarget::TextFile,
                                                      QStringLiteral("Órarend"), m_printName);
    TextExport text;
    if (!text.Open(name, error))
        return false;
    // Written with a default ExportLayout; a failed Open or Close returns with `error` as they set
    // it.
    WriteTextBlocks(text, TimetableBlocks(weeks), ExportLayout(), textstamps::MakeFooterLine());
    if (!text.Close(error))
        return false;
    reportSaved(name);
    return true;
}

// The PDF is built in memory by Start and written to `name` only by Save.
bool TimetableExportDialog::writePdf(const QList<TimetableWeek> &weeks, QString *error) {
    // Named after the timetable, as the other targets: a bulk export's files tell apart.
    const QString name = exporttarget::ExportFileName(ctx().folders, ExportTarget::PdfFile,
                                                      QStringLiteral("Órarend"), m_printName);
    PdfExport pdf;
    if (!pdf.Start(QStringLiteral("Órarend"), error))
        return false;
    WritePdfBlocks(pdf, TimetableBlocks(weeks), ExportLayout(), textstamps::MakeFooterLine());
    if (!pdf.Save(name, error))
        return false;
    reportSaved(name);
    return true;
}

// List print always turns the page portrait; table print turns it landscape only for choice 0 of
// the orientation combo.
bool TimetableExportDialog::print(const QList<TimetableWeek> &weeks, QString *error) {
    QPagedPaintDevice &printer = printers().printer();
    // The printer is the program's one printer: the run's orientation is not left on it.
    const OrientationKeeper keep(printer);
    const bool list = m_listPrintRadio->isChecked();
    if (list)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (m_printOrientationChooser->currentIndex() == 0)
        printer.setPageOrientation(QPageLayout::Landscape);
    printers().setDocumentName(QStringLiteral("Órarend nyomtatás"));
    QString file;
    // The file name is asked for only after the orientation and document name are set; a false
    // return ends the print with nothing painted.
    if (!choosePrintFile(QStringLiteral("Órarend"), m_printName, &file))
        return false;
    // Begin and End bracket the painting; either failing returns with `error` set, and `keep`
    // still restores the orientation.
    PrintJob job(printer);
    if (!job.Begin(error))
        return false;
    if (list)
        PrintTimetableList(job, weeks, m_listFont, textstamps::MakeFooterLine());
    else
        PrintTimetableTable(job, weeks, m_tableFont, m_printName, textstamps::MakeFooterLine());
    if (!job.End(error))
        return false;
    // Only a file named by choosePrintFile is reported as saved.
    if (!file.isEmpty())
        reportSaved(file);
    return true;
}

bool TimetableExportDialog::writeCalendar(const QList<TimetableWeek> &weeks, QString *error) {
    // One timestamp serves both the file name and the calendar content, so the two agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QString name = exporttarget::ExportFileName(ctx().folders, ExportTarget::Calendar,
                                                      QStringLiteral("Órarend"), m_printName, now);
    if (!timetablecalendar::WriteCalendarFile(name, weeks, m_kind, m_printName, now, error))
        return false;
    reportSaved(name);
    return true;
}
