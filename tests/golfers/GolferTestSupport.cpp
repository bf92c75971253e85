#include "golfers/GolferTestSupport.h"

#include "app/MDIForm1.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "support/Rounds.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

namespace GolferTest {

namespace {

// How long a window watched for may take to come, and how long it may then
// stay open: a step of the test's own that fails can leave a modal dialog
// waiting for a click that never comes.
constexpr int kComesWithinMs = 5000;
constexpr int kOpenAtMostMs = 15000;

// The name a whenShown timer waits for, kept on the timer.
const char* const kAwaited = "awaitedWindow";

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

// The timers of the running test's watches (whenShown, forbid and the
// deadlines) are children of one object made for that test, deleted when the
// test ends, passed or failed: none of them fires in a later test.
QObject* g_watches = nullptr;

void endWatches()
{
    QObject* watches = std::exchange(g_watches, nullptr);
    if (!watches)
        return;
    // A window waited for that never came fails its own test, not a later one.
    for (const QTimer* timer : watches->findChildren<QTimer*>()) {
        if (timer->isActive() && timer->property(kAwaited).isValid())
            ADD_FAILURE() << timer->property(kAwaited).toString().toStdString() << " was not shown";
    }
    delete watches;
}

class EndWatches : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { endWatches(); }
};

// The owner of the running test's timers.
QObject* watches()
{
    static const bool listening = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new EndWatches);
        return true;
    }();
    Q_UNUSED(listening);
    if (!g_watches)
        g_watches = new QObject;
    return g_watches;
}

// Fails the test and closes every open dialog when the window is still open
// kOpenAtMostMs after it came; its closing ends the deadline.
void closeWhenOverdue(QWidget* window, const QString& name)
{
    auto* deadline = new QTimer(watches());
    deadline->setSingleShot(true);
    const QPointer<QWidget> shown = window;
    QObject::connect(deadline, &QTimer::timeout, deadline, [deadline, shown, name] {
        deadline->deleteLater();
        if (!shown || !shown->isVisible())
            return;
        ADD_FAILURE() << name.toStdString() << " was still open " << kOpenAtMostMs / 1000
                      << " seconds after it was shown";
        closeAllDialogs();
    });
    const auto end = [deadline] {
        deadline->stop();
        deadline->deleteLater();
    };
    if (auto* dialog = qobject_cast<QDialog*>(window))
        QObject::connect(dialog, &QDialog::finished, deadline, end);
    QObject::connect(window, &QObject::destroyed, deadline, end);
    deadline->start(kOpenAtMostMs);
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
    auto* timer = new QTimer(watches());
    timer->setInterval(5);
    timer->setProperty(kAwaited, name);
    const QDeadlineTimer due(kComesWithinMs);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, due, name, act] {
        // Shown is not yet active: on a busy machine the window manager's activation
        // (and with it the focus the dialog sets) can come a few events later.
        QWidget* w = shownWindow(name);
        if ((!w || !w->isActiveWindow()) && !due.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (!w) {
            ADD_FAILURE() << name.toStdString() << " was not shown";
            closeAllDialogs();
            return;
        }
        closeWhenOverdue(w, name);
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
    auto* timer = new QTimer(watches());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [name] {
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
