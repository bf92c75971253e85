/*
 * Checks the help system against the real help pages in the source tree. Each topic number opens
 * its page in one shared browser window, and F1 finds the topic set on the focused widget or its
 * nearest ancestor. The help window must also place itself inside the available screen area. The
 * fixture points the program's help file at the sources' index.html and installs the F1 handler
 * after the main-window fixture is set up. TearDown deletes the help window, after which
 * Help::browser() returns null again, and shownPage gives the open page's file name, or empty when
 * no help window is visible.
 */
#include "ui/Help.h"
#include "data/basLogGlobals.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"
#include "ui/HelpWindow.h"
#include "ui/Windows.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

using MsgBox::Answer;
using TestSupport::Boxes;

namespace {

QString sourceHelp()
{
    // QV_SOURCE_DIR is joined to the literal by the preprocessor, so the pages read are the ones
    // in the source tree.
    return QStringLiteral(QV_SOURCE_DIR "/help");
}

// The help of the sources, and the main window (not shown) as the program runs.
class HelpTest : public TestSupport::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Set before any topic is shown: the topic pages are looked up beside this file, as
        // MissingHelpPagesAreReported shows by pointing it into an empty directory.
        basLogGlobals::gstrHelpFile = QDir(sourceHelp()).filePath(QStringLiteral("index.html"));
        Help::installF1();
    }
    void TearDown() override
    {
        if (QTextBrowser* b = Help::browser())
            delete b->window();
        MainWindowFixture::TearDown();
    }

    static QString shownPage()
    {
        QTextBrowser* b = Help::browser();
        return b && b->window()->isVisible() ? QFileInfo(b->source().toLocalFile()).fileName() : QString();
    }
};

TEST_F(HelpTest, EveryTopicHasItsOwnPage)
{
    struct Case {
        int topic;
        const char* page;
        const char* title;
    };
    // Topics 0 and 901 have no page of their own and fall back to the contents.
    const Case cases[] = {
        {Help::NewCourse, "new-course.html", "Entering a new course"},
        {Help::NewScore, "new-score.html", "Recording a new score"},
        {Help::EditCourse, "edit-course.html", "Changing a course"},
        {Help::EditScore, "edit-score.html", "Changing a recorded score"},
        {Help::DeleteCourse, "delete-course.html", "Deleting course data"},
        {Help::DeleteGolfer, "delete-golfer.html", "Deleting golfers"},
        {Help::GolferDialog, "golfer-dialog.html", "Choosing or adding a golfer"},
        {0, "index.html", "Contents"},
        {901, "index.html", "Contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        Help::showTopic(c.topic);
        EXPECT_EQ(shownPage(), QString::fromLatin1(c.page));
        ASSERT_NE(Help::browser(), nullptr);
        EXPECT_EQ(Help::browser()->documentTitle(), QString::fromLatin1(c.title));
        EXPECT_GT(Help::browser()->toPlainText().size(), 600) << "a page of real help";
        EXPECT_TRUE(Help::browser()->window()->windowTitle().contains(QString::fromLatin1(c.title)));
    }
    // No message box may appear for any of these topics.
    EXPECT_TRUE(Boxes::shown().isEmpty());
}

TEST_F(HelpTest, EveryLinkLeadsToAPageThatExists)
{
    const QDir dir(sourceHelp());
    const QStringList pages = dir.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_GE(pages.size(), 8);
    // Captures each href up to a "#" or the closing quote, so anchors are dropped and only the
    // file part is checked against the directory.
    const QRegularExpression href(QStringLiteral("href=\"([^\"#]+)"));
    for (const QString& page : pages) {
        QFile f(dir.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        int links = 0;
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(dir.exists(target)) << page.toStdString() << " -> " << target.toStdString();
            ++links;
        }
        // Every page needs more than one link, and each page except the contents must link back to
        // index.html.
        EXPECT_GT(links, 1) << page.toStdString();
        if (page != QLatin1String("index.html")) {
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"index.html\""))) << page.toStdString() << " leads back";
        }
    }
}

TEST_F(HelpTest, F1OpensTheTopicOfTheWindowInFront)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* inner = new QWidget(&window);
    auto* innerBox = new QLineEdit(inner);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(inner);
    window.show();

    QTest::keyClick(box, Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("index.html")) << "no topic: the contents";

    Help::setTopic(&window, Help::EditScore);
    // topicFor walks up from the widget: neither innerBox nor inner has a topic, so the window's
    // topic is found.
    EXPECT_EQ(Help::topicFor(innerBox), Help::EditScore);
    QTest::keyClick(innerBox, Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("edit-score.html"));

    // A topic nearer the focus wins; 0 removes it again.
    Help::setTopic(inner, Help::NewScore);
    QTest::keyClick(innerBox, Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("new-score.html"));
    Help::setTopic(inner, 0);
    EXPECT_EQ(Help::topicFor(innerBox), Help::EditScore);

    // Shift+F1 is not help.
    delete Help::browser()->window();
    // With the help window deleted first, any help that Shift+F1 opened would make browser()
    // non-null again.
    QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(Help::browser(), nullptr);
}

