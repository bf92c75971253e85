#pragma once

#include "common/NoIndex.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// The handicap computation itself: the golfer's rounds in; the scoring record,
// the marks of the rounds and the index out. It knows nothing of windows or of
// the database, so every rule can be checked on plain values. All one-decimal
// values are whole tenths, so sums and the 0.96 factor are exact.
namespace HandicapEngine {

// At most this many entries make up the scoring record.
constexpr int kRecordSize = 20;
// Fewer entries than this give no index.
constexpr int kMinimumEntries = 5;
// The caps, in tenths: 40.4 for women ("F"), 36.4 for everyone else.
constexpr int kWomensCapTenths = 404;
constexpr int kMensCapTenths = 364;

// One of the golfer's ScoreLog rows, as far as the handicap needs it.
struct Round {
    qint64 scoreIndex = 0;
    QString courseName;
    QDate date; // invalid when the row has none
    // The stored codes, read by RoundCodes: Holes "18-holes", "9-holes (front)"
    // or "9-holes (back)"; Type "A", "H" or "T"; Used below.
    QString holes;
    QString type;
    // None when the row holds no adjusted score (NULL in an older file): the
    // round still takes part by its stored differential, as any other. None
    // too until one is given, so a round built without one never carries a 0.
    std::optional<int> adjustedScore;
    int ratingTenths = 0;
    int slope = 0;
    std::optional<int> differentialTenths; // none when the row has no differential
    QString used;                          // "N", "Y", "C" or "E" (excluded by the golfer: never touched)
    std::optional<qint64> combinedIndex;   // as stored; none when the row has no value yet

    bool excluded() const;
};

// One ScoringRecord row: an 18-hole round, or a pair of 9-hole rounds combined
// into one score. A pair is known by its combinedIndex, never by its course name.
struct RecordEntry {
    QString courseName; // the round's course; "Combined" for a pair
    QDate date;         // a pair carries its partner's date and ScoreIndex
    qint64 scoreIndex = 0;
    std::optional<qint64> combinedIndex; // a pair: the ScoreIndex of the half being processed
    // The adjusted score (a pair: the sum); none when the round holds none (a
    // pair: when either half does), stored as NULL and shown blank.
    std::optional<int> score;
    int ratingTenths = 0;       // a pair: the sum
    int slope = 0;              // a pair: the whole part of the mean
    int differentialTenths = 0; // a pair: the sum
    bool used = false;
    QString details; // empty, or "Combined 9-hole rounds from <date> and <date>"

    bool isPair() const { return combinedIndex.has_value(); }
};

// What a round's Used and CombinedIndex become.
struct RoundMark {
    qint64 scoreIndex = 0;
    QString used;             // "N", "Y" or "C"
    qint64 combinedIndex = 1; // 1, or the other half of a used pair
};

struct Result {
    QVector<RecordEntry> record;    // oldest first
    QVector<RoundMark> marks;       // one per round not excluded, in the order given
    std::optional<int> indexTenths; // none: no index
    QString gender;                 // the gender the cap used (the stored one or the answer)
    bool genderAsked = false;       // the answer is new and must be stored

    // The value stored in HandicapLog.Handicap: the index, or kNoIndex.
    double storedIndex() const;
};

// How many of the n entries' lowest differentials make the index (0 below 5 entries).
int DifferentialsUsed(int entries);

// The scoring record of a golfer's rounds: the 20-entry window over the latest
// eligible rounds, with 9-hole rounds paired by type. Every entry is unused.
QVector<RecordEntry> BuildScoringRecord(const QVector<Round>& rounds);

// The index in tenths from the used differentials: the mean times 0.96, cut
// (toward zero) after the first decimal, before any cap. None when there are none.
std::optional<int> IndexFromDifferentials(const QVector<int>& differentialTenths);

// The cap that applies to a golfer of this gender.
int CapTenths(const QString& gender);

// Asks the golfer's gender ("M" or "F") when it is not known and an index is computed.
using GenderQuestion = std::function<QString()>;

// The whole computation. gender is the stored one (empty when not known yet);
// askGender is called at most once, only when it is empty and an index is
// computed; without it the golfer counts as a man.
Result Compute(const QVector<Round>& rounds, const QString& gender, const GenderQuestion& askGender = {});

// Whether the rounds give an index (enough entries), so that a golfer without a
// stored gender would be asked for it.
bool ComputesIndex(const QVector<Round>& rounds);

// The marks that differ from what the rounds hold now (the rows to write).
QVector<RoundMark> ChangedMarks(const QVector<Round>& rounds, const Result& result);

} // namespace HandicapEngine
