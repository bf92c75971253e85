#include "scores/RoundChange.h"

#include "scores/ChangeNotice.h"
#include "scores/HandicapUpdate.h"

#include <algorithm>

using basDatabase::Connection;
using HandicapEngine::Round;

namespace RoundChange {

namespace {

// The gender, asked now (before any transaction) when the golfer has none
// stored and the rounds after the change give an index; else empty.
QString askBefore(const Connection& cn, const QString& lastName, const QString& firstName,
                  const std::function<QVector<Round>(QVector<Round>)>& after,
                  const HandicapEngine::GenderQuestion& askGender)
{
    if (!askGender || !HandicapStore::GenderUnknown(cn, lastName, firstName))
        return {};
    const QVector<Round> rounds = after(HandicapUpdate::ReadRounds(cn, lastName, firstName));
    return HandicapEngine::ComputesIndex(rounds) ? askGender() : QString();
}

// Inside the open transaction, after the round's own writes: the rows as they
// now are, the recomputation written beside them, and the commit.
// `rows`: the golfer's rows as they now are, when known; else they are read.
Done recomputeAndCommit(const Connection& cn, basDatabase::Transaction& tx, const QString& lastName,
                        const QString& firstName, const QString& genderAnswer, const ScoreLogQuery::Sort& sort,
                        std::shared_ptr<ScoreLogRows> rows = {})
{
    Done done;
    done.rows = rows ? std::move(rows) : ScoreLogQuery::ReadAll(cn, lastName, firstName, sort);
    done.outcome = HandicapStore::RecomputeWithin(cn, lastName, firstName, done.rows->rounds(), genderAnswer);
    tx.commit();
    done.rows->applyMarks(done.outcome.changedMarks);
    done.rows->restamp(cn);
    return done;
}

// The notice of a committed change, with the index it computed (an index
// computed for a golfer without a record was not stored) and the rows it read.
void announce(ChangeNotice::RoundChange change, qint64 scoreIndex, const Done& done)
{
    const std::optional<double> index =
        done.outcome.golferFound ? std::optional(done.outcome.result.storedIndex()) : std::nullopt;
    ChangeNotice::announceRounds(change, scoreIndex, index, done.rows);
}

} // namespace

QVector<Round> RoundsAfterSave(QVector<Round> rounds, const RoundStore::Round& r)
{
    Round after;
    after.scoreIndex = r.scoreIndex;
    after.type = r.type;
    if (r.edit) {
        const auto stored =
            std::find_if(rounds.begin(), rounds.end(), [&r](const Round& x) { return x.scoreIndex == r.scoreIndex; });
        if (stored != rounds.end()) {
            if (after.type.isEmpty())
                after.type = stored->type; // no option chosen keeps the stored type
            after.combinedIndex = stored->combinedIndex;
            rounds.erase(stored);
        }
    } else {
        // The database numbers a new round after every other.
        qint64 last = 0;
        for (const Round& x : std::as_const(rounds))
            last = std::max(last, x.scoreIndex);
        after.scoreIndex = last + 1;
    }
    after.courseName = r.courseName;
    after.date = r.date;
    after.holes = r.holes;
    after.adjustedScore = r.adjustedScore;
    after.ratingTenths = r.ratingTenths;
    after.slope = r.slope;
    after.differentialTenths = r.differentialTenths;
    after.used = r.used;
    rounds.push_back(after);
    return rounds;
}

Done Save(const Connection& cn, const RoundStore::Round& round, const HandicapEngine::GenderQuestion& askGender,
          const ScoreLogQuery::Sort& sort)
{
    const QString answer = askBefore(
        cn, round.lastName, round.firstName,
        [&round](QVector<Round> rounds) { return RoundsAfterSave(std::move(rounds), round); }, askGender);
    basDatabase::Transaction tx(cn);
    const qint32 scoreIndex = RoundStore::WriteRound(cn, round);
    Done done = recomputeAndCommit(cn, tx, round.lastName, round.firstName, answer, sort);
    done.scoreIndex = scoreIndex;
    announce(ChangeNotice::RoundChange::Saved, scoreIndex, done);
    return done;
}

Done Delete(const Connection& cn, const QString& lastName, const QString& firstName, const RoundKey& key,
            const HandicapEngine::GenderQuestion& askGender, const ScoreLogQuery::Sort& sort,
            const std::shared_ptr<const ScoreLogRows>& shown)
{
    const QString answer = askBefore(
        cn, lastName, firstName,
        [&key](QVector<Round> rounds) {
            rounds.removeIf([&key](const Round& r) { return r.scoreIndex == key.scoreIndex; });
            return rounds;
        },
        askGender);
    basDatabase::Transaction tx(cn);
    // Rows that are what a read gives now are, once the round has gone, what
    // a read would give then: the same rows without it.
    const bool shownCurrent = shown && shown->isCurrent(cn, lastName, firstName, ScoreLogQuery::orderBy(sort));
    const int deleted = RoundStore::WriteDeletion(cn, lastName, firstName, key);
    std::shared_ptr<ScoreLogRows> after;
    if (shownCurrent) {
        int removed = 0;
        after = shown->without(key.scoreIndex, &removed);
        if (removed != deleted)
            after.reset();
    }
    Done done = recomputeAndCommit(cn, tx, lastName, firstName, answer, sort, std::move(after));
    announce(ChangeNotice::RoundChange::Deleted, key.scoreIndex, done);
    return done;
}

} // namespace RoundChange