TEST_F(HelpTest, HelpFromAModalDialogStaysUsable)
{
    QDialog dialog;
    Help::setTopic(&dialog, Help::GolferDialog);
    auto* box = new QLineEdit(&dialog);
    bool ownedByDialog = false;
    QString page;
    // The key is sent from a zero timer so that it runs inside the dialog's exec loop while the
    // dialog is modal; reject then ends exec.
    QTimer::singleShot(0, [&] {
        QTest::keyClick(box, Qt::Key_F1);
        page = shownPage();
        // A modal dialog blocks every window but its own.
        ownedByDialog = Help::browser() && Help::browser()->window()->parentWidget() == &dialog;
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(page, QStringLiteral("golfer-dialog.html"));
    EXPECT_TRUE(ownedByDialog);
}

TEST_F(HelpTest, ContentsFromTheMenuAndTheToolbar)
{
    m_main->Toolbar1_ButtonClick(QStringLiteral("Help"));
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));
    Help::browser()->setSource(QUrl::fromLocalFile(QDir(sourceHelp()).filePath(QStringLiteral("new-score.html"))));
    menuItem(QStringLiteral("mnuHelpContents"))->trigger();
    EXPECT_EQ(shownPage(), QStringLiteral("index.html"));
    // Help opened from the main window is owned by the main window.
    EXPECT_EQ(Help::browser()->window()->parentWidget(), m_main.get());
}

TEST_F(HelpTest, F1OnTheMainWindowUsesTheChildWindowInFront)
{
    m_main->show();
    QWidget* entry = TestSupport::addWindow(QStringLiteral("frmNewCourse"));
    Help::setTopic(entry, Help::NewCourse);
    Windows::showChild(entry, false);
    ASSERT_EQ(Windows::activeChild(), entry);

    // F1 on the main window's toolbar uses the topic of the active child window.
    QTest::keyClick(m_main->toolbar(), Qt::Key_F1);
    EXPECT_EQ(shownPage(), QStringLiteral("new-course.html"));
    Windows::close(entry);
}

TEST_F(HelpTest, TheHelpWindowFitsTheScreenItOpensOn)
{
    m_main->show();
    QScreen* screen = m_main->screen();
    ASSERT_NE(screen, nullptr);
    Help::showContents();
    auto* help = qobject_cast<HelpWindow*>(Help::browser()->window());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(screen->availableGeometry().contains(help->frameGeometry()));

    // A netbook's screen is 600 pixels high (less the desktop's panel): the
    // window, title bar and frame included, stays on it, as tall as it allows,
    // and keeps its usual width; on a large screen it keeps its usual size.
    struct Case {
        QRect room;
        QRect over;
    };
    // On the 1024 by 600 rows the height must be at least 520 (600 less 80). On the 573-high row
    // it must be at least 493. The row over 600,400 would push a 760-wide window past the right
    // edge unless placeWithin keeps it inside.
    const Case cases[] = {
        {QRect(0, 0, 1024, 600), QRect(41, 24, 942, 552)},
        {QRect(0, 27, 1024, 573), QRect(0, 27, 1024, 573)},
        {QRect(0, 0, 1024, 600), QRect(600, 400, 400, 200)}, // over a window near a corner
        {QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)},
    };
    for (const Case& c : cases) {
        help->placeWithin(c.room, c.over);
        const QRect at = help->frameGeometry();
        EXPECT_TRUE(c.room.contains(at)) << c.room.height() << ": " << at.top() << "-" << at.bottom();
        EXPECT_GE(help->height(), std::min(620, c.room.height() - 80));
        EXPECT_EQ(help->width(), 760);
        if (c.room.height() >= 700) {
            EXPECT_EQ(help->size(), QSize(760, 620));
        }
    }
}

TEST_F(HelpTest, MissingHelpPagesAreReported)
{
    QTemporaryDir dir;
    // An empty temporary directory, so no help page exists there.
    basLogGlobals::gstrHelpFile = dir.filePath(QStringLiteral("help/index.html"));
    Boxes::answer(Answer::OK);
    Help::showTopic(Help::NewScore);
    // The message begins with the fixed words and names the missing page, and no help window is
    // left behind.
    ASSERT_TRUE(TestSupport::ShowedOneBox({.text = QStringLiteral("Unable to open the help page"), .prefix = true}));
    EXPECT_TRUE(Boxes::shown().first().text.contains(QStringLiteral("new-score.html")));
    EXPECT_EQ(Help::browser(), nullptr);
}

} // namespace
