#include "data/Upgrade.h"

#include "data/BackupRestore.h"
#include "data/RoundCodes.h"
#include "data/basDatabase.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <future>

#include <unistd.h>

namespace Upgrade {

namespace {

using basDatabase::Connection;
using basDatabase::DbError;

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

bool isFile(const QString& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(fsPath(path), ec);
}

bool exists(const QString& path)
{
    std::error_code ec;
    return std::filesystem::exists(fsPath(path), ec);
}

// Column names come from the files' own layouts, never from what a user typed;
// they are quoted all the same.
QString id(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The columns of a table in the attached old database ("old") or the working
// copy ("main"), in their order. A table that is missing is a failure.
QStringList columnsOf(const Connection& cn, const char* schema, const QString& table)
{
    auto rs = basDatabase::Rows(cn, QStringLiteral("PRAGMA %1.table_info(%2)").arg(QLatin1String(schema), id(table)),
                                {}, QStringLiteral("Unable to read the layout of %1.").arg(table));
    QStringList names;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        names << rs->text(QStringLiteral("name"));
    if (names.isEmpty()) {
        throw DbError(-1, QStringLiteral("The table %1 is missing from the %2.")
                              .arg(table, QLatin1String(qstrcmp(schema, "old") == 0 ? "database" : "update template")));
    }
    return names;
}

// The copy is by column position: the template keeps every old column at its
// old place and may add columns after them.
void requireRoom(const QStringList& oldColumns, const QStringList& newColumns, const QString& table)
{
    if (newColumns.size() < oldColumns.size()) {
        throw DbError(-1, QStringLiteral("The update template's table %1 has %2 columns where the database has %3.")
                              .arg(table)
                              .arg(newColumns.size())
                              .arg(oldColumns.size()));
    }
}

qint64 count(const Connection& cn, const QString& table)
{
    return basDatabase::Scalar(cn, QStringLiteral("SELECT COUNT(*) FROM old.%1").arg(id(table))).toLongLong();
}

// What one INSERT ... SELECT did: the rows it wrote, and those it left out
// because they repeated the key of a row written before them.
struct Copied {
    qint64 rows = 0;
    qint64 leftOut = 0;
};

// The rows gone through: the progress bar's value, and how many of them were
// left out.
class Bar {
public:
    explicit Bar(Progress* p) : m_p(p) {}
    void status(const QString& text)
    {
        if (m_p)
            m_p->setStatus(text);
    }
    void start(qint64 total)
    {
        m_max = static_cast<int>(std::min<qint64>(total, INT32_MAX));
        if (m_p) {
            m_p->setMaximum(m_max);
            m_p->setValue(0);
        }
    }
    void add(qint64 rows)
    {
        m_value = static_cast<int>(std::min<qint64>(m_value + rows, m_max));
        if (m_p)
            m_p->setValue(m_value);
    }
    // Rows left out are gone through as much as those copied: the bar ends
    // where it would have ended with them.
    void add(const Copied& copied)
    {
        add(copied.rows + copied.leftOut);
        m_leftOut += copied.leftOut;
    }
    qint64 leftOut() const { return m_leftOut; }

private:
    Progress* m_p;
    int m_max = 0;
    int m_value = 0;
    qint64 m_leftOut = 0;
};

// A longer Used code of an older layout keeps its first letter. The blanks
// around it go first, as every reader of the codes leaves them out: " E" is
// the excluded mark, not a blank.
QString usedCode(const QString& column)
{
    return QStringLiteral("substr(%1, 1, 1)").arg(RoundCodes::sqlTrimmed(column));
}

// The copy by column position: old column i goes into new column i, a Used
// code keeps its first letter, and a new ScoreIndex facing any other old
// column is left for the database to fill.
struct ColumnMap {
    QStringList targets;
    QStringList values;
    bool keyWritten = false; // the new ScoreIndex receives the old one
};

ColumnMap mapColumns(const QStringList& from, const QStringList& to, const QString& source)
{
    const QLatin1String key("ScoreIndex");
    ColumnMap map;
    for (int i = 0; i < from.size(); ++i) {
        if (to[i] == key && from[i] != key && from[i] != QLatin1String("Used"))
            continue;
        map.targets << id(to[i]);
        map.values << (from[i] == QLatin1String("Used") ? usedCode(source + id(from[i])) : source + id(from[i]));
        map.keyWritten = map.keyWritten || (from[i] == key && to[i] == key);
    }
    return map;
}

// The columns of the unique key that keeps a table's rows single in the
// current layout (schema.sql), or nothing for a table without one. An older
// program's file kept nothing single: it may hold a golfer, a set of tees, a
// hole of a set of tees or a round's hole twice.
QString uniqueKey(const QString& table)
{
    if (table == QLatin1String("HandicapLog"))
        return QStringLiteral("LastName, FirstName");
    if (table == QLatin1String("CourseLog"))
        return QStringLiteral("CourseName, Tees");
    if (table == QLatin1String("CourseDetails"))
        return QStringLiteral("CourseName, Tees, Hole");
    if (table == QLatin1String("ScoreDetails"))
        return QStringLiteral("ScoreIndex, Hole");
    return {};
}

// SQLite's result code of a constraint that a row broke, with or without the
// extended part that says which kind.
bool brokeAConstraint(const DbError& e)
{
    return (e.number() & 0xff) == 19; // SQLITE_CONSTRAINT
}

// One INSERT ... SELECT of old rows into a table of the working copy.
struct RowCopy {
    QString table;       // the table written
    QString insert;      // "INSERT INTO main.<table> (...) "
    QString select;      // "[WITH ...] SELECT ... FROM ..."
    QString where;       // which of the rows go; empty for all of them
    QString row;         // the old rows' rowid: of rows that share a key, the first by it goes
    bool ordered = true; // the rows go in that order even when none repeats a key
    QVariantList params; // bound to the statement
};

// Copies the rows in one statement. Should one repeat the unique key of a row
// written before it, the statement has written nothing, and the copy runs
// again leaving out every row that repeats the key: of the rows that share it,
// the first in the old table's order goes across. Only that key is let off so:
// a row that breaks anything else (a value its column cannot take, another
// key) stops the copy with the failure it met the first time.
Copied copyRows(const Connection& cn, const RowCopy& c)
{
    const QString where = c.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.where;
    const QString key = uniqueKey(c.table);
    std::exception_ptr failure;
    try {
        const QString order = c.ordered ? QStringLiteral(" ORDER BY ") + c.row : QString();
        return {basDatabase::Execute(cn, c.insert + c.select + where + order, c.params), 0};
    } catch (const DbError& e) {
        if (key.isEmpty() || !brokeAConstraint(e))
            throw;
        failure = std::current_exception();
    }
    Copied copied;
    try {
        // The WHERE clause keeps SQLite from reading the ON of the conflict
        // clause as a join's.
        copied.rows = basDatabase::Execute(
            cn,
            QStringLiteral("%1%2 WHERE %3 ORDER BY %4 ON CONFLICT (%5) DO NOTHING")
                .arg(c.insert, c.select, c.where.isEmpty() ? QStringLiteral("true") : c.where, c.row, key),
            c.params);
    } catch (const DbError&) {
        std::rethrow_exception(failure);
    }
    const qint64 offered =
        basDatabase::Scalar(cn, QStringLiteral("SELECT COUNT(*) FROM (%1%2)").arg(c.select, where), c.params)
            .toLongLong();
    copied.leftOut = offered - copied.rows;
    return copied;
}

// Every row of a table whose layout the template kept as it was. SQLite
// copies such rows (and their index entries) as they are stored, without
// taking them apart and building them again: several times faster than a copy
// column by column on a lifetime of hole rows. (Not in any set order, which
// would keep SQLite from it.)
Copied copyWhole(const Connection& cn, const QString& table)
{
    RowCopy c;
    c.table = table;
    c.insert = QStringLiteral("INSERT INTO main.%1 ").arg(id(table));
    c.select = QStringLiteral("SELECT * FROM old.%1").arg(id(table));
    c.row = QStringLiteral("rowid");
    c.ordered = false;
    return copyRows(cn, c);
}

// HandicapLog, CourseLog, CourseDetails: every row, by column position.
void copyTable(const Connection& cn, const QString& table, Bar& bar)
{
    const QStringList from = columnsOf(cn, "old", table);
    const QStringList to = columnsOf(cn, "main", table);
    requireRoom(from, to, table);
    if (from == to && !from.contains(QLatin1String("Used"))) {
        bar.add(copyWhole(cn, table));
        return;
    }
    const ColumnMap map = mapColumns(from, to, QString());
    RowCopy c;
    c.table = table;
    c.insert = QStringLiteral("INSERT INTO main.%1 (%2) ").arg(id(table), map.targets.join(QLatin1String(", ")));
    c.select = QStringLiteral("SELECT %1 FROM old.%2").arg(map.values.join(QLatin1String(", ")), id(table));
    c.row = QStringLiteral("rowid");
    bar.add(copyRows(cn, c));
}

// Keys are never given twice: the old database's counter, which may stand
// above its highest key after deletions, carries over with the kept keys.
void keepKeyCounter(const Connection& cn)
{
    // A file whose tables never had a counter has no sqlite_sequence table.
    if (basDatabase::FirstColumn(
            cn, QStringLiteral("SELECT name FROM old.sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"),
            {}, QStringLiteral("Unable to read the tables of the database."))
            .isEmpty())
        return;
    auto seq = basDatabase::Rows(cn, QStringLiteral("SELECT seq FROM old.sqlite_sequence WHERE name = 'ScoreLog'"), {},
                                 QStringLiteral("Unable to read the key counter of the rounds."));
    if (seq->eof())
        return;
    const qint64 old = seq->value(0).toLongLong();
    if (basDatabase::Execute(
            cn, QStringLiteral("UPDATE main.sqlite_sequence SET seq = MAX(seq, ?) WHERE name = 'ScoreLog'"), {old}) ==
        0)
        basDatabase::Execute(cn, QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES ('ScoreLog', ?)"),
                             {old});
}

// A hole row belongs to the round with its key and the same golfer, date,
// course and tees. "IS" is "=" that also pairs NULL with NULL: an older file
// may hold a golfer without a first name, and her hole rows stay hers.
constexpr QLatin1StringView kSameRound(
    "d.LastName IS r.LastName AND d.FirstName IS r.FirstName AND d.Date IS r.Date AND d.CourseName IS r.CourseName "
    "AND d.Tees IS r.Tees");

// Whether every hole row of the database at `path` belongs to a round saved
// with details: then the hole rows copied are all of them. Keys are unique
// among the rounds, so a hole row meets one round at most.
bool everyHoleRowHasItsRound(const QString& path)
{
    auto cn = basDatabase::OpenRawConnection(path);
    if (!cn)
        throw DbError(-1, QStringLiteral("Unable to open the database."));
    const qint64 holes = basDatabase::Scalar(*cn, QStringLiteral("SELECT COUNT(*) FROM ScoreDetails")).toLongLong();
    const qint64 belonging =
        basDatabase::Scalar(*cn, QStringLiteral("SELECT COUNT(*) FROM ScoreDetails AS d JOIN ScoreLog AS r ON "
                                                "r.ScoreIndex = d.ScoreIndex AND %1 WHERE r.Details <> 0")
                                     .arg(kSameRound))
            .toLongLong();
    return holes == belonging;
}

// The look at every hole row reads the old file alone: it runs on a connection
// of its own while the rounds, and then all the hole rows as stored, go in, so
// the upgrade waits for the longer of the two rather than for both. It starts
// once the copy's transaction reads the old file, which no one can then change
// until the copy is done: both see the same rows.
std::future<bool> startHoleRowCheck(const QString& oldPath)
{
    return std::async(std::launch::async, [oldPath] { return everyHoleRowHasItsRound(oldPath); });
}

// What the copy of the rounds knows of the old layout.
struct ScoreLayout {
    QStringList from;           // the old ScoreLog's columns
    QStringList to;             // the template's
    bool keyed = false;         // the old rounds have a ScoreIndex
    bool linkedByRound = false; // the old hole rows link to their round by a Round column
    QString newKey;             // a new key by the old rows' order, from newKeyBase on
    QVariantList newKeyBase;
};

// Rounds keep their ScoreIndex; rounds of the older layout get new keys.
void copyRounds(const Connection& cn, const ScoreLayout& layout, Bar& bar)
{
    if (layout.from == layout.to) {
        // The same layout: the rounds as they are, and then a Used code keeps
        // its first letter, as the copy by column position gives it.
        bar.add(copyWhole(cn, QStringLiteral("ScoreLog")));
        basDatabase::Execute(cn, QStringLiteral("UPDATE main.ScoreLog SET Used = %1 WHERE length(Used) > 1")
                                     .arg(usedCode(QStringLiteral("Used"))));
        return;
    }
    ColumnMap map = mapColumns(layout.from, layout.to, QStringLiteral("s."));
    if (!map.keyWritten) {
        map.targets << id(QStringLiteral("ScoreIndex"));
        map.values << layout.newKey;
    }
    bar.add(basDatabase::Execute(
        cn,
        QStringLiteral("INSERT INTO main.ScoreLog (%1) SELECT %2 FROM old.ScoreLog AS s ORDER BY s.rowid")
            .arg(map.targets.join(QLatin1String(", ")), map.values.join(QLatin1String(", "))),
        map.keyWritten ? QVariantList{} : layout.newKeyBase));
}

// All the hole rows as they are stored, kept when the check finds that each
// belongs to a round saved with details; otherwise taken back again.
bool copyHoleRowsAsStored(const Connection& cn, std::future<bool>& check, Bar& bar)
{
    basDatabase::Execute(cn, QStringLiteral("SAVEPOINT holeRows"));
    const Copied copied = copyWhole(cn, QStringLiteral("ScoreDetails"));
    const bool kept = check.get();
    if (kept)
        bar.add(copied);
    else
        basDatabase::Execute(cn, QStringLiteral("ROLLBACK TO holeRows"));
    basDatabase::Execute(cn, QStringLiteral("RELEASE holeRows"));
    return kept;
}

// The hole rows of the rounds saved with details, one by one under their
// round's key.
void copyHoleRows(const Connection& cn, const ScoreLayout& layout, const QStringList& holeFrom,
                  const QStringList& holeTo, Bar& bar)
{
    const QString key = QStringLiteral("ScoreIndex");
    // Row by row, the hole rows go into the indexes out of order: a larger
    // page cache keeps those pages in memory. (The copy as stored runs faster
    // with the small one.)
    basDatabase::Execute(cn, QStringLiteral("PRAGMA main.cache_size = -65536"));
    QStringList holeTargets;
    QStringList holeValues;
    for (int i = 0; i < holeFrom.size(); ++i) {
        holeTargets << id(holeTo[i]);
        holeValues << (holeTo[i] == key ? QStringLiteral("r.HoleKey") : QStringLiteral("d.") + id(holeFrom[i]));
    }
    // The rounds with their keys for the hole rows: the old key, or the new
    // one where the old layout had none.
    const QString rounds =
        QStringLiteral("WITH r AS (SELECT s.LastName, s.FirstName, s.Date, s.CourseName, s.Tees, s.Details, "
                       "%1 AS HoleKey, %2 AS OldKey, %3 AS Round FROM old.ScoreLog AS s) ")
            .arg(layout.keyed ? QStringLiteral("s.") + id(key) : layout.newKey,
                 layout.keyed ? QStringLiteral("s.") + id(key) : QStringLiteral("-1"),
                 layout.linkedByRound ? QStringLiteral("COALESCE(s.\"Round\", -1)") : QStringLiteral("-1"));
    RowCopy c;
    c.table = QStringLiteral("ScoreDetails");
    c.insert = QStringLiteral("INSERT INTO main.ScoreDetails (%1) ").arg(holeTargets.join(QLatin1String(", ")));
    const QString select =
        rounds +
        QStringLiteral("SELECT %1 FROM r JOIN old.ScoreDetails AS d ON ").arg(holeValues.join(QLatin1String(", ")));
    c.row = QStringLiteral("d.rowid");
    // Hole rows go in the order the join finds them, unless some repeat a hole.
    c.ordered = false;
    if (layout.linkedByRound) {
        // A Round above 0 links the hole rows of the older layout to their round.
        c.select = select + QStringLiteral("d.\"Round\" = r.Round AND %1").arg(kSameRound);
        c.where = QStringLiteral("r.Details <> 0 AND r.Round > 0");
        c.params = layout.keyed ? QVariantList{} : layout.newKeyBase;
        bar.add(copyRows(cn, c));
    }
    if (layout.keyed) {
        c.select = select + QStringLiteral("d.%1 = r.OldKey AND %2").arg(id(key), kSameRound);
        c.where = QStringLiteral("r.Details <> 0 AND r.Round <= 0");
        c.params = {};
        bar.add(copyRows(cn, c));
    }
    // A round of the older layout without a Round link has no hole rows that
    // could be told apart from another round's; none are copied for it.
}

// ScoreLog, and the hole rows of its rounds saved with details. Rounds keep
// their ScoreIndex; rounds of the older layout (a Round column linking the
// hole rows instead of ScoreIndex) get new keys, which their hole rows take.
void copyScores(const Connection& cn, const QString& oldPath, Bar& bar)
{
    const QString scoreLog = QStringLiteral("ScoreLog");
    const QString scoreDetails = QStringLiteral("ScoreDetails");
    const QString key = QStringLiteral("ScoreIndex");
    ScoreLayout layout;
    layout.from = columnsOf(cn, "old", scoreLog);
    layout.to = columnsOf(cn, "main", scoreLog);
    requireRoom(layout.from, layout.to, scoreLog);
    if (!layout.to.contains(key))
        throw DbError(-1, QStringLiteral("The update template's table ScoreLog has no ScoreIndex column."));
    layout.keyed = layout.from.contains(key);
    layout.linkedByRound = layout.from.contains(QStringLiteral("Round"));

    const bool holes = layout.from.contains(QStringLiteral("Details"));
    QStringList holeFrom;
    QStringList holeTo;
    if (holes) {
        holeFrom = columnsOf(cn, "old", scoreDetails);
        holeTo = columnsOf(cn, "main", scoreDetails);
        requireRoom(holeFrom, holeTo, scoreDetails);
    }
    // Hole rows keyed as the rounds are, in the same layout, may go as stored.
    std::future<bool> check;
    if (holes && layout.keyed && !layout.linkedByRound && holeFrom == holeTo)
        check = startHoleRowCheck(oldPath);

    // New keys continue the template's own numbering, as the database would give them.
    const qint64 base = std::max(
        basDatabase::Scalar(cn, QStringLiteral("SELECT COALESCE(MAX(ScoreIndex), 0) FROM main.ScoreLog")).toLongLong(),
        basDatabase::Scalar(
            cn, QStringLiteral("SELECT COALESCE(MAX(seq), 0) FROM main.sqlite_sequence WHERE name = 'ScoreLog'"))
            .toLongLong());
    layout.newKey = QStringLiteral("(? + row_number() OVER (ORDER BY s.rowid))");
    layout.newKeyBase = QVariantList{base};

    copyRounds(cn, layout, bar);
    if (layout.keyed)
        keepKeyCounter(cn);
    if (!holes || (check.valid() && copyHoleRowsAsStored(cn, check, bar)))
        return;
    copyHoleRows(cn, layout, holeFrom, holeTo, bar);
}

} // namespace

QString DatabaseFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Quorvale.qvr"));
}

QString TemplateFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("Update.qvr"));
}

