#pragma once

// Helpers for tests that work on whole database files: sample rows, reading
// rows back, and byte-for-byte comparison of files and folders.

#include "data/basDatabase.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <sys/stat.h>

namespace QvrFiles {

inline QByteArray bytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

// Every entry of a folder, hidden ones included, sorted.
inline QStringList listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The permission bits of a file, and those the system gives any new file.
inline int mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}
inline int newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<int>(0644 & ~mask);
}
inline void setMode(const QString& path, int mode)
{
    ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(mode));
}

// SQLite's file header says a database keeps a rollback journal (1) or a WAL (2).
inline int journalKind(const QString& path)
{
    return bytes(path).mid(18, 1).isEmpty() ? -1 : bytes(path).at(18);
}

inline void create(const QString& path)
{
    basDatabase::CreateDatabase(path, TestSupport::unratedTeesCsv());
}

// All rows of a statement on the file at path, each as a list of values.
inline QList<QVariantList> rows(const QString& path, const QString& sql, const QVariantList& params = {})
{
    auto cn = basDatabase::OpenRawConnection(path);
    if (!cn)
        return {};
    auto rs = basDatabase::OpenResultset(cn.get(), sql, params);
    QList<QVariantList> result;
    if (!rs)
        return result;
    for (const auto& row : rs->rows())
        result << QVariantList(row.begin(), row.end());
    return result;
}

