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
#include <QPainter>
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

// The toolkit's print dialog as the setup dialog: it chooses the printer, its
// paper and its properties, and PDF output; it offers no print options
// (copies, page ranges: their button is hidden) and closes with OK, as it
// prints nothing. Nor does it ask anything about a file: each printout to a
// PDF file asks for its own when it prints. So its file line is not shown,
// and OK takes the choice without the file check the toolkit makes, which
// would ask about replacing whatever file the line held (the last printout's)
// or refuse a folder.
class SetupDialog : public QPrintDialog {
public:
    SetupDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
    {
        setWindowTitle(QStringLiteral("Print Setup"));
        setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        for (auto* buttons : findChildren<QDialogButtonBox*>()) {
            disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
            connect(buttons, &QDialogButtonBox::accepted, this, &QPrintDialog::accept);
            for (QAbstractButton* button : buttons->buttons()) {
                switch (buttons->buttonRole(button)) {
                case QDialogButtonBox::AcceptRole: button->setText(QStringLiteral("OK")); break;
                case QDialogButtonBox::RejectRole: button->setText(QStringLiteral("Cancel")); break;
                default: button->hide(); break;
                }
            }
        }
    }

    void setVisible(bool visible) override
    {
        // The dialog shows its file line each time it is shown.
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char* name : {"lOutput", "filename", "fileBrowser"}) {
            if (auto* w = findChild<QWidget*>(QLatin1String(name)))
                w->hide();
        }
    }
};

// Sets the printer's margins as every printout keeps them (Job::begin).
void balanceMargins(QPrinter* printer)
{
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF now = layout.margins();
    const QMarginsF least = layout.minimumMargins();
    const double side = std::max({now.left(), now.right(), least.left(), least.right(), kLeastMarginPoints});
    const double end = std::max({now.top(), now.bottom(), least.top(), least.bottom(), kLeastMarginPoints});
    printer->setPageMargins(QMarginsF(side, end, side, end), QPageLayout::Point);
}

} // namespace

ChosenPrinter::ChosenPrinter() : QPrinter(QPrinter::HighResolution)
{
}

QString ChosenPrinter::lastName() const
{
    return m_lastName.isEmpty() ? outputFileName() : m_lastName;
}

void ChosenPrinter::offer(const QString& name)
{
    m_lastName = name;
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
            // The last printout's file is offered to the next printout, not
            // handed to the dialog as a file to write.
            auto* pdf = dynamic_cast<ChosenPrinter*>(now);
            candidate->offer(pdf ? pdf->lastName() : now->outputFileName());
        } else {
            candidate->setPrinterName(now->printerName());
        }
        candidate->setPageLayout(now->pageLayout());
    }
    SetupDialog dialog(candidate.get(), Windows::dialogParent());
    DialogButtons::wordsOnly(&dialog);
    if (dialog.exec() == QDialog::Accepted)
        chosen() = std::move(candidate);
}

QString pdfAdvice()
{
    return QStringLiteral("To print to a PDF file instead, choose Print Setup on the File menu and select "
                          "\"Print to File (PDF)\".");
}

Job::Job(QPrinter* printer) : m_printer(printer)
{
    if (m_printer)
        m_settings = m_printer->pageLayout();
}

Job::~Job()
{
    if (m_painter.isActive())
        m_painter.end();
    restoreSettings();
}

bool Job::begin()
{
    if (!m_printer)
        return false;
    balanceMargins(m_printer);
    if (!m_painter.begin(m_printer)) {
        restoreSettings();
        return false;
    }
    // The printer's paint engine outlives each printout and keeps the last
    // transformation it was given; a new painter hands it its own only once
    // the transformation changes. A printout that draws untransformed (the
    // text printouts) would otherwise be drawn at the scale of the one before
    // it, such as a scorecard shrunk to fit the page.
    m_painter.resetTransform();
    return true;
}

bool Job::end()
{
    const bool ended = m_painter.end();
    restoreSettings();
    return ended;
}

void Job::restoreSettings()
{
    // The margins balanced for the printout are written in points, which the
    // page settings would keep (rounded) for every printout after it and show
    // in Print Setup: the golfer's own settings come back whole.
    if (m_printer && m_printer->printerState() != QPrinter::Active)
        m_printer->setPageLayout(m_settings);
}

} // namespace Printing
