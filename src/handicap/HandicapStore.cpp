#include "handicap/HandicapStore.h"

#include "data/GolferRows.h"
#include "data/StoredValue.h"

#include <QSqlError>
#include <QSqlQuery>

using basDatabase::Connection;
using basDatabase::DbError;
using basDatabase::Execute;
using basDatabase::Resultset;
using basDatabase::Rows;
using HandicapEngine::RecordEntry;
using HandicapEngine::Round;
using HandicapEngine::RoundMark;

namespace HandicapStore {

namespace {

// One statement prepared once and run as often as needed with new values, so a
// few hundred changed rounds do not cost a few hundred compilations.
class Statement {
public:
    Statement(const Connection& cn, const QString& sql) : m_query(cn.db()), m_sql(sql), m_prepared(sql)
    {
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            fail();
    }

    QSqlQuery& run(const QVariantList& values)
    {
        // A name that holds bytes that are no UTF-8 is bound as those bytes,
        // which takes the statement in another form.
        QVariantList exact = values;
        const QString sql = StoredValue::bindExactly(m_sql, exact);
        if (sql != m_prepared) {
            if (!m_query.prepare(sql))
                fail();
            m_prepared = sql;
        }
        for (int i = 0; i < exact.size(); ++i)
            m_query.bindValue(i, exact[i]);
        if (!m_query.exec())
            fail();
        return m_query;
    }

    // A step of reading the rows can fail too.
    void checkRead() const
    {
        if (m_query.lastError().isValid())
            fail();
    }

private:
    [[noreturn]] void fail() const { throw basDatabase::ErrorOf(m_query.lastError()); }

