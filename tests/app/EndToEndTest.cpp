// A golfer's season, driven through the program's own windows from a fresh
// install to a restored backup.

#include "courses/CourseFixtures.h"
#include "data/basLogGlobals.h"
#include "golfers/GolferTestSupport.h"
#include "scores/PrintTestSupport.h"
#include "scores/ScoreTestData.h"
#include "scores/ui/frmScoreLog.h"
#include "support/MainWindowFixture.h"
#include "support/ShownBox.h"
#include "ui/Windows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

using MsgBox::Answer;
using TestSupport::Boxes;
using TestSupport::FileDialogs;

namespace {

const QString kCourse = QStringLiteral("Heron Bay");
const QString kTees = QStringLiteral("Blue");
const QString kFront = QStringLiteral("9-holes (front)");
const QString kBack = QStringLiteral("9-holes (back)");
const QString kEighteen = QStringLiteral("18-holes");

template <class T = QLineEdit>
T* child(const QWidget* w, const QString& name)
{
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

void type(const QWidget* w, const QString& name, const QString& text)
{
    QLineEdit* box = child(w, name);
    box->selectAll();
    QTest::keyClicks(box, text);
}

void choose(const QWidget* w, const QString& name, const QString& entry)
{
    auto* combo = child<QComboBox>(w, name);
    const int i = combo->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    combo->setCurrentIndex(i);
}

void click(const QWidget* w, const QString& name)
{
    auto* button = child<QPushButton>(w, name);
    ASSERT_TRUE(button->isEnabled()) << name.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    TestSupport::flushDeletes();
}

// One round as the golfer writes it on the score entry window: with hole
// details the holes listed are bogeys and the others pars (two putts each);
// without, the total goes in the nine's or the round's total box.
struct Played {
    QDate date;
    QString holes;
    int score;
    bool details;
    QList<int> bogeys;
    bool excluded = false;
};

// The rows a query reads, values joined by "|" and rows by "; ".
std::string rows(const QString& sql)
{
    QStringList out;
    auto rs = basDatabase::OpenResultset(basLogGlobals::db(), sql);
    if (!rs)
        return "(unreadable)";
    for (const QVector<QVariant>& row : rs->rows()) {
        QStringList values;
        for (const QVariant& v : row)
            values << v.toString();
        out << values.join(QLatin1Char('|'));
    }
    return out.join(QStringLiteral("; ")).toStdString();
}

class EndToEnd : public TestSupport::MainWindowFixture {
protected:
    // A fresh install: the program's folder holds the update template the build made, and no database.
    void makeDatabase() override
    {
        ASSERT_TRUE(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Update.qvr")),
                                m_dir.filePath(QStringLiteral("Update.qvr"))));
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        MainWindowFixture::SetUp();
        m_main->resize(1200, 800);
    }

    // Chooses a menu item (or a score-log popup item), as offered at the moment.
    void run(const char* command)
    {
        QAction* item = m_main->menuItem(QString::fromLatin1(command));
        ASSERT_NE(item, nullptr) << command;
        ASSERT_TRUE(item->isEnabled()) << command << " is not offered";
        item->trigger();
        TestSupport::flushDeletes();
    }

    QWidget* window(const char* name) const { return Windows::find(QString::fromLatin1(name)); }

    std::string handicap() const { return m_main->panel(QStringLiteral("Handicap"))->text().toStdString(); }

    void record(const Played& p)
    {
        SCOPED_TRACE(p.date.toString(Qt::ISODate).toStdString());
        run("mnuNewScore");
        QWidget* w = window("frmScore");
        ASSERT_NE(w, nullptr);
        type(w, QStringLiteral("txtDate"), p.date.toString(QStringLiteral("M/d/yyyy")));
        choose(w, QStringLiteral("cboCourses"), kCourse);
        choose(w, QStringLiteral("cboTees"), kTees);
        choose(w, QStringLiteral("cboHoles"), p.holes);
        if (p.details) {
            const int first = p.holes == kBack ? 9 : 0;
            const int last = p.holes == kFront ? 9 : 18;
            for (int i = first; i < last; ++i) {
                const int par = CourseCard::kPar[static_cast<size_t>(i)];
                type(w, QStringLiteral("txtScore%1").arg(i), QString::number(par + (p.bogeys.contains(i) ? 1 : 0)));
                type(w, QStringLiteral("txtPutts%1").arg(i), QStringLiteral("2"));
            }
        } else {
            const QString total = p.holes == kFront  ? QStringLiteral("txtOut")
                                  : p.holes == kBack ? QStringLiteral("txtIn")
                                                     : QStringLiteral("txtTotal");
            type(w, total, QString::number(p.score));
        }
        if (p.excluded)
            QTest::mouseClick(child<QCheckBox>(w, QStringLiteral("chkExclude")), Qt::LeftButton);
        click(w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(Boxes::shown().isEmpty()) << Boxes::texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(window("frmScore"), nullptr);
    }

    // Prints with the command given into a PDF and returns its text.
    QString print(const char* command, const QString& file)
    {
        const QString pdf = PrintTestSupport::printToPdf(m_home, file);
        run(command);
        EXPECT_TRUE(Boxes::shown().isEmpty())
            << command << ": " << Boxes::texts().join(QLatin1Char('\n')).toStdString();
        const QString text = PrintTestSupport::pdfText(pdf);
        EXPECT_FALSE(text.trimmed().isEmpty()) << command << " printed no text";
        return text;
    }

    // Makes the score log's current row the round of that date.
    void selectRound(const QDate& date)
    {
        auto* log = qobject_cast<frmScoreLog*>(window("frmScoreLog"));
        ASSERT_NE(log, nullptr);
        for (int row = 0; row < log->model()->rowCount(); ++row) {
            log->setCurrentRow(row);
            if (frmScoreLog::CurrentRound() && frmScoreLog::CurrentRound()->date == date)
                return;
        }
        FAIL() << "no round of " << date.toString(Qt::ISODate).toStdString() << " in the score log";
    }

    QTemporaryDir m_home; // the golfer's own folder, for the backup and the printouts
};

} // namespace

TEST_F(EndToEnd, AGolfersSeasonFromInstallToRestoredBackup)
{
    // I start the program for the first time: it makes its database from the
    // template and asks who I am. I type my name, say yes to adding me, and
    // tell it I am a man.
    GolferTest::whenShown(QStringLiteral("frmNewGolfer"), [](QWidget* d) {
        type(d, QStringLiteral("txtGolfer"), QStringLiteral("Doe, John"));
        QTest::keyClick(child(d, QStringLiteral("txtGolfer")), Qt::Key_Return);
    });
    GolferTest::whenShown(QStringLiteral("frmGender"), [](QWidget* g) {
        GolferTest::chooseOption(child<QRadioButton>(g, QStringLiteral("optMale")));
        QTest::mouseClick(child<QPushButton>(g, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    Boxes::answer(Answer::Yes);
    m_main->MDIForm_Load();
    TestSupport::flushDeletes();
    ASSERT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("Quorvale.qvr"))));
    ASSERT_EQ(Boxes::texts(), QStringList{QStringLiteral("Add golfer John Doe?")});
    Boxes::reset();
    EXPECT_EQ(m_main->panel(QStringLiteral("GolferName"))->text(), QStringLiteral("Golfer: John Doe"));
    EXPECT_EQ(handicap(), "Handicap: (not calculated)");

    // I enter my home course from its scorecard: every hole's par, yards and
    // handicap, and the ratings and slopes of the 18 and of both nines.
    run("mnuNewCourse");
    QWidget* course = window("frmNewCourse");
    ASSERT_NE(course, nullptr);
    type(course, QStringLiteral("txtCourse"), kCourse);
    choose(course, QStringLiteral("cboTees"), kTees);
    for (int i = 0; i < 18; ++i) {
        const auto k = static_cast<size_t>(i);
        type(course, QStringLiteral("txtPar%1").arg(i), QString::number(CourseCard::kPar[k]));
        type(course, QStringLiteral("txtYards%1").arg(i), QString::number(CourseCard::kYards[k]));
        type(course, QStringLiteral("txtHdcp%1").arg(i), QString::number(CourseCard::kHdcp[k]));
    }
    type(course, QStringLiteral("txtOverallRating"), QStringLiteral("71.3"));
    type(course, QStringLiteral("txtOverallSlope"), QStringLiteral("125"));
    type(course, QStringLiteral("txtFrontRating"), QStringLiteral("35.6"));
    type(course, QStringLiteral("txtFrontSlope"), QStringLiteral("121"));
    type(course, QStringLiteral("txtBackRating"), QStringLiteral("35.7"));
    type(course, QStringLiteral("txtBackSlope"), QStringLiteral("129"));
    Boxes::answer(Answer::OK);
    click(course, QStringLiteral("cmdSave"));
    ASSERT_TRUE(TestSupport::ShowedOneBox(
        {.text = QStringLiteral("Course information for the Blue tees at Heron Bay"), .prefix = true}));
    Boxes::reset();

    // My season: 25 rounds, typed hole by hole or as a total. Differentials
    // worked by hand, (adjusted - rating) x 113 / slope to tenths; no hole is
    // worse than a bogey, so Equitable Stroke Control changes nothing:
    //   18 holes, 71.3/125: 70 -1.2, 71 -0.3, 76 4.2, 77 5.2, 79 7.0, 80 7.9,
    //     81 8.8, 82 9.7, 83 10.6, 84 11.5, 85 12.4, 86 13.3, 87 14.2, 88 15.1,
    //     89 16.0, 90 16.9, 91 17.8, 92 18.7, 93 19.6, 95 21.4
    //   front 35.6/121: 38 2.2, 42 6.0;   back 35.7/129: 40 3.8, 39 2.9
    const QList<Played> season = {
        {QDate(2025, 4, 1), kEighteen, 70, false, {}},
        {QDate(2025, 4, 4), kEighteen, 71, false, {}},
        {QDate(2025, 4, 7), kEighteen, 65, false, {}, true}, // a scramble: excluded
        {QDate(2025, 4, 10), kEighteen, 88, false, {}},
        {QDate(2025, 4, 13), kFront, 38, true, {0, 1}},
        {QDate(2025, 4, 16), kEighteen, 84, false, {}},
        {QDate(2025, 4, 19), kEighteen, 80, true, {0, 1, 2, 3, 4, 5, 6, 7}},
        {QDate(2025, 4, 22), kBack, 40, false, {}},
        {QDate(2025, 4, 25), kEighteen, 91, false, {}},
        {QDate(2025, 4, 28), kEighteen, 79, false, {}},
        {QDate(2025, 5, 1), kEighteen, 86, false, {}},
        {QDate(2025, 5, 4), kFront, 42, false, {}},
        {QDate(2025, 5, 7), kEighteen, 93, false, {}},
        {QDate(2025, 5, 10), kEighteen, 82, false, {}},
        {QDate(2025, 5, 13), kEighteen, 77, false, {}},
        {QDate(2025, 5, 16), kBack, 39, true, {9, 10, 11}},
        {QDate(2025, 5, 19), kEighteen, 95, false, {}},
        {QDate(2025, 5, 22), kEighteen, 83, false, {}},
        {QDate(2025, 5, 25), kEighteen, 87, false, {}},
        {QDate(2025, 5, 28), kEighteen, 76, true, {0, 1, 2, 3}},
        {QDate(2025, 5, 31), kEighteen, 90, false, {}},
        {QDate(2025, 6, 3), kEighteen, 85, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {QDate(2025, 6, 6), kEighteen, 81, false, {}},
        {QDate(2025, 6, 9), kEighteen, 89, false, {}},
        {QDate(2025, 6, 12), kEighteen, 92, false, {}},
    };
    for (const Played& p : season) {
        record(p);
        if (HasFailure())
            return;
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), SUM(Details) FROM ScoreLog")), "25|5");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ScoreLog WHERE Score <> AdjustedScore")), "0");

