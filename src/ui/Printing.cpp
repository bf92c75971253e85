#include "ui/Printing.h"

#include "ui/Windows.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
} // namespace

QPrinter* printer()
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
    auto candidate = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinter* current = printer()) {
        if (current->outputFormat() == QPrinter::PdfFormat) {
            candidate->setOutputFormat(QPrinter::PdfFormat);
            candidate->setOutputFileName(current->outputFileName());
        } else {
            candidate->setPrinterName(current->printerName());
        }
        candidate->setPageLayout(current->pageLayout());
    }
    QPrintDialog dialog(candidate.get(), Windows::dialogParent());
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() == QDialog::Accepted)
        chosen() = std::move(candidate);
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
