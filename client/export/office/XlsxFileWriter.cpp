/*
 * Saves a spreadsheet document through the separately loaded spreadsheet module. The target's
 * folder is made first, then the module's write function is resolved and the sheets are gathered
 * into a workbook of pointers into `excel`. The write goes to a partial name and is committed to
 * the final name only when the module reports Written; any other result removes the partial file.
 */
#include "export/office/XlsxFileWriter.h"

#include "export/office/OfficeFiles.h"
#include "export/office/SpreadsheetDocument.h"
#include "export/office/XlsxEngine.h"
#include "platform/ModuleLoader.h"

#include <QFile>

#include <string>

namespace {

const QString What = QStringLiteral("A munkafüzet nem menthető");

} // namespace

bool WriteXlsxFile(const SpreadsheetDocument &excel, const QString &fileName,
                   const QString &tempFolder, QString *error) {
    if (!officefiles::MakeFolder(What, fileName, error))
        return false;
    QString reason;
    // A null result means the module could not be loaded or resolved, and `reason` then says why.
    const auto write =
        moduleloader::Resolve<xlsxengine::WriteWorkbook>(xlsxengine::Module, &reason);
    if (!write) {
        if (error)
            *error = officefiles::ErrorText(What, fileName, reason);
        return false;
    }
    xlsxengine::Workbook book;
    // Sheets count from 1, and the workbook only points into `excel`, which must stay alive
    // through the write call.
    for (int n = 1; n <= excel.SheetCount(); ++n)
        book.sheets.push_back(&excel.sheet(n));
    book.activeSheet = excel.activeSheet();
    const QString partial = officefiles::PartialName(fileName);
    // The encoded folder is kept in a named local so its bytes stay valid during the call; an
    // empty folder is passed as null so the library uses the system's.
    const QByteArray temp = QFile::encodeName(tempFolder);
    std::string failure;
    const int result =
        write(xlsxengine::Module.version, book, QFile::encodeName(partial).constData(),
              tempFolder.isEmpty() ? nullptr : temp.constData(), failure);
    if (result != xlsxengine::Written) {
        QFile::remove(partial);
        if (error)
            *error =
                officefiles::ErrorText(What, fileName,
                                       result == xlsxengine::OtherVersion
                                           ? moduleloader::ForeignModuleError(xlsxengine::Module)
                                           : QString::fromStdString(failure));
        return false;
    }
    return officefiles::Commit(What, fileName, error);
}