    QSqlQuery m_query;
    const QString m_sql;
    QString m_prepared;
};

QVariant nullInteger()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

// The columns of a ScoringRecord row, in the order of kRecordColumns.
const char* const kRecordColumns = "LastName, FirstName, CourseName, Date, ScoreIndex, CombinedIndex, Score, Rating, "
                                   "Slope, Differential, Used, Details";

QVariantList recordValues(const QString& lastName, const QString& firstName, const RecordEntry& e)
{
    return {basDatabase::StoredName(lastName), basDatabase::StoredName(firstName), e.courseName,
            basDatabase::DateText(e.date), e.scoreIndex, e.combinedIndex ? QVariant(*e.combinedIndex) : nullInteger(),
            e.score ? QVariant(*e.score) : nullInteger(), e.ratingTenths / 10.0, e.slope, e.differentialTenths / 10.0,
            e.used ? QStringLiteral("Y") : QStringLiteral("N"),
            // An 18-hole entry's Details is empty text, not "no value".
            e.details.isEmpty() ? QVariant(QString::fromLatin1("", 0)) : QVariant(e.details)};
}

// Whether a stored value is the one that writing `written` would store: texts
// exactly, numbers by value, NULL only as NULL.
bool sameStored(const QVariant& stored, const QVariant& written)
{
    if (stored.isNull() || written.isNull())
        return stored.isNull() && written.isNull();
    const bool storedText = stored.typeId() == QMetaType::QString;
    const bool writtenText = written.typeId() == QMetaType::QString;
    if (storedText || writtenText)
        return storedText && writtenText && stored.toString() == written.toString();
    return stored.toDouble() == written.toDouble();
}

// Whether the golfer's stored ScoringRecord rows are, in the order they were
// written, exactly the rows writing `record` would leave.
bool recordIsStored(const Connection& cn, const QString& lastName, const QString& firstName,
                    const QVector<RecordEntry>& record)
{
    QVariantList params;
    const QString where = basDatabase::GolferIs(lastName, firstName, params);
    Statement select(cn, QStringLiteral("SELECT %1 FROM ScoringRecord WHERE %2 ORDER BY rowid")
                             .arg(QLatin1String(kRecordColumns), where));
    QSqlQuery& q = select.run(params);
    qsizetype at = 0;
    bool same = true;
    while (same && q.next()) {
        if (at >= record.size()) {
            same = false;
            break;
        }
        const QVariantList written = recordValues(lastName, firstName, record[at++]);
        for (int i = 0; same && i < written.size(); ++i)
            same = sameStored(q.value(i), written[i]);
    }
    select.checkRead();
    return same && at == record.size();
}

void writeRecord(const Connection& cn, const QString& lastName, const QString& firstName,
                 const QVector<RecordEntry>& record)
{
    QVariantList params;
    const QString where = basDatabase::GolferIs(lastName, firstName, params);
    Statement(cn, QStringLiteral("DELETE FROM ScoringRecord WHERE ") + where).run(params);
    Statement insert(cn, QStringLiteral("INSERT INTO ScoringRecord (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                             .arg(QLatin1String(kRecordColumns)));
    for (const RecordEntry& e : record)
        insert.run(recordValues(lastName, firstName, e));
}

void writeMarks(const Connection& cn, const QVector<RoundMark>& marks)
{
    if (marks.isEmpty())
        return;
    Statement update(cn, QStringLiteral("UPDATE ScoreLog SET Used = ?, CombinedIndex = ? WHERE ScoreIndex = ?"));
    for (const RoundMark& m : marks)
        update.run({m.used, m.combinedIndex, m.scoreIndex});
}

} // namespace

namespace {

// What the recomputation changes, worked out before anything is written.
struct Changes {
    Outcome outcome;
    bool record = false;
    bool index = false;
    bool any() const { return record || index || !outcome.changedMarks.isEmpty(); }
};

Changes changesOf(const Connection& cn, const QString& lastName, const QString& firstName, const QVector<Round>& rounds,
                  const HandicapEngine::GenderQuestion& askGender)
{
    Changes changes;
    Outcome& outcome = changes.outcome;
    QString gender;
    QVariant storedIndex;
    {
        QVariantList params;
        const QString where = basDatabase::GolferIs(lastName, firstName, params);
        Statement golfer(cn, QStringLiteral("SELECT Gender, Handicap FROM HandicapLog WHERE ") + where);
        QSqlQuery& q = golfer.run(params);
        outcome.golferFound = q.next();
        if (outcome.golferFound) {
            gender = q.value(0).toString();
            storedIndex = q.value(1);
        }
    }
    // The question needs a golfer row to keep its answer in.
    outcome.result =
        HandicapEngine::Compute(rounds, gender, outcome.golferFound ? askGender : HandicapEngine::GenderQuestion{});
    const HandicapEngine::Result& result = outcome.result;

    // Only what differs is written: choosing a golfer whose rounds have not
    // changed since the last choice writes nothing and waits for no disk.
    outcome.changedMarks = HandicapEngine::ChangedMarks(rounds, result);
    changes.record = !recordIsStored(cn, lastName, firstName, result.record);
    changes.index = outcome.golferFound && (result.genderAsked || !sameStored(storedIndex, result.storedIndex()));
    return changes;
}

void writeChanges(const Connection& cn, const QString& lastName, const QString& firstName, Changes& changes)
{
    const HandicapEngine::Result& result = changes.outcome.result;
    if (changes.record)
        writeRecord(cn, lastName, firstName, result.record);
    writeMarks(cn, changes.outcome.changedMarks);
    if (changes.index) {
        QVariantList params{result.storedIndex()};
        QString set = QStringLiteral("Handicap = ?");
        if (result.genderAsked) {
            set += QStringLiteral(", Gender = ?");
            params << result.gender;
        }
        const QString where = basDatabase::GolferIs(lastName, firstName, params);
        Statement(cn, QStringLiteral("UPDATE HandicapLog SET %1 WHERE %2").arg(set, where)).run(params);
    }
    changes.outcome.wrote = true;
}

} // namespace

Outcome Recompute(const Connection& cn, const QString& lastName, const QString& firstName, const QVector<Round>& rounds,
                  const HandicapEngine::GenderQuestion& askGender)
{
    Changes changes = changesOf(cn, lastName, firstName, rounds, askGender);
    if (!changes.any())
        return changes.outcome;
    basDatabase::Transaction tx(cn);
    writeChanges(cn, lastName, firstName, changes);
    tx.commit();
    return changes.outcome;
}

Outcome RecomputeWithin(const Connection& cn, const QString& lastName, const QString& firstName,
                        const QVector<Round>& rounds, const QString& genderAnswer)
{
    // No question inside a transaction: the answer was asked for before it
    // began, and without one the golfer counts as a man until the next time.
    HandicapEngine::GenderQuestion answered;
    if (!genderAnswer.isEmpty())
        answered = [genderAnswer] { return genderAnswer; };
    Changes changes = changesOf(cn, lastName, firstName, rounds, answered);
    if (changes.any())
        writeChanges(cn, lastName, firstName, changes);
    return changes.outcome;
}

bool GenderUnknown(const Connection& cn, const QString& lastName, const QString& firstName)
{
    QVariantList params;
    const QString where = basDatabase::GolferIs(lastName, firstName, params);
    Statement golfer(cn, QStringLiteral("SELECT Gender FROM HandicapLog WHERE ") + where);
    QSqlQuery& q = golfer.run(params);
    const bool unknown = q.next() && q.value(0).toString().isEmpty();
    golfer.checkRead();
    return unknown;
}

bool HasScoringRecord(const Connection& cn, const QString& lastName, const QString& firstName)
{
    QVariantList params;
    const QString where = basDatabase::GolferIs(lastName, firstName, params);
    const auto record = Rows(cn, QStringLiteral("SELECT 1 FROM ScoringRecord WHERE %1 LIMIT 1").arg(where), params,
                             QStringLiteral("Unable to read the scoring record."));
    return !record->isEmpty();
}

std::unique_ptr<Resultset> ReadScoringRecord(const Connection& cn, const QString& lastName, const QString& firstName,
                                             const QString& orderBy)
{
    QVariantList params;
    const QString where = basDatabase::GolferIs(lastName, firstName, params);
    const QString sql =
        QStringLiteral("SELECT * FROM ScoringRecord WHERE %1 ").arg(where) + orderBy + QStringLiteral(", rowid");
    return Rows(cn, sql, params, QStringLiteral("Unable to read the scoring record."));
}

} // namespace HandicapStore
