/*
 * Tests the main window MDIForm1 that the fixture builds. It checks the names, captions and
 * starting states of the menus, the exclusive view and score-filter groups, the hidden score-log
 * popup, the toolbar buttons and their images, the status bar panels, the passing-message panel,
 * the print setup dialog and the icons of MDI child windows. Dispatch is tested by swapping the
 * commands that Commands holds by menu item name for stubs that record the name into m_ran, then
 * clicking toolbar buttons or triggering items and reading which names ran. describe flattens a
 * menu tree to text lines, so a whole menu can be compared as one list.
 */
#include "app/Refresh.h"
#include "app/Views.h"
#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"
#include "ui/Commands.h"
#include "ui/Printing.h"
#include "ui/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using TestSupport::Boxes;

namespace {

// Adds a way to replace named commands with recorders. The recorders capture this fixture, so they
// are only valid within the test that sets them.
class MainWindowTest : public TestSupport::MainWindowFixture {
protected:
    // Replaces the commands of the given menu items by ones that record their
    // name (the next test's window registers the real commands again).
    void recordCommands(const QStringList& items)
    {
        for (const QString& item : items)
            Commands::set(item, [this, item] { m_ran << item; });
    }

    // The item names whose commands ran, in order. Tests clear it before each check so that
    // earlier runs do not count.
    QStringList m_ran;
};

// One line per item: indent by depth, name, caption and its states.
void describe(const QMenu* menu, int depth, QStringList& out)
{
    // Separators become a lone "-" at the current indent. Every other item becomes name|caption
    // followed by its state flags.
    for (const QAction* a : menu->actions()) {
        // Each level of depth adds two spaces, so a submenu's items sit two spaces deeper than the
        // item that opens them.
        const QString indent(depth * 2, QLatin1Char(' '));
        if (a->isSeparator()) {
            out << indent + QStringLiteral("-");
            continue;
        }
        // The flags are added in a fixed order: disabled, then checked or checkable, then hidden.
        // An enabled plain item has no flags at all.
        QString line = indent + a->objectName() + QLatin1Char('|') + a->text();
        if (!a->isEnabled())
            line += QStringLiteral("|disabled");
        if (a->isCheckable())
            line += a->isChecked() ? QStringLiteral("|checked") : QStringLiteral("|checkable");
        if (!a->isVisible())
            line += QStringLiteral("|hidden");
        out << line;
        // Items that open a submenu are followed at once by their children, one level deeper, so
        // the list reads as the menu tree.
        if (a->menu())
            describe(a->menu(), depth + 1, out);
    }
}

TEST_F(MainWindowTest, MenuBarVocabularyAndInitialStates)
{
    const QStringList expected{
        "mnuFile|&File",
        "  mnuFileNew|&New",
        "    mnuNewCourse|&Course ...",
        "    mnuNewGolfer|&Golfer ...",
        "    mnuNewScore|&Score ...|disabled",
        "  -",
        "  mnuFilePrint|&Print|disabled",
        "    mnuPrintScorecard|&Scorecard ...|disabled",
        "    mnuPrintScoreLog|Score &Log|disabled",
        "    mnuPrintScoreDetails|Score &Details|disabled",
        "    mnuPrintScoringRecord|Scoring &Record|disabled",
        "    mnuPrintStatistics|Sta&tistics|disabled",
        "    mnuPrintGraph|&Graph|disabled",
        "    mnuPrintUltimateScorecard|&Ultimate Scorecard|disabled",
        "  mnuFilePrintSetup|Print &Setup ...",
        "  -",
        "  mnuCourseExit|E&xit",
        "mnuEdit|&Edit",
        "  mnuEditCourse|&Course ...|disabled",
        "  mnuEditScore|&Score ...|disabled",
        "mnuView|&View",
        "  mnuViewScoreLog|&Score Log|checked",
        "  mnuViewScoringRecord|Scoring &Record|checkable",
        "  mnuViewGolferStatistics|Statis&tics|disabled|checkable",
        "  mnuViewGraphs|&Graphs|disabled|checkable",
        "  mnuViewUltimateScorecard|&Ultimate Scorecard|disabled|checkable",
        "  mnuViewCourseInfo|&Course Information|disabled|checkable",
        "  -",
        "  mnuViewAll|View &All Scores|disabled|checked",
        "  mnuViewUsed|Vie&w Used Scores|disabled|checkable",
        "  mnuViewCurrent|View Current &Year Scores|disabled|checkable",
        "mnuTools|&Tools",
        "  mnuToolsCourseHdcpCalculator|&Course Handicap Calculator",
        "  mnuToolsRSCalculator|&Rating/Slope Calculator",
        "  mnuToolsDatabase|D&atabase",
        "    mnuDatabaseBackup|&Backup",
        "    mnuDatabaseRestore|&Restore",
        "  mnuToolsDelete|&Delete",
        "    mnuDeleteCourse|&Course ...|disabled",
        "    mnuDeleteGolfer|&Golfer ...",
        "    mnuDeleteScore|&Score|disabled",
        "mnuHelp|&Help",
        "  mnuHelpContents|&Contents",
        "  -",
        "  mnuHelpAbout|&About",
    };
    QStringList actual;
    // Top-level titles are written without flags, since describe only adds flags for items inside
    // a menu. Their menus start at depth 1.
    for (const QAction* top : m_main->menuBar()->actions()) {
        actual << top->objectName() + QLatin1Char('|') + top->text();
        describe(top->menu(), 1, actual);
    }
    EXPECT_EQ(actual, expected);

    // Items are reached by name, and none has a keyboard shortcut.
    for (const QString& line : expected) {
        // Trimming drops the indent, and the first '|' section is the object name. Separator lines
        // are skipped because they name nothing.
        const QString name = line.trimmed().section(QLatin1Char('|'), 0, 0);
        if (name == QLatin1String("-"))
            continue;
        QAction* a = m_main->menuItem(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        // menuItem must return the very action that a lookup by object name finds. Every item,
        // including submenu titles, must have an empty shortcut.
        EXPECT_EQ(m_main->findChild<QAction*>(name), a) << name.toStdString();
        EXPECT_TRUE(a->shortcut().isEmpty()) << name.toStdString();
    }
}

TEST_F(MainWindowTest, TheViewsAndTheScoreFiltersAreEachAChoiceOfOne)
{
    const QList<QStringList> groups{
        {QStringLiteral("mnuViewScoreLog"), QStringLiteral("mnuViewScoringRecord"),
         QStringLiteral("mnuViewGolferStatistics"), QStringLiteral("mnuViewGraphs"),
         QStringLiteral("mnuViewUltimateScorecard"), QStringLiteral("mnuViewCourseInfo")},
        {QStringLiteral("mnuViewAll"), QStringLiteral("mnuViewUsed"), QStringLiteral("mnuViewCurrent")}};
    QList<QActionGroup*> seen;
    // seen makes sure the views and the filters are two separate groups. The size check makes sure
    // no other action shares a group.
    for (const QStringList& group : groups) {
        QActionGroup* choice = m_main->menuItem(group.first())->actionGroup();
        ASSERT_NE(choice, nullptr) << group.first().toStdString();
        EXPECT_FALSE(seen.contains(choice));
        seen << choice;
        // An exclusive group is what the menu draws with radio marks.
        EXPECT_EQ(choice->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
        EXPECT_EQ(choice->actions().size(), group.size());
        for (const QString& name : group)
            EXPECT_EQ(m_main->menuItem(name)->actionGroup(), choice) << name.toStdString();
    }
    // Checking another keeps exactly one checked.
    m_main->menuItem(QStringLiteral("mnuViewUsed"))->setChecked(true);
    EXPECT_FALSE(m_main->menuItem(QStringLiteral("mnuViewAll"))->isChecked());
}

TEST_F(MainWindowTest, ScoreLogPopupIsAHiddenMenuWithoutAccessKeys)
{
    // The popup's title action exists and can be found by name, but it is invisible and is not one
    // of the menu bar's entries.
    QAction* top = m_main->menuItem(QStringLiteral("mnuScoreLog"));
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->isVisible());
    EXPECT_EQ(top->text(), QStringLiteral("Score Log Menu"));
    EXPECT_FALSE(m_main->menuBar()->actions().contains(top));

    QStringList actual;
    // At depth 0 the popup's items carry no indent. None of its captions has a '&' access key, and
    // all of them start enabled.
    describe(m_main->scoreLogMenu(), 0, actual);
    const QStringList expected{
        "mnuSLViewScoreDetails|View Score Details",
        "mnuSLViewScoringRecord|View Scoring Record",
        "mnuSLViewCourseInfo|View Course Information",
        "mnuSLViewUltimateScorecard|View Ultimate Scorecard",
        "-",
        "mnuSLPrintScorecard|Print Scorecard ...",
        "mnuSLPrintScoreLog|Print Score Log",
        "mnuSLPrintScoreDetails|Print Score Details",
        "mnuSLPrintScoringRecord|Print Scoring Record",
        "-",
        "mnuSLDeleteScore|Delete Score",
    };
    EXPECT_EQ(actual, expected);
}

TEST_F(MainWindowTest, ToolbarButtonsSeparatorsImagesAndInitialStates)
{
    QToolBar* bar = m_main->toolbar();
    EXPECT_EQ(bar->objectName(), QStringLiteral("Toolbar1"));
    EXPECT_EQ(bar->iconSize(), QSize(32, 32));
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    QStringList layout;
    // Separators show as "|", so runs of separators between button groups appear as repeated "|"
    // entries.
    for (const QAction* a : bar->actions())
        layout << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(layout.join(QLatin1Char(',')),
              QStringLiteral("New Course,New Golfer,New Score,|,|,|,Edit Course,Edit Score,|,|,|,"
                             "Score Log,Course Info,Statistics,Graphs,|,|,Help"));

    struct Case {
        const char* key;
        const char* image;
        bool enabled;
    };
    // Each button's key is its text, and its object name is "Toolbar1_" plus the image name, which
    // differs from the key for Statistics.
    const Case cases[] = {
        {"New Course", "NewCourse", true},    {"New Golfer", "NewGolfer", true},
        {"New Score", "NewScore", false},     {"Edit Course", "EditCourse", false},
        {"Edit Score", "EditScore", false},   {"Score Log", "ScoreLog", true},
        {"Course Info", "CourseInfo", false}, {"Statistics", "GolferStats", false},
        {"Graphs", "Graphs", false},          {"Help", "Help", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QAction* b = m_main->toolButton(QString::fromLatin1(c.key));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->objectName(), QStringLiteral("Toolbar1_") + QString::fromLatin1(c.image));
        EXPECT_EQ(b->text(), QString::fromLatin1(c.key));
        EXPECT_EQ(b->isEnabled(), c.enabled);
        // Our own picture, drawn at full size.
        ASSERT_FALSE(b->icon().isNull());
        const QImage image = b->icon().pixmap(32, 32).toImage();
        EXPECT_EQ(image.size(), QSize(32, 32));
        // Counts the pixels with any alpha in the 32 by 32 image. More than 150 of the 1024 pixels
        // must be drawn, which rules out an empty or nearly empty picture.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(opaque, 150) << "the image has content";
    }
}

TEST_F(MainWindowTest, StatusBarPanelsAndTheirHelper)
{
    EXPECT_EQ(m_main->statusBar()->objectName(), QStringLiteral("StatusBar1"));
    const QStringList keys{"GolferName", "ScoreDetails", "Handicap"};
    // The starting handicap text has two spaces after the colon, unlike the one space that
    // ShowHandicap writes.
    const QStringList texts{"Golfer:", "Score Details", "Handicap:  (not calculated)"};
    // The window is shown at a fixed size so the panels are laid out. Only then do their x
    // positions show the order they appear in.
    m_main->resize(900, 600);
    m_main->show();
    // Starting at -1 lets the first panel pass even when it sits at x 0. Each later panel must
    // start further right than the one before it.
    int lastX = -1;
    for (int i = 0; i < keys.size(); ++i) {
        QLabel* p = m_main->panel(keys[i]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->objectName(), keys[i]);
        EXPECT_EQ(p->text(), texts[i]);
        EXPECT_EQ(m_main->panelBevel(keys[i]), MDIForm1::PanelBevel::Inset);
        EXPECT_GT(p->x(), lastX) << "panels stand left to right in key order";
        lastX = p->x();
    }

    // setPanel sets the text, the tooltip and the bevel in one call. The raised bevel here is then
    // read back through panelBevel.
    m_main->setPanel(QStringLiteral("ScoreDetails"), QStringLiteral("Score Details"),
                     QStringLiteral("Returns to the Score Details screen"), MDIForm1::PanelBevel::Raised);
    QLabel* details = m_main->panel(QStringLiteral("ScoreDetails"));
    EXPECT_EQ(details->toolTip(), QStringLiteral("Returns to the Score Details screen"));
    EXPECT_EQ(m_main->panelBevel(QStringLiteral("ScoreDetails")), MDIForm1::PanelBevel::Raised);

    // A click on a panel label emits statusPanelClicked once, carrying the panel's key as its only
    // argument.
    QSignalSpy clicked(m_main.get(), &MDIForm1::statusPanelClicked);
    QTest::mouseClick(details, Qt::LeftButton);
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.first().first().toString(), QStringLiteral("ScoreDetails"));

    // clearPanel empties both the text and the tooltip and resets the bevel to None, not to the
    // Inset the panels start with.
    m_main->clearPanel(QStringLiteral("ScoreDetails"));
    EXPECT_TRUE(details->text().isEmpty());
    EXPECT_TRUE(details->toolTip().isEmpty());
    EXPECT_EQ(m_main->panelBevel(QStringLiteral("ScoreDetails")), MDIForm1::PanelBevel::None);
}

TEST_F(MainWindowTest, ToolbarClicksRunTheirMenuCommandsByExactKey)
{
    struct Case {
        const char* key;
        const char* item;
    };
    // Most keys map to a New, Edit or View item. Score Log maps to mnuViewScoreLog and Help maps
    // to mnuHelpContents.
    const Case cases[] = {
        {"New Course", "mnuNewCourse"},       {"New Golfer", "mnuNewGolfer"},
        {"New Score", "mnuNewScore"},         {"Edit Course", "mnuEditCourse"},
        {"Edit Score", "mnuEditScore"},       {"Score Log", "mnuViewScoreLog"},
        {"Course Info", "mnuViewCourseInfo"}, {"Statistics", "mnuViewGolferStatistics"},
        {"Graphs", "mnuViewGraphs"},          {"Help", "mnuHelpContents"},
    };
    QStringList items;
    for (const Case& c : cases)
        items << QString::fromLatin1(c.item);
    recordCommands(items);

    for (const Case& c : cases) {
        m_ran.clear();
        m_main->Toolbar1_ButtonClick(QString::fromLatin1(c.key));
        EXPECT_EQ(m_ran, QStringList{QString::fromLatin1(c.item)}) << c.key;
    }

    m_ran.clear();
    // Matching is exact. A different case, a missing or extra space, an empty key, an image name
    // or a key with no toolbar button all run nothing.
    for (const char* key : {"help", "New course", "NewCourse", " Help", "", "Exit"})
        m_main->Toolbar1_ButtonClick(QString::fromLatin1(key));
    EXPECT_TRUE(m_ran.isEmpty()) << m_ran.join(QLatin1Char(',')).toStdString();

    // A real click on a button goes the same way; a disabled button does nothing.
    m_main->show();
    auto* courseButton = qobject_cast<QToolButton*>(
        m_main->toolbar()->widgetForAction(m_main->toolButton(QStringLiteral("New Course"))));
    auto* scoreButton = qobject_cast<QToolButton*>(
        m_main->toolbar()->widgetForAction(m_main->toolButton(QStringLiteral("Edit Score"))));
    ASSERT_NE(courseButton, nullptr);
    ASSERT_NE(scoreButton, nullptr);
    m_ran.clear();
    // Edit Score starts disabled, so of the two clicks only New Course records a command.
    QTest::mouseClick(courseButton, Qt::LeftButton);
    QTest::mouseClick(scoreButton, Qt::LeftButton);
    EXPECT_EQ(m_ran, QStringList{QStringLiteral("mnuNewCourse")});
}

TEST_F(MainWindowTest, PopupItemsWorkWhileTheirMenuBarTwinIsDisabled)
{
    // The popup item's own command runs, by name, whatever the twin's state.
    recordCommands({QStringLiteral("mnuSLPrintScoreLog"), QStringLiteral("mnuPrintScoreLog")});
    // The menu bar twin starts disabled, so triggering it runs nothing, while the popup's own item
    // still runs its own recorded command.
    QAction* twin = m_main->menuItem(QStringLiteral("mnuPrintScoreLog"));
    ASSERT_FALSE(twin->isEnabled());
    twin->trigger();
    EXPECT_TRUE(m_ran.isEmpty()) << "a disabled menu item does nothing";
    m_main->menuItem(QStringLiteral("mnuSLPrintScoreLog"))->trigger();
    EXPECT_EQ(m_ran, QStringList{QStringLiteral("mnuSLPrintScoreLog")});

    // A popup item with no command of its own runs its twin's operation.
    const QStringList pairs{"mnuSLViewScoringRecord",     "mnuViewScoringRecord",
                            "mnuSLViewCourseInfo",        "mnuViewCourseInfo",
                            "mnuSLViewUltimateScorecard", "mnuViewUltimateScorecard",
                            "mnuSLPrintScorecard",        "mnuPrintScorecard",
                            "mnuSLPrintScoreDetails",     "mnuPrintScoreDetails",
                            "mnuSLPrintScoringRecord",    "mnuPrintScoringRecord",
                            "mnuSLDeleteScore",           "mnuDeleteScore"};
    // The pairs list is flat, with popup item then twin, so the loop steps by two.
    for (int i = 0; i < pairs.size(); i += 2) {
        // Clearing the popup item's command and disabling its twin shows that the popup falls back
        // to the twin's command by name, whatever the twin's state.
        Commands::set(pairs[i], {});
        recordCommands({pairs[i + 1]});
        m_main->menuItem(pairs[i + 1])->setEnabled(false);
        m_ran.clear();
        m_main->menuItem(pairs[i])->trigger();
        EXPECT_EQ(m_ran, QStringList{pairs[i + 1]}) << pairs[i].toStdString();
        EXPECT_TRUE(m_main->menuItem(pairs[i])->isEnabled());
    }
}

// A passing message (where a printout went) shows in a panel of its own,
// beside the golfer and the handicap, which stay in view whole; a long path
// gives way in its middle, and the panel goes when the message ends.
TEST_F(MainWindowTest, APassingMessageShowsBesideThePanels)
{
    // The golfer's name is long so the golfer panel needs real width. The message is a long path
    // so it has to be shortened to fit beside the other panels.
    m_main->resize(1024, 600);
    m_main->show();
    m_main->setPanelText(QStringLiteral("GolferName"), QStringLiteral("Golfer: Bartholomew Featherstonehaugh"));
    m_main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap: 24.7"));
    const QString message = QStringLiteral("Printout saved to /home/someone/Documents/Golf/Printouts/2024/"
                                           "A folder with a long name/Another one/Score Log of the season.pdf");
    // The message is shown with a 15-second timeout, and processEvents lets the status bar lay out
    // the new panel before it is measured.
    m_main->statusBar()->showMessage(message, 15000);
    QApplication::processEvents();

    auto* panel = m_main->statusBar()->findChild<QLabel*>(QStringLiteral("Message"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The tooltip keeps the whole message. The label keeps its start and its file name, and the
    // text in between is cut so that it fits the label's width.
    EXPECT_EQ(panel->toolTip(), message);
    EXPECT_TRUE(panel->text().startsWith(QStringLiteral("Printout saved to "))) << panel->text().toStdString();
    EXPECT_TRUE(panel->text().endsWith(QStringLiteral("season.pdf"))) << panel->text().toStdString();
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
    EXPECT_LE(panel->geometry().right(), m_main->statusBar()->width());
    for (const char* key : {"GolferName", "ScoreDetails", "Handicap"})
        EXPECT_TRUE(m_main->panel(QString::fromLatin1(key))->isVisible()) << key;
    // The golfer and handicap panels each stay wide enough for their full text, and the message
    // panel does not overlap either of them.
    for (const char* key : {"GolferName", "Handicap"}) {
        QLabel* p = m_main->panel(QString::fromLatin1(key));
        EXPECT_GE(p->contentsRect().width(), p->fontMetrics().horizontalAdvance(p->text())) << key;
        EXPECT_FALSE(p->geometry().intersects(panel->geometry())) << key;
    }

    // Clearing the message hides its panel, and the three keyed panels remain visible.
    m_main->statusBar()->clearMessage();
    EXPECT_FALSE(panel->isVisible());
    for (const char* key : {"GolferName", "ScoreDetails", "Handicap"})
        EXPECT_TRUE(m_main->panel(QString::fromLatin1(key))->isVisible()) << key;
}

TEST_F(MainWindowTest, TheMainWindowRegistersItsOwnCommands)
{
    // These four items have commands as soon as the fixture's window exists, with no view or form
    // registering them.
    for (const char* item : {"mnuCourseExit", "mnuFilePrintSetup", "mnuHelpContents", "mnuHelpAbout"})
        EXPECT_TRUE(Commands::has(QString::fromLatin1(item))) << item;
}

TEST_F(MainWindowTest, TheViewsAndTheRefreshWorkOnTheMainWindowTheyWereHanded)
{
    // A main window made later but never started takes nothing over.
    MDIForm1 other;
    Refresh::ShowHandicap(12.3);
    Views::CheckView(QStringLiteral("mnuViewGraphs"));
    EXPECT_EQ(m_main->panel(QStringLiteral("Handicap"))->text(), QStringLiteral("Handicap: 12.3"));
    EXPECT_TRUE(menuItem(QStringLiteral("mnuViewGraphs"))->isChecked());
    EXPECT_EQ(&Views::ScoreLog(), &m_main->scoreLogRows());
    EXPECT_EQ(other.panel(QStringLiteral("Handicap"))->text(), QStringLiteral("Handicap:  (not calculated)"));
    EXPECT_FALSE(other.menuItem(QStringLiteral("mnuViewGraphs"))->isChecked());
}

} // namespace

namespace {

TEST_F(MainWindowTest, PrintSetupOffersThePrinterDialogAndCancelKeepsThePrinter)
{
    // Printing is reset first so that the printer compared after Cancel is the one this test
    // started with.
    Printing::reset();
    QPrinter* before = Printing::printer();
    QString title;
    // A zero-delay timer fires once the dialog's modal loop is running. That lets the lambda find
    // the dialog as the active modal widget, record its title and cancel it.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        static_cast<QDialog*>(dialog)->reject();
    });
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuFilePrintSetup")));
    EXPECT_EQ(title, QStringLiteral("Print Setup"));
    // After Cancel the printer object is the same one as before, and no message box was shown.
    EXPECT_EQ(Printing::printer(), before);
    EXPECT_TRUE(Boxes::shown().isEmpty());
}

// Print Setup sets the printer up and prints nothing: it closes with OK (or
// Cancel) and offers no copies and no page ranges.
TEST_F(MainWindowTest, PrintSetupIsASetupDialogWithOKAndNoPrintOptions)
{
    Printing::reset();
    QStringList buttons;
    QStringList printOptions;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Collects the visible buttons in the dialog's button boxes, with their '&' marks removed,
        // so captions compare as plain text.
        for (auto* box : dialog->findChildren<QDialogButtonBox*>()) {
            for (QAbstractButton* b : box->buttons()) {
                if (b->isVisibleTo(dialog))
                    buttons << b->text().remove(QLatin1Char('&'));
            }
        }
        // Any visible spin box, or any visible button whose text mentions Options or Pages, counts
        // as a print option that a setup dialog must not offer.
        for (auto* spin : dialog->findChildren<QSpinBox*>()) {
            if (spin->isVisibleTo(dialog))
                printOptions << spin->objectName();
        }
        for (auto* b : dialog->findChildren<QAbstractButton*>()) {
            const QString text = b->text().remove(QLatin1Char('&'));
            if (b->isVisibleTo(dialog) &&
                (text.contains(QLatin1String("Options")) || text.contains(QLatin1String("Pages"))))
                printOptions << text;
        }
        dialog->reject();
    });
    ASSERT_TRUE(Commands::run(QStringLiteral("mnuFilePrintSetup")));
    // Sorting makes the check independent of the order in which the platform lays out OK and
    // Cancel.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
    EXPECT_TRUE(printOptions.isEmpty()) << printOptions.join(QLatin1Char(',')).toStdString();
}

} // namespace

namespace {

// A maximized child window puts its icon in the menu bar's corner: it must be
// the program's picture, never the toolkit's own logo that stands in for an
// empty icon.
TEST_F(MainWindowTest, ChildWindowsCarryTheProgramsIcon)
{
    // A probe child window is added and shown through Windows. Its MDI subwindow is then found so
    // the icon can be read.
    QWidget* child = TestSupport::addWindow(QStringLiteral("frmProbe"));
    Windows::showChild(child, true);
    QMdiSubWindow* sub = Windows::subWindowOf(child);
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->windowIcon().isNull());
    // Equal cache keys mean the subwindow carries the main window's own icon data, not merely some
    // non-empty icon.
    EXPECT_EQ(sub->windowIcon().cacheKey(), m_main->windowIcon().cacheKey());
    // The probe is closed so it does not stay among the main window's children after the test.
    Windows::close(child);
}

} // namespace