    // The index by hand. 20 eligible 18-hole rounds, so every date counts; the
    // nines pair oldest first: 4/13 + 4/22 = 2.2 + 3.8 = 6.0 and 5/4 + 5/16 =
    // 6.0 + 2.9 = 8.9. That is 22 entries; the latest 20 leave out 4/1 and 4/4.
    // Best 10 of 20: 4.2 5.2 6.0 7.0 7.9 8.8 8.9 9.7 10.6 11.5 = 79.8;
    // 79.8 / 10 = 7.98; x 0.96 = 7.6608, truncated: 7.6.
    EXPECT_EQ(handicap(), "Handicap: 7.6");
    EXPECT_EQ(rows(QStringLiteral("SELECT Used, COUNT(*) FROM ScoreLog GROUP BY Used ORDER BY Used")),
              "C|4; E|1; N|12; Y|8");

    // I look at my score log and print it.
    run("mnuViewScoreLog");
    ASSERT_NE(window("frmScoreLog"), nullptr);
    EXPECT_EQ(qobject_cast<frmScoreLog*>(window("frmScoreLog"))->model()->rowCount(), 25);
    EXPECT_TRUE(print("mnuPrintScoreLog", QStringLiteral("log.pdf")).contains(QStringLiteral("Current Handicap: 7.6")));