inline int count(const QString& path, const QString& table)
{
    const auto r = rows(path, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
    return r.isEmpty() ? -1 : r.first().value(0).toInt();
}

inline void exec(const QString& path, const QStringList& statements, const QList<QVariantList>& params = {})
{
    auto cn = basDatabase::OpenRawConnection(path);
    ASSERT_NE(cn, nullptr) << path.toStdString();
    for (int i = 0; i < statements.size(); ++i)
        basDatabase::Execute(*cn, statements[i], params.value(i));
}

// A round's hole rows: hole h scores par + (h % 3) - 1.
inline void addHoles(const basDatabase::Connection& cn, const QVariantList& round, int key, int from, int to,
                     const QString& keyColumn = QStringLiteral("ScoreIndex"))
{
    for (int h = from; h <= to; ++h) {
        const int par = h % 3 == 0 ? 3 : (h % 5 == 0 ? 5 : 4);
        basDatabase::Execute(
            cn,
            QStringLiteral("INSERT INTO ScoreDetails (LastName, FirstName, CourseName, Tees, Date, %1, Hole, "
                           "Score, Putts, PAR, Fairway, GreenInRegulation) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(keyColumn),
            {round[0], round[1], round[2], round[3], round[4], key, h, par + h % 3 - 1, 1 + h % 2, par,
             par == 3 ? -1 : h % 2, h % 3 == 0 ? 1 : 0});
    }
}

// Fills a database of the current layout with a small but varied set of a
// user's rows: golfers (one with a quote in the name, one without a gender),
// two sets of tees, one with hole data, and rounds whose keys have gaps, with
// and without details, one with a longer Used code, plus rows the upgrade must
// not carry (ScoringRecord, an extra UnratedTees band).
inline void fillSample(const QString& path)
{
    auto cn = basDatabase::OpenRawConnection(path);
    ASSERT_NE(cn, nullptr);
    using basDatabase::Execute;
    const QString golfer = QStringLiteral("INSERT INTO HandicapLog VALUES (?, ?, ?, ?, ?)");
    Execute(*cn, golfer,
            {QStringLiteral("O'Brien"), QStringLiteral("Sean"), QStringLiteral("M"), 12.3, QStringLiteral("Oak Hill")});
    Execute(*cn, golfer, {QStringLiteral("Lee"), QStringLiteral("Ann"), QStringLiteral("F"), -1000.0, QVariant()});
    Execute(*cn, golfer, {QStringLiteral("Ng"), QStringLiteral("Bo"), QVariant(), -1000.0, QVariant()});
    const QString tees = QStringLiteral("INSERT INTO CourseLog VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    Execute(*cn, tees,
            {QStringLiteral("Oak Hill"), QStringLiteral("Blue"), 71.2, 131, 35.5, 129, 35.7, 133, 36, 36, 72, 3500,
             3450, 6950});
    Execute(*cn, tees,
            {QStringLiteral("Oak Hill"), QStringLiteral("White"), 69.9, 125, 34.8, 122, QVariant(), QVariant(), 36, 36,
             72, 3300, 3200, 6500});
    for (int h = 1; h <= 18; ++h) {
        Execute(*cn, QStringLiteral("INSERT INTO CourseDetails VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("Oak Hill"), QStringLiteral("Blue"), h, h % 3 == 0 ? 3 : 4, 150 + h * 20,
                 (h * 7) % 18 + 1});
    }
    const QString round =
        QStringLiteral("INSERT INTO ScoreLog VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    struct R {
        const char* last;
        const char* first;
        const char* date;
        int key;
        const char* holes;
        const char* used;
        int details;
    };
    const R rounds[] = {
        {"O'Brien", "Sean", "2020-05-01", 3, "18-holes", "Y", 1},
        {"O'Brien", "Sean", "2020-05-09", 7, "9-holes (front)", "Yes", 1},
        {"Lee", "Ann", "2021-06-02", 8, "18-holes", "N", 0},
        {"Lee", "Ann", "2021-06-12", 12, "18-holes", "C", 1},
    };
    for (const R& r : rounds) {
        const QVariantList v{QString::fromUtf8(r.last), QString::fromUtf8(r.first), QStringLiteral("Oak Hill"),
                             QStringLiteral("Blue"), QString::fromUtf8(r.date)};
        Execute(*cn, round,
                v + QVariantList{r.key, QString::fromUtf8(r.holes), 88, 86, 71.2, 131, 12.9, QString::fromUtf8(r.used),
                                 r.details, QStringLiteral("H"), 2, -1, 3, 1, 2, 1});
        const bool nine = QString::fromUtf8(r.holes).startsWith(QLatin1Char('9'));
        // Round 8 was saved without details, yet hole rows with its key are left
        // over from an earlier edit: they must not travel.
        addHoles(*cn, v, r.key, 1, r.details ? (nine ? 9 : 18) : 4);
    }
    // Rounds 13 to 20 were deleted: the key counter stands above the highest key.
    Execute(*cn, QStringLiteral("UPDATE sqlite_sequence SET seq = 20 WHERE name = 'ScoreLog'"));
    Execute(
        *cn,
        QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, CourseName, ScoreIndex) VALUES (?, ?, ?, ?)"),
        {QStringLiteral("O'Brien"), QStringLiteral("Sean"), QStringLiteral("Oak Hill"), 3});
    Execute(*cn, QStringLiteral("INSERT INTO UnratedTees VALUES (?, ?, ?, ?, ?)"),
            {QStringLiteral("Men"), 999, 1000, 9.9, 9});
}

// The layouts of an older program's file, each taking its own way through
// the upgrade's copy: the template's columns with every hole row belonging to
// a round saved with details, the same with hole rows left over from a round
// without details, fewer columns, and the Round column in place of ScoreIndex.
enum class OlderLayout { SameColumns, StrayHoleRows, FewerColumns, RoundColumn };

// A new file at path holding the sample as an older program's file, whose
// layout kept no row single: a golfer twice (once in another letter case, as
// the new layout compares names), a set of tees, a hole of a set of tees and a
// round's hole twice, and a stray hole row of the round without details
// twice. Each row stored again comes after the first one and holds other
// values. Returns, for each table, the highest rowid before those rows.
inline QHash<QString, qint64> fillOlder(const QString& path, OlderLayout layout)
{
    create(path);
    fillSample(path);
    exec(path, {QStringLiteral("DROP INDEX HandicapLogGolfer"), QStringLiteral("DROP INDEX CourseLogTees"),
                QStringLiteral("DROP INDEX CourseDetailsHole"), QStringLiteral("DROP INDEX ScoreDetailsRoundHole"),
                // The codes are another test's matter.
                QStringLiteral("UPDATE ScoreLog SET Used = 'Y' WHERE Used = 'Yes'")});
    if (layout == OlderLayout::SameColumns)
        exec(path, {QStringLiteral("DELETE FROM ScoreDetails WHERE ScoreIndex = 8")});
    QHash<QString, qint64> before;
    for (const char* table : {"HandicapLog", "CourseLog", "CourseDetails", "ScoreLog", "ScoreDetails"}) {
        before.insert(QLatin1String(table),
                      rows(path, QStringLiteral("SELECT MAX(rowid) FROM %1").arg(QLatin1String(table)))
                          .value(0)
                          .value(0)
                          .toLongLong());
    }
    exec(path, {QStringLiteral("INSERT INTO HandicapLog VALUES ('Lee', 'Ann', 'M', 5.4, 'Elm')"),
                QStringLiteral("INSERT INTO HandicapLog VALUES ('O''BRIEN', 'sean', 'F', 20.1, NULL)"),
                QStringLiteral("INSERT INTO CourseLog (CourseName, Tees, OverallRating, OverallSlope) "
                               "VALUES ('oak hill', 'BLUE', 74.5, 140)"),
                QStringLiteral("INSERT INTO CourseDetails VALUES ('Oak Hill', 'Blue', 5, 5, 999, 1)"),
                QStringLiteral("INSERT INTO ScoreDetails SELECT LastName, FirstName, CourseName, Tees, Date, "
                               "ScoreIndex, Hole, Score + 5, Putts, PAR, Fairway, GreenInRegulation "
                               "FROM ScoreDetails WHERE ScoreIndex IN (3, 8) AND Hole = 2")});
    if (layout == OlderLayout::FewerColumns) {
        exec(path, {QStringLiteral("ALTER TABLE HandicapLog DROP COLUMN HomeCourseName"),
                    QStringLiteral("ALTER TABLE CourseLog DROP COLUMN TotalYards"),
                    QStringLiteral("ALTER TABLE CourseDetails DROP COLUMN Handicap"),
                    QStringLiteral("ALTER TABLE ScoreLog DROP COLUMN CombinedIndex"),
                    QStringLiteral("ALTER TABLE ScoreDetails DROP COLUMN GreenInRegulation")});
    }
    if (layout == OlderLayout::RoundColumn) {
        exec(path, {QStringLiteral("ALTER TABLE ScoreLog RENAME COLUMN ScoreIndex TO Round"),
                    QStringLiteral("ALTER TABLE ScoreDetails RENAME COLUMN ScoreIndex TO Round")});
    }
    return before;
}

} // namespace QvrFiles
