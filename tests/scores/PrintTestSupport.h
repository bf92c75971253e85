#pragma once

#include "support/ShownBox.h"
#include "ui/Printing.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

namespace PrintTestSupport {

// The box a print command shows when the machine has no default printer.
inline const TestSupport::ExpectedBox kNoPrinterBox{
    .text = QStringLiteral("Unable to print.  You must configure your system with a default printer.  To print to a "
                           "PDF file instead, choose Print Setup on the File menu and select \"Print to File (PDF)\"."),
    .icon = MsgBox::Icon::Critical,
    .title = QStringLiteral("Quorvale for Golf")};

// Makes the program print into a PDF file in a temporary folder.
inline QString printToPdf(const QTemporaryDir& dir, const QString& name,
                          QPageSize::PageSizeId paper = QPageSize::Letter)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(paper));
    const QString path = QDir(dir.path()).filePath(name);
    printer->setOutputFileName(path);
    Printing::setPrinter(printer);
    return path;
}

// What pdftotext writes for a PDF file in the form given ("-layout", "-bbox");
// empty when it fails.
inline QString pdftotext(const QString& form, const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {form, path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF file as pdftotext lays it out; pages are separated by form feeds.
inline QString pdfText(const QString& path)
{
    return pdftotext(QStringLiteral("-layout"), path);
}

// The pages of pdftotext's output (without the empty piece after the last form feed).
inline QStringList pdfPages(const QString& text)
{
    QStringList pages = text.split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Where the ink lies on each page of a PDF file, in points from the paper's
// top left corner, and the paper's size.
struct InkBox {
    QSizeF paper;
    QRectF ink;
};
inline QList<InkBox> inkBoxes(const QString& path)
{
    QList<InkBox> pages;
    const QString html = pdftotext(QStringLiteral("-bbox"), path);
    static const QRegularExpression element(QStringLiteral(
        R"re(<(page|word) (?:width="([\d.]+)" height="([\d.]+)"|xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)"))re"));
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == QLatin1String("page")) {
            pages << InkBox{QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()), QRectF()};
        } else if (!pages.isEmpty()) {
            const QRectF word(QPointF(m.captured(4).toDouble(), m.captured(5).toDouble()),
                              QPointF(m.captured(6).toDouble(), m.captured(7).toDouble()));
            pages.last().ink = pages.last().ink.isNull() ? word : pages.last().ink.united(word);
        }
    }
    return pages;
}

// Every page and every word of a PDF file with where it stands, one a line,
// as pdftotext -bbox gives them (without the document's own data, such as
// its creation time).
inline QString wordBoxes(const QString& path)
{
    const QString html = pdftotext(QStringLiteral("-bbox"), path);
    const qsizetype body = html.indexOf(QLatin1String("<body>"));
    return body < 0 ? QString() : html.mid(body);
}

} // namespace PrintTestSupport
