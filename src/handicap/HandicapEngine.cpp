#include "handicap/HandicapEngine.h"

#include "common/Format.h"
#include "data/RoundCodes.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace HandicapEngine {

namespace {

const QString kCombined = QStringLiteral("Combined");
const QString kNotUsed = RoundCodes::text(RoundCodes::Used::NotUsed);
const QString kUsed = RoundCodes::text(RoundCodes::Used::Used);
const QString kUsedHalf = RoundCodes::text(RoundCodes::Used::UsedHalf);

// Rounds are taken oldest first; rounds of one day in the order they were entered.
bool playedBefore(const Round& a, const Round& b)
{
    if (a.date != b.date)
        return a.date < b.date;
    return a.scoreIndex < b.scoreIndex;
}

// A round can enter the record only when it is dated and has a differential.
bool usable(const Round& r)
{
    return !r.excluded() && r.date.isValid() && r.differentialTenths.has_value();
}

// (a + b) / 2 rounded down, also for negative sums.
int floorHalf(int sum)
{
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}

// The record while it is being built: a window of at most 20 entries, and the
// rounds the entries hold, so a round already paired is found at once.
class Window {
public:
    bool holds(qint64 scoreIndex) const { return m_held.contains(scoreIndex); }

    void add(RecordEntry entry)
    {
        if (m_entries.size() >= kRecordSize)
            evictEarliest();
        m_held.insert(entry.scoreIndex);
        if (entry.combinedIndex)
            m_held.insert(*entry.combinedIndex);
        m_entries.push_back({std::move(entry), m_serial++});
    }

    QVector<RecordEntry> entries() const
    {
        auto sorted = m_entries;
        std::sort(sorted.begin(), sorted.end(), [](const Slot& a, const Slot& b) { return earlier(a, b); });
        QVector<RecordEntry> out;
        out.reserve(sorted.size());
        for (const Slot& s : sorted)
            out.push_back(s.entry);
        return out;
    }

private:
    struct Slot {
        RecordEntry entry;
        int serial;
    };

    // Of entries dated the same day, the one that entered the window first leaves first.
    static bool earlier(const Slot& a, const Slot& b)
    {
        if (a.entry.date != b.entry.date)
            return a.entry.date < b.entry.date;
        return a.serial < b.serial;
    }

    // The entry with the earliest date leaves; its rounds count as free again.
    void evictEarliest()
    {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(), earlier);
        m_held.remove(oldest->entry.scoreIndex);
        if (oldest->entry.combinedIndex)
            m_held.remove(*oldest->entry.combinedIndex);
        m_entries.erase(oldest);
    }

    QVector<Slot> m_entries;
    QSet<qint64> m_held;
    int m_serial = 0;
};

RecordEntry eighteenHoleEntry(const Round& r)
{
    RecordEntry e;
    e.courseName = r.courseName;
    e.date = r.date;
    e.scoreIndex = r.scoreIndex;
    e.score = r.adjustedScore;
    e.ratingTenths = r.ratingTenths;
    e.slope = r.slope;
    e.differentialTenths = *r.differentialTenths;
    return e;
}

// round is the 9-hole round being processed, partner the one found for it.
RecordEntry pairEntry(const Round& round, const Round& partner)
{
    RecordEntry e;
    e.courseName = kCombined;
    e.date = partner.date;
    e.scoreIndex = partner.scoreIndex;
    e.combinedIndex = round.scoreIndex;
    if (round.adjustedScore && partner.adjustedScore)
        e.score = *round.adjustedScore + *partner.adjustedScore;
    else
        e.score = std::nullopt;
    e.ratingTenths = round.ratingTenths + partner.ratingTenths;
    e.slope = floorHalf(round.slope + partner.slope);
    e.differentialTenths = *round.differentialTenths + *partner.differentialTenths;
    e.details = QStringLiteral("Combined 9-hole rounds from ") + Format::shortDate(round.date) +
                QStringLiteral(" and ") + Format::shortDate(partner.date);
    return e;
}

} // namespace

bool Round::excluded() const
{
    return RoundCodes::isExcluded(used);
}

double Result::storedIndex() const
{
    return indexTenths ? *indexTenths / 10.0 : kNoIndex;
}

int DifferentialsUsed(int entries)
{
    if (entries < kMinimumEntries)
        return 0;
    if (entries <= 16)
        return (entries - 3) / 2;               // 5-6: 1, 7-8: 2, ... 15-16: 6
    return std::min(entries, kRecordSize) - 10; // 17: 7, 18: 8, 19: 9, 20 and more: 10
}

