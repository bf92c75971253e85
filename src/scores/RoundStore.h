#pragma once

#include "data/basDatabase.h"
#include "scores/RoundKey.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

// Saving and deleting a round. The round to write is computed first, as a
// plain value, from what was entered and what the database holds; then it is
// written in one transaction, so a failure leaves the database as it was and
// a second attempt stores the round once.
namespace RoundStore {

constexpr int kHoles = 18;

// One ScoreDetails row.
struct HoleRow {
    int hole = 0; // 1-18
    int score = 0;
    int putts = 0;
    int par = 0;
    int fairway = -1; // 1 hit, 0 missed, -1 no fairway box
    bool greenInRegulation = false;
};

// The ScoreLog row with its final values, and its hole rows.
struct Round {
    bool edit = false;
    qint32 scoreIndex = 0; // the edited round's key; set by the save for a new round
    QString lastName, firstName, courseName, tees;
    QDate date;
    QString holes;
    int score = 0;
    int adjustedScore = 0;
    int ratingTenths = 0;
    int slope = 0;
    int differentialTenths = 0;
    QString used; // "N" or "E"
    bool details = false;
    QString type; // "A", "H", "T"; empty keeps an edited round's type
    int penalties = -1, lostBalls = -1, bunkers = -1, sandSaves = -1, attemptedSaves = -1;
    QVector<HoleRow> holeRows;
    // An edit rewrites the hole rows of these nines (holeRows holds their new
    // rows); the round's rows on the other nine stay as stored.
    bool rewriteFront = true, rewriteBack = true;
    bool setHomeCourse = false;
};

// What was entered in the window, as plain values.
struct Entered {
    bool edit = false;
    qint32 scoreIndex = 0;
    QString lastName, firstName, courseName, tees;
    QDate date;
    QString holes;
    int totalScore = 0;
    QString type;
    bool exclude = false;
    // The five statistics; an empty box is nothing (stored as -1).
    std::optional<int> penalties, lostBalls, bunkers, sandSaves, attemptedSaves;
    bool details = false;
    // Per hole: the score (nothing when its box is empty), the putts, and the
    // fairway mark (-1 when the hole has no fairway box).
    std::array<std::optional<int>, kHoles> score{};
    std::array<int, kHoles> putts{};
    std::array<int, kHoles> fairway{};
    // An edit: the nines whose holes the window showed. Hole rows it could not
    // show (a holes code it does not know, tees with other than 18 hole rows)
    // are never dropped by the save.
    bool frontShown = true, backShown = true;
};

// What the save needs from the database, read before anything is written.
struct Context {
    bool golferFound = false;
    std::optional<int> indexTenths; // none: no index yet
    QString gender;
    bool courseFound = false;
    // Ratings in tenths and slopes of the tees as stored now; none when not stored.
    std::optional<int> overallRating, frontRating, backRating;
    std::optional<int> overallSlope, frontSlope, backSlope;
    std::array<std::optional<int>, kHoles> pars{};
    // Edit mode: the round as stored, with its hole rows.
    bool roundFound = false;
    std::optional<int> storedRating, storedSlope;
    bool storedDetails = false;
    QVector<HoleRow> storedHoles;
};

Context ReadContext(const basDatabase::Connection& cn, const Entered& entered);

// The round to write, or the message that says why it cannot be saved.
struct Plan {
    std::optional<Round> round;
    QString refusal;
};
Plan PlanRound(const Entered& entered, const Context& context);

// The refusal for a round that is no longer stored.
QString RoundMissingText();

// A stored round as the edit window loads it; a number that is no available
// figure (StoredValue) is a null QVariant, as a NULL is.
struct StoredRound {
    QString holes;
    QVariant score;
    QString type;
    QString used;
    bool details = false;
    // Penalties, LostBalls, Bunkers, SandSaves, AttemptedSaves; -1 or no value: not recorded.
    std::array<QVariant, 5> statistics;
};
std::optional<StoredRound> ReadRound(const basDatabase::Connection& cn, const QString& lastName,
                                     const QString& firstName, const RoundKey& key);
// The round's hole rows, in hole order; rows outside holes 1-18 are left out,
// and so are rows whose round is no longer stored (HoleRows). A value that is
// no available figure (StoredValue) reads as 0, as a NULL does.
QVector<HoleRow> ReadHoleRows(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                              const RoundKey& key);

// Writes the round inside the caller's open transaction (RoundChange, which
// recomputes the index with it): its ScoreLog row (inserted or updated), its
// hole rows (an edit's on the nines it rewrites: those no longer played
// removed), the golfer's home course. Returns the round's ScoreIndex. Throws
// basDatabase::DbError.
qint32 WriteRound(const basDatabase::Connection& cn, const Round& round);

// Deletes a round of the golfer inside the caller's open transaction
// (RoundChange): its hole rows (every row with its ScoreIndex and golfer,
// whatever date text they carry), its scoring-record row and its ScoreLog row.
// Returns how many ScoreLog rows went (1, or 0 when the golfer has no round of
// that key). Throws basDatabase::DbError.
int WriteDeletion(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                  const RoundKey& key);

} // namespace RoundStore