QString BackupFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("quorvale.bak"));
}

Action PendingAction(const QString& folder)
{
    if (!exists(TemplateFile(folder)))
        return Action::None;
    return exists(DatabaseFile(folder)) ? Action::Upgrade : Action::Install;
}

void InstallTemplate(const QString& folder)
{
    const QString from = TemplateFile(folder);
    const QString to = DatabaseFile(folder);
    if (!isFile(from))
        throw BackupRestore::FileError(EISDIR, QStringLiteral("%1 is not a file").arg(from));
    if (exists(to))
        throw BackupRestore::FileError(EEXIST, QStringLiteral("%1 exists already").arg(to));
    // A copy, not a rename: the database is a file of the user's own with the
    // mode of any new file, whoever owns the template and whatever its mode.
    // It appears whole or not at all; should the template outlive it, the next
    // start takes the database's rows through it, which are none.
    BackupRestore::CopyReplacing(from, to);
    if (::unlink(QFile::encodeName(from).constData()) != 0)
        throw BackupRestore::FileError(errno, QStringLiteral("Unable to delete %1").arg(from));
}

void RemoveLeftovers(const QString& folder)
{
    BackupRestore::RemoveLeftovers(DatabaseFile(folder));
    BackupRestore::RemoveLeftovers(BackupFile(folder));
}