QVector<RecordEntry> BuildScoringRecord(const QVector<Round>& rounds)
{
    // The cut-off: the date of the 20th-latest eligible 18-hole round (or of the
    // oldest, when there are fewer). Without any, every date qualifies.
    QVector<QDate> eighteens;
    for (const Round& r : rounds) {
        if (usable(r) && RoundCodes::holesOf(r.holes) == RoundCodes::Holes::Eighteen)
            eighteens.push_back(r.date);
    }
    std::optional<QDate> cutOff;
    if (!eighteens.isEmpty()) {
        const auto nth = eighteens.begin() + (std::min<qsizetype>(kRecordSize, eighteens.size()) - 1);
        std::nth_element(eighteens.begin(), nth, eighteens.end(), std::greater<QDate>());
        cutOff = *nth;
    }

    QVector<const Round*> working;
    for (const Round& r : rounds) {
        if (usable(r) && (!cutOff || r.date >= *cutOff))
            working.push_back(&r);
    }
    std::sort(working.begin(), working.end(), [](const Round* a, const Round* b) { return playedBefore(*a, *b); });

    // Partner candidates: the 9-hole rounds of the working set by type, oldest first;
    // a front nine may pair with a front nine, and the course does not matter.
    // Rounds without a type code pair among themselves.
    QHash<int, QVector<const Round*>> ninesByType;
    for (const Round* r : working) {
        if (RoundCodes::isNine(RoundCodes::holesOf(r->holes)))
            ninesByType[static_cast<int>(RoundCodes::typeOf(r->type))].push_back(r);
    }

    Window window;
    for (const Round* r : working) {
        const RoundCodes::Holes h = RoundCodes::holesOf(r->holes);
        if (h == RoundCodes::Holes::Eighteen) {
            window.add(eighteenHoleEntry(*r));
            continue;
        }
        if (h == RoundCodes::Holes::None)
            continue;
        // A round already taken as an earlier round's partner gets no entry of its own.
        if (window.holds(r->scoreIndex))
            continue;
        for (const Round* p : std::as_const(ninesByType[static_cast<int>(RoundCodes::typeOf(r->type))])) {
            if (p != r && !window.holds(p->scoreIndex)) {
                window.add(pairEntry(*r, *p));
                break;
            }
        }
    }
    return window.entries();
}

std::optional<int> IndexFromDifferentials(const QVector<int>& differentialTenths)
{
    if (differentialTenths.isEmpty())
        return std::nullopt;
    qint64 sum = 0;
    for (int d : differentialTenths)
        sum += d;
    // mean × 0.96 in tenths = sum × 96 / (100 × count); integer division cuts toward zero.
    return static_cast<int>(sum * 96 / (100 * static_cast<qint64>(differentialTenths.size())));
}

int CapTenths(const QString& gender)
{
    return gender == QLatin1String("F") ? kWomensCapTenths : kMensCapTenths;
}

Result Compute(const QVector<Round>& rounds, const QString& gender, const GenderQuestion& askGender)
{
    Result result;
    result.gender = gender;
    result.record = BuildScoringRecord(rounds);

    const int k = DifferentialsUsed(static_cast<int>(result.record.size()));
    // The k lowest differentials; among equal ones the newest entry counts.
    QVector<int> order(result.record.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const RecordEntry& x = result.record[a];
        const RecordEntry& y = result.record[b];
        if (x.differentialTenths != y.differentialTenths)
            return x.differentialTenths < y.differentialTenths;
        if (x.date != y.date)
            return x.date > y.date;
        return x.scoreIndex > y.scoreIndex;
    });
    QVector<int> usedDifferentials;
    QHash<qint64, RoundMark> usedRounds;
    for (int i = 0; i < k; ++i) {
        RecordEntry& e = result.record[order[i]];
        e.used = true;
        usedDifferentials.push_back(e.differentialTenths);
        if (e.isPair()) {
            usedRounds.insert(e.scoreIndex, {e.scoreIndex, kUsedHalf, *e.combinedIndex});
            usedRounds.insert(*e.combinedIndex, {*e.combinedIndex, kUsedHalf, e.scoreIndex});
        } else {
            usedRounds.insert(e.scoreIndex, {e.scoreIndex, kUsed, 1});
        }
    }

    // Every round the golfer did not exclude is reset, then the used ones marked.
    for (const Round& r : rounds) {
        if (!r.excluded())
            result.marks.push_back(usedRounds.value(r.scoreIndex, RoundMark{r.scoreIndex, kNotUsed, 1}));
    }

    if (result.record.size() >= kMinimumEntries) {
        int index = IndexFromDifferentials(usedDifferentials).value_or(0);
        if (result.gender.isEmpty() && askGender) {
            result.gender = askGender();
            result.genderAsked = true;
        }
        result.indexTenths = std::min(index, CapTenths(result.gender));
    }
    return result;
}

bool ComputesIndex(const QVector<Round>& rounds)
{
    return BuildScoringRecord(rounds).size() >= kMinimumEntries;
}

QVector<RoundMark> ChangedMarks(const QVector<Round>& rounds, const Result& result)
{
    QHash<qint64, const Round*> byIndex;
    byIndex.reserve(rounds.size());
    for (const Round& r : rounds)
        byIndex.insert(r.scoreIndex, &r);
    QVector<RoundMark> changed;
    for (const RoundMark& m : result.marks) {
        const Round* r = byIndex.value(m.scoreIndex);
        if (!r || r->used != m.used || r->combinedIndex != m.combinedIndex)
            changed.push_back(m);
    }
    return changed;
}

} // namespace HandicapEngine
