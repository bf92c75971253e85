#pragma once

#include "data/basDatabase.h"
#include "scores/RoundStore.h"
#include "scores/ScoreValidation.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

// What the score entry window shows and what it hands to the save, as plain
// values: the window fills its boxes from an EditForm and reads them back into
// a ScoreValidation::Entry; everything in between is decided here.
namespace ScoreForm {

constexpr int kHoles = ScoreValidation::kHoles;

// The par of each hole the tees describe (none: no hole row).
using Pars = std::array<std::optional<int>, kHoles>;

// Which nines of the grid can be used.
struct Nines {
    bool front = false;
    bool back = false;
};

// The nines the holes played open: a nine when the tees have a row for its
// first hole, both for "18-holes" when the tees have all 18 rows, none
// otherwise.
Nines UsableNines(const QString& holes, const Pars& pars, int holeRows);

// A recorded round as the edit window shows it.
struct EditForm {
    QString holes;
    int type = ScoreValidation::NoType;
    bool exclude = false;
    // Penalties, LostBalls, Bunkers, SandSaves, AttemptedSaves as shown; empty
    // when not recorded.
    std::array<QString, 5> statistics;
    // The tees' hole rows, with the par stored with the round for a hole the
    // tees no longer describe (so an edit never drops a hole score unseen).
    Pars pars{};
    int holeRows = 0;
    Nines usable;
    // The grid's holes, on the usable nines only.
    std::array<QString, kHoles> score;
    std::array<QString, kHoles> putts;
    std::array<bool, kHoles> fairwayHit{};
    // Typed after the holes: the total of a nine or of the 18, and the total
    // score; empty ones are left alone.
    QString out, in, total, totalScore;
};

// The round of the golfer with this key, or nothing when it is not stored.
// Throws basDatabase::DbError.
std::optional<EditForm> LoadForEdit(const basDatabase::Connection& cn, const QString& lastName,
                                    const QString& firstName, const RoundKey& key);

// The round as the save takes it from what the window holds (after its checks
// and questions). date is the date of play; scoreIndex the edited round's key.
RoundStore::Entered ToEntered(const ScoreValidation::Entry& e, qint32 scoreIndex, const QString& lastName,
                              const QString& firstName, const QDate& date);

} // namespace ScoreForm
