/*
 * Tests the About box that appears over the fixture's main window: its texts, icon and buttons,
 * that Return, Enter and Escape close it, that it is centred on and owned by the main window, and
 * that the Help menu command shows it modally. The System Info button is tested by pointing PATH
 * at a temporary folder, so which program starts, or whether the unavailable message appears,
 * depends only on the files the test writes there. Message boxes are recorded through the test
 * support's Boxes rather than shown on screen.
 */
#include "app/frmAbout.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using MsgBox::Answer;
using TestSupport::Boxes;

namespace {

// PATH set to one folder for the length of a test.
class PathGuard {
public:
    // Keeps the old PATH so that the destructor can restore it, even when an assertion ends the
    // test early.
    explicit PathGuard(const QString& path) : m_old(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~PathGuard() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

// Writes content to path and makes it readable, writable and executable by the owner only, so a
// PATH lookup can find and start it. ASSERT_TRUE here returns only from this helper, so the
// calling test keeps running after a failed open.
void writeProgram(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Finds a descendant by object name and gives null when none matches, recording no failure itself.
template <class T>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The box as the program shows it: over the main window.
class frmAboutTest : public TestSupport::MainWindowFixture {};

TEST_F(frmAboutTest, TextsVersionAndButtons)
{
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quorvale for Golf"));
    EXPECT_EQ(child<QLabel>(&about, "lblTitle")->text(), QStringLiteral("Quorvale for Golf \u2122"));
    EXPECT_EQ(child<QLabel>(&about, "lblVersion")->text(), QStringLiteral("Version 5.0.0"));
    EXPECT_EQ(child<QLabel>(&about, "lblDisclaimer")->text(),
              QStringLiteral("The service marks, Course Rating and Slope Rating are owned by the USGA.  The preceding "
                             "service marks from the Handicap System are reprinted with the permission of the United "
                             "States Golf Association."));
    const QString notice = child<QLabel>(&about, "lblCopyright")->text();
    EXPECT_EQ(notice.count(QLatin1Char('\n')), 1) << "a two-line notice";
    EXPECT_TRUE(notice.contains(QStringLiteral("Orvantis")));
    ASSERT_NE(child<QLabel>(&about, "picIcon"), nullptr);
    // The icon label must hold a loaded pixmap, not merely exist.
    EXPECT_FALSE(child<QLabel>(&about, "picIcon")->pixmap().isNull());
    ASSERT_NE(child<QWidget>(&about, "Line1"), nullptr);
    EXPECT_EQ(child<QPushButton>(&about, "cmdOK")->text(), QStringLiteral("&OK"));
    // As the default button, cmdOK is the one that Return and Enter press in the dialog.
    EXPECT_TRUE(child<QPushButton>(&about, "cmdOK")->isDefault());
    EXPECT_EQ(child<QPushButton>(&about, "cmdSysInfo")->text(), QStringLiteral("&System Info..."));
}

TEST_F(frmAboutTest, EnterAndEscBothCloseTheBox)
{
    // Each key gets its own freshly built and shown box, so a box closed by one key cannot hide a
    // failure of the next.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        frmAbout about;
        about.show();
        // Waiting until the window is exposed makes the key reach a window that is actually on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST_F(frmAboutTest, CentredOnTheMainWindow)
{
    // A fixed geometry away from the screen origin means a box left at a default position would
    // fail the centring check.
    m_main->setGeometry(100, 80, 900, 700);
    m_main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_main.get()));
    frmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QPoint offset = about.frameGeometry().center() - m_main->frameGeometry().center();
    // Allows at most two pixels of offset, counting x and y together.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
    EXPECT_EQ(about.parentWidget(), m_main.get()) << "the box belongs to the main window";
}

TEST_F(frmAboutTest, HelpAboutShowsTheBoxModallyAndClosesItAfterwards)
{
    QString shown;
    bool modal = false;
    // Commands::run returns only after the modal box closes, so the check runs from a zero-delay
    // timer that fires inside the box's own event loop; it records the box's name and modality and
    // then presses Escape to end that loop.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        shown = w->objectName();
        modal = w->isModal();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuHelpAbout")));
    EXPECT_EQ(shown, QStringLiteral("frmAbout"));
    EXPECT_TRUE(modal);
    // After run returns, the window registry no longer lists the box, so closing it also removed
    // it from the registry.
    EXPECT_FALSE(Windows::isOpen(QStringLiteral("frmAbout")));
}

TEST_F(frmAboutTest, SystemInfoStartsAProgramFoundOnThePath)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // The script writes its own $0 into this file, and the file's existence is the only sign that
    // the program ran.
    const QString marker = bin.filePath(QStringLiteral("started"));
    // The second known name, to show that the list is searched in order.
    writeProgram(bin.filePath(frmAbout::sysInfoPrograms().at(1)),
                 "#!/bin/sh\necho \"$0\" > '" + QFile::encodeName(marker) + "'\n");
    // PATH now holds only the temporary folder, so only the program written there can be found.
    PathGuard path(bin.path());

    frmAbout about;
    QTest::mouseClick(child<QPushButton>(&about, "cmdSysInfo"), Qt::LeftButton);

    QElapsedTimer waited;
    waited.start();
    // The program runs in its own process, so the test polls for the marker every 20 ms for up to
    // ten seconds instead of checking once.
    while (!QFile::exists(marker) && waited.elapsed() < 10000)
        QTest::qWait(20);
    ASSERT_TRUE(QFile::exists(marker));
    // A successful start shows no message box.
    EXPECT_TRUE(Boxes::shown().isEmpty());
}

TEST_F(frmAboutTest, SystemInfoUnavailable)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // No program at all, and a program that cannot be started.
    for (const bool broken : {false, true}) {
        SCOPED_TRACE(broken ? "broken program" : "no program");
        // In the second pass the first listed name exists but holds content that cannot be
        // started, and no other listed name is present in the folder.
        if (broken)
            writeProgram(bin.filePath(frmAbout::sysInfoPrograms().first()), QByteArray(64, '\x7f'));
        // The guard lives inside the loop, so PATH is set at the start of each pass and restored
        // at its end.
        PathGuard path(bin.path());
        Boxes::reset();
        // The box queue is emptied and an OK answer is given before StartSysInfo, so each pass
        // checks only its own single box.
        Boxes::answer(Answer::OK);
        frmAbout about;
        about.StartSysInfo();
        ASSERT_TRUE(
            TestSupport::ShowedOneBox({.text = QStringLiteral("System information is unavailable at this time."),
                                       .icon = MsgBox::Icon::None,
                                       .title = QStringLiteral("Quorvale for Golf")}));
    }
}

} // namespace
