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

// A word of a PDF page and where it stands, in points from the paper's top left corner.
struct Word {
    QString text;
    QRectF box;
};
struct Page {
    QSizeF paper;
    QList<Word> words; // in pdftotext's reading order
};
inline QList<Page> pdfWords(const QString& path)
{
    QList<Page> pages;
    const QString html = pdftotext(QStringLiteral("-bbox"), path);
    static const QRegularExpression element(QStringLiteral(
        R"re(<page width="([\d.]+)" height="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = element.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages << Page{QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}};
        } else if (!pages.isEmpty()) {
            const QRectF box(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                             QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()));
            QString text = m.captured(7);
            text.replace(QLatin1String("&amp;"), QLatin1String("&"));
            pages.last().words << Word{text, box};
        }
    }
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
    for (const Page& page : pdfWords(path)) {
        QRectF ink;
        for (const Word& w : page.words)
            ink = ink.isNull() ? w.box : ink.united(w.box);
        pages << InkBox{page.paper, ink};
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
