#include "golfers/GolferTestSupport.h"

#include "app/MDIForm1.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/Rounds.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace GolferTest {

namespace {

QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible() && w->isEnabled())
            return w;
    }
    return nullptr;
}

void closeAllDialogs()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->QDialog::done(QDialog::Rejected);
    }
}

QListWidgetItem* entry(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(found.size(), 1) << "no single entry " << text.toStdString();
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

void whenShown(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, name, act] {
        // Shown is not yet active: on a busy machine the window manager's activation
        // (and with it the focus the dialog sets) can come a few events later.
        QWidget* w = shownWindow(name);
        if ((!w || !w->isActiveWindow()) && clock->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!w) {
            ADD_FAILURE() << name.toStdString() << " was not shown";
            closeAllDialogs();
            return;
        }
        act(w);
    });
    timer->start();
}

QListWidget* golferList(const QWidget* dialog)
{
    return control<QListWidget>(dialog, "lstGolferList");
}

void click(const QWidget* dialog, const char* button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

void clickEntry(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (QListWidgetItem* item = entry(list, text)) {
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
    }
}

void doubleClickEntry(QListWidget* list, const QString& text)
{
    if (QListWidgetItem* item = entry(list, text)) {
        list->scrollToItem(item);
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
}

void chooseOption(QAbstractButton* option)
{
    // The middle of a stretched option button may lie beyond its caption,
    // where a click does nothing.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
}

QStringList entries(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void WindowTest::SetUp()
{
    MainWindowFixture::SetUp();
    m_main->setGeometry(40, 40, 1000, 700);
    m_main->show();
}

void WindowTest::TearDown()
{
    closeAllDialogs();
    MainWindowFixture::TearDown();
}

void WindowTest::makeCurrent(const QString& last, const QString& first)
{
    basLogGlobals::gstrLastName = last;
    basLogGlobals::gstrFirstName = first;
    basLogGlobals::ReloadGolfer();
    m_main->setPanelText(QStringLiteral("GolferName"), QStringLiteral("Golfer: ") + first + QStringLiteral(" ") + last);
    m_main->setPanelText(QStringLiteral("Handicap"), QStringLiteral("Handicap: 12.3"));
}

void addRound(const QString& last, const QString& first)
{
    const auto& cn = TestSupport::cn();
    const qint64 index = TestSupport::AddRound(cn, {.last = last,
                                                    .first = first,
                                                    .course = QStringLiteral("Pine Hill"),
                                                    .tees = QStringLiteral("White"),
                                                    .date = QDate(2023, 5, 1),
                                                    .holes = QStringLiteral("18-holes"),
                                                    .score = 90,
                                                    .used = QStringLiteral("N"),
                                                    .details = 1,
                                                    .type = QStringLiteral("A"),
                                                    .holeRows = {{.hole = 1, .score = 5}, {.hole = 2, .score = 5}}});
    basDatabase::Execute(cn,
                         QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, CourseName, Date, ScoreIndex, "
                                        "Score, Differential, Used) VALUES (?, ?, 'Pine Hill', '2023-05-01', ?, 90, "
                                        "17.2, 'Y')"),
                         {last, first, index});
}

int rows(const char* table, const QString& last, const QString& first)
{
    return basDatabase::Scalar(
               *basLogGlobals::gcnDatabase,
               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LastName = ? AND FirstName = ?").arg(QLatin1String(table)),
               {last, first})
        .toInt();
}

void storeAsLatin1(const QString& last)
{
    for (const char* table : {"ScoreDetails", "ScoreLog", "ScoringRecord", "HandicapLog"}) {
        basDatabase::Execute(TestSupport::cn(),
                             QStringLiteral("UPDATE %1 SET LastName = CAST(X'4DFC6C6C6572' AS TEXT) WHERE LastName = ?")
                                 .arg(QLatin1String(table)),
                             {last});
    }
}

int latin1Rows(const char* table)
{
    return basDatabase::Scalar(TestSupport::cn(),
                               QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CAST(LastName AS BLOB) = X'4DFC6C6C6572'")
                                   .arg(QLatin1String(table)))
        .toInt();
}

QString WindowTest::panelText(const QString& key) const
{
    QLabel* panel = m_main->panel(key);
    return panel ? panel->text() : QStringLiteral("<no panel>");
}

void WindowTest::forbid(const QString& name)
{
    auto* timer = new QTimer(m_main.get());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [name] {
        if (QWidget* w = shownWindow(name)) {
            ADD_FAILURE() << name.toStdString() << " was shown";
            if (auto* d = qobject_cast<QDialog*>(w))
                d->QDialog::done(QDialog::Rejected);
        }
    });
    timer->start();
}

bool WindowTest::centredOnMain(const QWidget* window) const
{
    const QPoint offset = window->frameGeometry().center() - m_main->frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

} // namespace GolferTest