    // The details of my 85 of 6/3, on screen and on paper.
    selectRound(QDate(2025, 6, 3));
    EXPECT_TRUE(print("mnuSLPrintScoreDetails", QStringLiteral("details.pdf")).contains(QStringLiteral("6/3/2025")));
    run("mnuSLViewScoreDetails");
    EXPECT_NE(window("frmViewScoreDetails"), nullptr);

    // A blank scorecard of the course to take along.
    run("mnuViewScoreLog");
    selectRound(QDate(2025, 6, 3));
    run("mnuSLPrintScorecard");
    QWidget* card = window("frmPrintScorecard");
    ASSERT_NE(card, nullptr);
    {
        const QString pdf = PrintTestSupport::printToPdf(m_home, QStringLiteral("card.pdf"));
        click(card, QStringLiteral("cmdPrint"));
        EXPECT_TRUE(PrintTestSupport::pdfText(pdf).contains(kCourse));
    }

    // My scoring record, on screen and on paper.
    run("mnuViewScoringRecord");
    EXPECT_NE(window("frmScoringRecord"), nullptr);
    EXPECT_TRUE(print("mnuPrintScoringRecord", QStringLiteral("record.pdf"))
                    .contains(QStringLiteral("Combined 9-hole rounds from 4/13/2025 and 4/22/2025")));

