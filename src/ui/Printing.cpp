#include "ui/Printing.h"

#include "ui/CommonDialogs.h"
#include "ui/DialogButtons.h"
#include "ui/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace Printing {

namespace {
std::unique_ptr<QPrinter>& chosen()
{
    static std::unique_ptr<QPrinter> p;
    return p;
}
std::unique_ptr<QPrinter>& systemDefault()
{
    static std::unique_ptr<QPrinter> p;
    return p;
}

// The printer as it stands, asking nothing.
QPrinter* current()
{
    if (chosen())
        return chosen().get();
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull() || info.printerName().isEmpty())
        return nullptr;
    if (!systemDefault() || systemDefault()->printerName() != info.printerName())
        systemDefault() = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    return systemDefault().get();
}

// A cancelled printout still runs its course, so that no printout needs a
// way out of its own; what it draws goes nowhere.
const QString kNowhere = QStringLiteral("/dev/null");

// How long the status bar says where a printout went, in milliseconds.
constexpr int kMessageTime = 15000;

// Once the printout that began on printer has ended (control is back in the
// event loop), the status bar says where its file went.
void reportWhenWritten(const QPrinter* printer, const QString& file, const QDateTime& asked, int delay = 0)
{
    QTimer::singleShot(delay, qApp, [printer, file, asked] {
        if (chosen().get() == printer && printer->printerState() == QPrinter::Active) {
            reportWhenWritten(printer, file, asked, 100);
            return;
        }
        const QFileInfo written(file);
        auto* main = qobject_cast<QMainWindow*>(Windows::mainWindow());
        if (main && written.exists() && written.lastModified() >= asked.addSecs(-1))
            main->statusBar()->showMessage(
                QStringLiteral("Printout saved to %1").arg(QDir::toNativeSeparators(written.absoluteFilePath())),
                kMessageTime);
    });
}

// The toolkit's print dialog chooses the printer, its paper and its
// properties, and PDF output; as the setup dialog it offers no print options
// (copies, page ranges: their button is hidden) and closes with OK, as it
// prints nothing.
void asSetupDialog(QPrintDialog& dialog)
{
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            switch (buttons->buttonRole(button)) {
            case QDialogButtonBox::AcceptRole: button->setText(QStringLiteral("OK")); break;
            case QDialogButtonBox::RejectRole: button->setText(QStringLiteral("Cancel")); break;
            default: button->hide(); break;
            }
        }
    }
}

} // namespace

ChosenPrinter::ChosenPrinter() : QPrinter(QPrinter::HighResolution)
{
}

QString ChosenPrinter::lastName() const
{
    return m_lastName.isEmpty() ? outputFileName() : m_lastName;
}

void ChosenPrinter::prepare()
{
    if (outputFormat() != QPrinter::PdfFormat || printerState() == QPrinter::Active)
        return;
    // The printer check and the printout itself both come here: one question.
    if (m_answered && !m_begun)
        return;
    const QFileInfo last(lastName());
    CommonDialogs::FileRequest request;
    request.kind = CommonDialogs::Kind::Save; // the save dialog asks before replacing a file
    request.title = QStringLiteral("Save Printout As");
    request.directory = lastName().isEmpty() ? QDir::homePath() : last.absolutePath();
    request.filter = QStringLiteral("PDF Files (*.pdf)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.defaultName = last.fileName();
    m_target = CommonDialogs::getFileName(request);
    m_answered = true;
    m_begun = false;
    if (m_target.isEmpty()) {
        setOutputFileName(kNowhere);
        return;
    }
    m_lastName = m_target;
    setOutputFileName(m_target);
}

QPaintEngine* ChosenPrinter::paintEngine() const
{
    // A painter begins on the printer: the answer belongs to this printout,
    // and the next one asks again.
    if (m_answered && !m_begun) {
        m_begun = true;
        if (!m_target.isEmpty())
            reportWhenWritten(this, m_target, QDateTime::currentDateTime());
    }
    return QPrinter::paintEngine();
}

QPrinter* printer()
{
    QPrinter* p = current();
    if (auto* pdf = dynamic_cast<ChosenPrinter*>(p))
        pdf->prepare();
    return p;
}

void setPrinter(QPrinter* p)
{
    chosen().reset(p);
}

void reset()
{
    chosen().reset();
    systemDefault().reset();
}

void printSetup()
{
    auto candidate = std::make_unique<ChosenPrinter>();
    if (QPrinter* now = current()) {
        if (now->outputFormat() == QPrinter::PdfFormat) {
            candidate->setOutputFormat(QPrinter::PdfFormat);
            auto* pdf = dynamic_cast<ChosenPrinter*>(now);
            candidate->setOutputFileName(pdf ? pdf->lastName() : now->outputFileName());
        } else {
            candidate->setPrinterName(now->printerName());
        }
        candidate->setPageLayout(now->pageLayout());
    }
    QPrintDialog dialog(candidate.get(), Windows::dialogParent());
    asSetupDialog(dialog);
    DialogButtons::wordsOnly(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        chosen() = std::move(candidate);
}

QString pdfAdvice()
{
    return QStringLiteral("To print to a PDF file instead, choose Print Setup on the File menu and select "
                          "\"Print to File (PDF)\".");
}

void balanceMargins(QPrinter* printer)
{
    if (!printer)
        return;
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF now = layout.margins();
    const QMarginsF least = layout.minimumMargins();
    const double side = std::max({now.left(), now.right(), least.left(), least.right(), kLeastMarginPoints});
    const double end = std::max({now.top(), now.bottom(), least.top(), least.bottom(), kLeastMarginPoints});
    printer->setPageMargins(QMarginsF(side, end, side, end), QPageLayout::Point);
}

} // namespace Printing
