#pragma once

#include "ui/Printing.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace PrintTestSupport {

// Makes the program print into a PDF file in a temporary folder.
inline QString printToPdf(const QTemporaryDir& dir, const QString& name)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    const QString path = QDir(dir.path()).filePath(name);
    printer->setOutputFileName(path);
    Printing::setPrinter(printer);
    return path;
}

// The text of a PDF file as pdftotext lays it out; pages are separated by form feeds.
inline QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of pdftotext's output (without the empty piece after the last form feed).
inline QStringList pdfPages(const QString& text)
{
    QStringList pages = text.split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace PrintTestSupport
