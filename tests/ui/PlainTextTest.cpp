/*
 * Checks that names appear as plain text wherever the program writes them: the real message box
 * and its title, boxes through the MsgBox seam, grid cells, printed text, status-bar panels,
 * window labels and window titles. kHtmlName is markup that must appear literally. kOverride
 * carries a right-to-left override, which must come out as kOverrideShown, with U+FFFD in its
 * place.
 */
#include "ui/PlainText.h"

#include "app/MDIForm1.h"
#include "data/basDatabase.h"
#include "scores/GridModel.h"
#include "support/ShownBox.h"
#include "support/TestSupport.h"
#include "ui/MsgBox.h"
#include "ui/TextPrinter.h"
#include "ui/Windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using TestSupport::Boxes;

namespace {

const QString kHtmlName = QStringLiteral("<img src=\"/nonexistent/picture.png\">Zed <b>x</b>");
const QString kOverride = QStringLiteral("Zed\u202Eabc");
const QString kOverrideShown = QStringLiteral("Zed\uFFFDabc");

// What the real message box shows for a message, read while it is open.
struct ShownBox {
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
    QString title;
};

// The test handler is set aside so that the real box opens; the box is then read from a zero timer
// while modal, and OK closes it.
ShownBox showRealBox(const QString& text, const QString& title)
{
    const MsgBox::Handler saved = MsgBox::currentHandler();
    MsgBox::setHandler({});
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.boxFormat = box->textFormat();
        // The label is found by the object name qt_msgbox_label, since QMessageBox offers no
        // accessor for it.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            seen.labelFormat = label->textFormat();
            seen.labelText = label->text();
        }
        seen.title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    MsgBox::show(text, MsgBox::Buttons::OK, MsgBox::Icon::Information, title);
    MsgBox::setHandler(saved);
    return seen;
}

} // namespace

TEST(PlainTextTest, TheRealMessageBoxShowsNamesAsTheyAreStored)
{
    const ShownBox seen = showRealBox(QStringLiteral("Course information for %1 has been saved.").arg(kHtmlName),
                                      QStringLiteral("New Course ") + kOverride);
    EXPECT_EQ(seen.boxFormat, Qt::PlainText);
    EXPECT_EQ(seen.labelFormat, Qt::PlainText);
    // The markup in the text appears unchanged, while the title has its override replaced.
    EXPECT_EQ(seen.labelText, QStringLiteral("Course information for %1 has been saved.").arg(kHtmlName));
    EXPECT_EQ(seen.title, QStringLiteral("New Course ") + kOverrideShown);
}

TEST(PlainTextTest, ARightToLeftOverrideCannotTurnTheRestOfATextAround)
{
    // The message seam: what every box receives.
    Boxes::answer(MsgBox::Answer::OK);
    MsgBox::show(QStringLiteral("Delete %1?").arg(kOverride), MsgBox::Buttons::OK, MsgBox::Icon::Question, kOverride);
    ASSERT_TRUE(
        TestSupport::ShowedOneBox({.text = QStringLiteral("Delete %1?").arg(kOverrideShown), .title = kOverrideShown}));

    // Every direction control, and nothing else: right-to-left letters stay.
    for (char16_t control : {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066', u'\u2067', u'\u2068',
                             u'\u2069', u'\u200E', u'\u200F', u'\u061C'})
        EXPECT_EQ(Format::shown(QStringLiteral("a") + QChar(control) + QStringLiteral("b")),
                  QStringLiteral("a\uFFFDb"));
    // Hebrew letters, alone or mixed with Latin text, pass unchanged, so only the direction
    // controls are replaced.
    const QString hebrew = QStringLiteral("\u05D3\u05D5\u05D3 (Blue)");
    EXPECT_EQ(Format::shown(hebrew), hebrew);

    // Grids and printouts.
    GridModel model({{QStringLiteral("Course"), QStringLiteral("CourseName"), GridModel::Format::Plain, true}});
    // A stored name read into a grid cell shows the replacement in its display role.
    model.setRows(basDatabase::Resultset({QStringLiteral("CourseName")}, {{QVariant(kOverride)}}));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), kOverrideShown);
    // The recording backend keeps each printed text, so the printer's output can be compared
    // directly.
    RecordingBackend rec;
    TextPrinter printer(rec);
    printer.begin();
    printer.print(kOverride);
    printer.endDoc();
    ASSERT_EQ(rec.texts().size(), 1);
    EXPECT_EQ(rec.texts().first().text, kOverrideShown);
}

TEST(PlainTextTest, StatusBarLabelsAndWindowTitlesShowPlainText)
{
    MDIForm1 main;
    main.setPanelText(QStringLiteral("GolferName"), QStringLiteral("Golfer: ") + kHtmlName);
    QLabel* panel = main.panel(QStringLiteral("GolferName"));
    // Panel text stays plain even when it holds markup, while setPanel replaces the override.
    EXPECT_EQ(panel->textFormat(), Qt::PlainText);
    EXPECT_EQ(panel->text(), QStringLiteral("Golfer: ") + kHtmlName);
    main.setPanel(QStringLiteral("Handicap"), kOverride, QString(), MDIForm1::PanelBevel::Inset);
    EXPECT_EQ(main.panel(QStringLiteral("Handicap"))->text(), kOverrideShown);

    // A window's labels are plain text before they are first sized, whoever made them.
    QWidget* window = TestSupport::addWindow(QStringLiteral("frmProbe"));
    auto* layout = new QVBoxLayout(window);
    auto* made = new QLabel(kHtmlName, window);
    layout->addWidget(made);
    QLabel* helper = PlainText::label(kHtmlName, window);
    layout->addWidget(helper);
    (void)window->sizeHint();
    EXPECT_EQ(made->textFormat(), Qt::PlainText);
    EXPECT_EQ(helper->textFormat(), Qt::PlainText);
    EXPECT_EQ(helper->text(), kHtmlName);
    window->setWindowTitle(QStringLiteral("Score Details - ") + kOverride);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Score Details - ") + kOverrideShown);
    delete window;
}