    // My statistics.
    run("mnuViewGolferStatistics");
    EXPECT_NE(window("frmGolferStats"), nullptr);
    EXPECT_TRUE(print("mnuPrintStatistics", QStringLiteral("stats.pdf")).contains(QStringLiteral("John Doe")));

    // Every graph, each printed.
    run("mnuViewGraphs");
    QWidget* graphs = window("frmGraphs");
    ASSERT_NE(graphs, nullptr);
    auto* list = child<QComboBox>(graphs, QStringLiteral("cboGraphs"));
    ASSERT_EQ(list->count(), 17);
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(list->itemText(i).toStdString());
        list->setCurrentIndex(i);
        emit list->activated(i);
        EXPECT_TRUE(
            print("mnuPrintGraph", QStringLiteral("graph%1.pdf").arg(i)).contains(QStringLiteral("Description:")));
    }

    // My Ultimate Scorecard for these tees: the best I ever did on each hole.
    run("mnuViewScoreLog");
    selectRound(QDate(2025, 6, 3));
    run("mnuSLViewUltimateScorecard");
    EXPECT_NE(window("frmUltimateScore"), nullptr);
    EXPECT_TRUE(
        print("mnuPrintUltimateScorecard", QStringLiteral("ultimate.pdf")).contains(QStringLiteral("5 Rounds Played")));

    // I back up my database.
    const QString backup = m_home.filePath(QStringLiteral("Season.qvr"));
    const QString everyRound =
        QStringLiteral("SELECT ScoreIndex, Date, Holes, Score, AdjustedScore, Differential, Used FROM ScoreLog "
                       "ORDER BY ScoreIndex");
    const QString scoringRecord =
        QStringLiteral("SELECT Date, ScoreIndex, CombinedIndex, Score, Differential, Used FROM ScoringRecord "
                       "ORDER BY Date, ScoreIndex");
    const QString golfer = QStringLiteral("SELECT LastName, FirstName, Gender, Handicap FROM HandicapLog");
    const std::string atBackup = rows(everyRound);
    const std::string recordAtBackup = rows(scoringRecord);
    EXPECT_EQ(rows(golfer), "Doe|John|M|7.6");
    FileDialogs::answer(backup);
    Boxes::answer(Answer::OK);
    run("mnuDatabaseBackup");
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Database backup complete!")});
    Boxes::reset();

    // Then I delete my best round, the 76 of 5/28. Without it 4/4 is among the
    // latest 20 again: -0.3 5.2 6.0 7.0 7.9 8.8 8.9 9.7 10.6 11.5 = 75.3;
    // 7.53 x 0.96 = 7.2288: 7.2.
    run("mnuViewScoreLog");
    selectRound(QDate(2025, 5, 28));
    Boxes::answer(Answer::Yes);
    run("mnuSLDeleteScore");
    EXPECT_EQ(Boxes::texts(), QStringList{QStringLiteral("Are you sure you want to delete the selected score?")});
    Boxes::reset();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ScoreLog")), "24");
    EXPECT_EQ(qobject_cast<frmScoreLog*>(window("frmScoreLog"))->model()->rowCount(), 24);
    EXPECT_EQ(handicap(), "Handicap: 7.2");
    EXPECT_NE(rows(scoringRecord), recordAtBackup);

    // I restore the backup: the program starts again and I choose myself.
    GolferTest::whenShown(QStringLiteral("frmNewGolfer"), [](QWidget* d) {
        GolferTest::clickEntry(child<QListWidget>(d, QStringLiteral("lstGolferList")), QStringLiteral("Doe, John"));
        QTest::mouseClick(child<QPushButton>(d, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    FileDialogs::answer(backup);
    Boxes::answer(Answer::Yes);
    Boxes::answer(Answer::OK);
    run("mnuDatabaseRestore");
    EXPECT_EQ(Boxes::shown().size(), 2) << Boxes::texts().join(QLatin1Char('\n')).toStdString();

    // Everything is as it was at the backup.
    EXPECT_EQ(rows(everyRound), atBackup);
    EXPECT_EQ(rows(scoringRecord), recordAtBackup);
    EXPECT_EQ(rows(golfer), "Doe|John|M|7.6");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")), "72");
    EXPECT_EQ(m_main->panel(QStringLiteral("GolferName"))->text(), QStringLiteral("Golfer: John Doe"));
    EXPECT_EQ(handicap(), "Handicap: 7.6");
    auto* log = qobject_cast<frmScoreLog*>(window("frmScoreLog"));
    ASSERT_NE(log, nullptr) << "the score log opens again for the golfer chosen";
    EXPECT_EQ(log->model()->rowCount(), 25);
    for (const char* item : {"mnuNewScore", "mnuPrintScoreLog", "mnuDatabaseBackup", "mnuViewGraphs"})
        EXPECT_TRUE(m_main->menuItem(QString::fromLatin1(item))->isEnabled()) << item;
}
