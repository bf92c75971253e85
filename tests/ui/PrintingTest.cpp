#include "ui/Printing.h"
#include "scores/PrintTestSupport.h"
#include "support/TestSupport.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

using TestSupport::FileDialogs;

// A PDF file chosen as the printer in Print Setup, in a main window of its own.
class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Windows::setMainWindow(&m_main, nullptr);
        auto* printer = new Printing::ChosenPrinter;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path(QStringLiteral("Setup.pdf")));
        Printing::setPrinter(printer);
    }
    void TearDown() override
    {
        Printing::reset();
        Windows::setMainWindow(nullptr, nullptr);
    }

    QString path(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // A printout as the program makes one: the printer check, then the drawing.
    void print(const QString& text)
    {
        ASSERT_NE(Printing::printer(), nullptr);
        QPainter painter;
        ASSERT_TRUE(painter.begin(Printing::printer()));
        painter.drawText(QPointF(100, 100), text);
        ASSERT_TRUE(painter.end());
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    QMainWindow m_main;
};

TEST_F(PrintingTest, EachPrintoutToAPdfFileAsksWhereToSaveIt)
{
    FileDialogs::answer(path(QStringLiteral("Log.pdf")));
    print(QStringLiteral("Score Log"));
    EXPECT_EQ(m_main.statusBar()->currentMessage(),
              QStringLiteral("Printout saved to %1").arg(path(QStringLiteral("Log.pdf"))));
    FileDialogs::answer(path(QStringLiteral("Record.pdf")));
    print(QStringLiteral("Scoring Record"));

    ASSERT_EQ(FileDialogs::shown().size(), 2) << "one question for each printout";
    for (const CommonDialogs::FileRequest& r : FileDialogs::shown()) {
        EXPECT_EQ(r.kind, CommonDialogs::Kind::Save) << "the save dialog asks before replacing a file";
        EXPECT_EQ(r.filter, QStringLiteral("PDF Files (*.pdf)"));
        EXPECT_EQ(r.defaultSuffix, QStringLiteral("pdf"));
        EXPECT_EQ(QDir(r.directory), QDir(m_dir.path()));
    }
    EXPECT_EQ(FileDialogs::shown()[0].defaultName, QStringLiteral("Setup.pdf"));
    EXPECT_EQ(FileDialogs::shown()[1].defaultName, QStringLiteral("Log.pdf")) << "the last name is offered";
    EXPECT_TRUE(PrintTestSupport::pdfText(path(QStringLiteral("Log.pdf"))).contains(QStringLiteral("Score Log")));
    EXPECT_TRUE(
        PrintTestSupport::pdfText(path(QStringLiteral("Record.pdf"))).contains(QStringLiteral("Scoring Record")));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Setup.pdf"))));
    EXPECT_EQ(m_main.statusBar()->currentMessage(),
              QStringLiteral("Printout saved to %1").arg(path(QStringLiteral("Record.pdf"))));
}

TEST_F(PrintingTest, ACancelledSaveWritesNoFileAndTheNextPrintoutAsksAgain)
{
    FileDialogs::answer(QString());
    print(QStringLiteral("Score Log"));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_TRUE(m_main.statusBar()->currentMessage().isEmpty());

    FileDialogs::answer(path(QStringLiteral("Log.pdf")));
    print(QStringLiteral("Score Log"));
    EXPECT_EQ(FileDialogs::shown().size(), 2);
    EXPECT_TRUE(PrintTestSupport::pdfText(path(QStringLiteral("Log.pdf"))).contains(QStringLiteral("Score Log")));
}

// Print Setup after a printout to a file chooses the printer and the paper and
// asks nothing about a file: no file to name, no question when OK closes it
// (the last printout's file exists). The PDF choice stays, and the next
// printout asks for its own file, offering the last one's name.
TEST_F(PrintingTest, PrintSetupAfterAPrintoutAsksNothingAboutAFile)
{
    FileDialogs::answer(path(QStringLiteral("Log.pdf")));
    print(QStringLiteral("Score Log"));
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Log.pdf"))));

    QStringList asked;
    QStringList fileBoxes;
    bool closedByOk = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        for (auto* box : dialog->findChildren<QLineEdit*>()) {
            if (box->isVisibleTo(dialog))
                fileBoxes << box->text();
        }
        // A question that OK raises is read and answered with its default (No).
        QTimer::singleShot(0, [&] {
            if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked << question->text();
                question->defaultButton()->click();
            }
        });
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (buttons && buttons->button(QDialogButtonBox::Ok))
            buttons->button(QDialogButtonBox::Ok)->click();
        closedByOk = !dialog->isVisible();
        if (!closedByOk)
            dialog->reject();
    });
    Printing::printSetup();
    QApplication::processEvents();
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(fileBoxes.isEmpty()) << fileBoxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(closedByOk);

    FileDialogs::answer(path(QStringLiteral("Record.pdf")));
    print(QStringLiteral("Scoring Record"));
    ASSERT_EQ(FileDialogs::shown().size(), 2);
    EXPECT_EQ(FileDialogs::shown()[1].defaultName, QStringLiteral("Log.pdf"));
    EXPECT_TRUE(
        PrintTestSupport::pdfText(path(QStringLiteral("Record.pdf"))).contains(QStringLiteral("Scoring Record")));
    EXPECT_TRUE(PrintTestSupport::pdfText(path(QStringLiteral("Log.pdf"))).contains(QStringLiteral("Score Log")));
}

// A printer given by code (a test's PDF file) prints where it was told, without asking.
TEST_F(PrintingTest, APrinterSetByCodeAsksNothing)
{
    const QString file = PrintTestSupport::printToPdf(m_dir, QStringLiteral("Fixed.pdf"));
    print(QStringLiteral("Score Log"));
    EXPECT_TRUE(FileDialogs::shown().isEmpty());
    EXPECT_TRUE(PrintTestSupport::pdfText(file).contains(QStringLiteral("Score Log")));
}

} // namespace
