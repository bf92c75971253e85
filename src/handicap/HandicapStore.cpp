#include "handicap/HandicapStore.h"

#include "ui/Format.h"

#include <QSqlError>
#include <QSqlQuery>

using basDatabase::Connection;
using basDatabase::DbError;
using HandicapEngine::RecordEntry;
using HandicapEngine::Round;
using HandicapEngine::RoundMark;

namespace HandicapStore {

namespace {

// One statement prepared once and run as often as needed with new values, so a
// few hundred changed rounds do not cost a few hundred compilations.
class Statement {
public:
    Statement(const Connection& cn, const QString& sql) : m_query(cn.db())
    {
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            fail();
    }

    QSqlQuery& run(const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values[i]);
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
    [[noreturn]] void fail() const
    {
        const QSqlError e = m_query.lastError();
        bool ok = false;
        const int number = e.nativeErrorCode().toInt(&ok);
        const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        throw DbError(ok ? number : static_cast<int>(e.type()), text);
    }

    QSqlQuery m_query;
};

std::optional<int> tenthsOrNone(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return Format::toTenths(v.toDouble());
}

std::optional<qint64> integerOrNone(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

QVariant nullInteger()
{
    return QVariant(QMetaType::fromType<qlonglong>());
}

void writeRecord(const Connection& cn, const QString& lastName, const QString& firstName,
                 const QVector<RecordEntry>& record)
{
    Statement(cn, QStringLiteral("DELETE FROM ScoringRecord WHERE LastName = ? AND FirstName = ?"))
        .run({lastName, firstName});
    Statement insert(cn, QStringLiteral("INSERT INTO ScoringRecord (LastName, FirstName, CourseName, Date, "
                                        "ScoreIndex, CombinedIndex, Score, Rating, Slope, Differential, Used, "
                                        "Details) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const RecordEntry& e : record) {
        insert.run({lastName, firstName, e.courseName, basDatabase::DateText(e.date), e.scoreIndex,
                    e.combinedIndex ? QVariant(*e.combinedIndex) : nullInteger(), e.score, e.ratingTenths / 10.0,
                    e.slope, e.differentialTenths / 10.0, e.used ? QStringLiteral("Y") : QStringLiteral("N"),
                    // An 18-hole entry's Details is empty text, not "no value".
                    e.details.isEmpty() ? QVariant(QString::fromLatin1("", 0)) : QVariant(e.details)});
    }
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

QVector<Round> ReadRounds(const Connection& cn, const QString& lastName, const QString& firstName)
{
    Statement select(cn, QStringLiteral("SELECT ScoreIndex, CourseName, Date, Holes, Type, AdjustedScore, Rating, "
                                        "Slope, Differential, Used, CombinedIndex FROM ScoreLog "
                                        "WHERE LastName = ? AND FirstName = ?"));
    QSqlQuery& q = select.run({lastName, firstName});
    QVector<Round> rounds;
    while (q.next()) {
        Round r;
        r.scoreIndex = q.value(0).toLongLong();
        r.courseName = q.value(1).toString();
        r.date = basDatabase::DateValue(q.value(2));
        r.holes = q.value(3).toString();
        r.type = q.value(4).toString();
        r.adjustedScore = q.value(5).toInt();
        r.ratingTenths = tenthsOrNone(q.value(6)).value_or(0);
        r.slope = q.value(7).toInt();
        r.differentialTenths = tenthsOrNone(q.value(8));
        r.used = q.value(9).toString();
        r.combinedIndex = integerOrNone(q.value(10));
        rounds.push_back(std::move(r));
    }
    select.checkRead();
    return rounds;
}

Outcome Recompute(const Connection& cn, const QString& lastName, const QString& firstName,
                  const HandicapEngine::GenderQuestion& askGender)
{
    Outcome outcome;
    QString gender;
    {
        Statement golfer(cn, QStringLiteral("SELECT Gender FROM HandicapLog WHERE LastName = ? AND FirstName = ?"));
        QSqlQuery& q = golfer.run({lastName, firstName});
        outcome.golferFound = q.next();
        if (outcome.golferFound)
            gender = q.value(0).toString();
    }
    const QVector<Round> rounds = ReadRounds(cn, lastName, firstName);
    // The question needs a golfer row to keep its answer in.
    outcome.result =
        HandicapEngine::Compute(rounds, gender, outcome.golferFound ? askGender : HandicapEngine::GenderQuestion{});
    const HandicapEngine::Result& result = outcome.result;

    basDatabase::Transaction tx(cn);
    writeRecord(cn, lastName, firstName, result.record);
    writeMarks(cn, HandicapEngine::ChangedMarks(rounds, result));
    if (outcome.golferFound) {
        if (result.genderAsked) {
            Statement(cn, QStringLiteral("UPDATE HandicapLog SET Handicap = ?, Gender = ? "
                                         "WHERE LastName = ? AND FirstName = ?"))
                .run({result.storedIndex(), result.gender, lastName, firstName});
        } else {
            Statement(cn, QStringLiteral("UPDATE HandicapLog SET Handicap = ? WHERE LastName = ? AND FirstName = ?"))
                .run({result.storedIndex(), lastName, firstName});
        }
    }
    tx.commit();
    return outcome;
}

} // namespace HandicapStore