Result CopyUserRows(const QString& oldPath, const QString& newPath, Progress* progress)
{
    Bar bar(progress);
    auto cn = basDatabase::OpenRawConnection(newPath);
    if (!cn)
        throw DbError(-1, QStringLiteral("Unable to open the update template."));
    if (!isFile(oldPath))
        throw DbError(-1, QStringLiteral("Unable to open the database."));
    basDatabase::Execute(*cn, QStringLiteral("PRAGMA temp_store = MEMORY"));
    basDatabase::Execute(*cn, QStringLiteral("ATTACH DATABASE ? AS old"), {oldPath});
    // Whatever mode the old file was left in, its file alone holds its rows
    // when it is copied to the backup file.
    basDatabase::Execute(*cn, QStringLiteral("PRAGMA old.journal_mode = DELETE"));
    {
        basDatabase::Transaction tx(*cn);
        qint64 total = 0;
        for (const char* table : {"HandicapLog", "CourseLog", "CourseDetails", "ScoreLog", "ScoreDetails"})
            total += count(*cn, QLatin1String(table));
        bar.start(total);

        bar.status(QStringLiteral("Copying handicap data"));
        copyTable(*cn, QStringLiteral("HandicapLog"), bar);
        bar.status(QStringLiteral("Copying course data"));
        copyTable(*cn, QStringLiteral("CourseLog"), bar);
        copyTable(*cn, QStringLiteral("CourseDetails"), bar);
        bar.status(QStringLiteral("Copying score data"));
        copyScores(*cn, oldPath, bar);
        tx.commit();
    }
    basDatabase::Execute(*cn, QStringLiteral("DETACH DATABASE old"));
    return {bar.leftOut()};
}

Result UpgradeDatabase(const QString& folder, Progress* progress)
{
    const QString database = DatabaseFile(folder);
    const QString update = TemplateFile(folder);
    if (!isFile(update))
        throw BackupRestore::FileError(EISDIR, QStringLiteral("%1 is not a file").arg(update));

    // The template itself is never written: a failure anywhere before the
    // rename leaves both files as they were, and the next start begins again.
    QString work;
    Result result;
    try {
        // The working copy takes the database's place, with its permissions.
        work = BackupRestore::CopyBeside(update, database);
        result = CopyUserRows(database, work, progress);
        if (progress)
            progress->setStatus(QStringLiteral("Restoring ..."));
        BackupRestore::CopyReplacing(database, BackupFile(folder));
        BackupRestore::RenameReplacing(work, database);
    } catch (...) {
        BackupRestore::RemoveLeftovers(database);
        throw;
    }
    // Should this fail, the next start repeats the upgrade from the upgraded
    // database into a clean template: nothing is copied twice.
    if (::unlink(QFile::encodeName(update).constData()) != 0)
        throw BackupRestore::FileError(errno, QStringLiteral("Unable to delete %1").arg(update));
    return result;
}

} // namespace Upgrade
