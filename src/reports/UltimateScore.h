#pragma once

#include "courses/CourseStore.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The Ultimate Scorecard: a golfer's best score on each hole of one course and
// tees, over every round recorded with hole details there.
namespace UltimateScore {

constexpr int kHoles = 18;

// The readers work on the shared connection, for the golfer named, and throw
// basDatabase::DbError when the database fails.

// The courses and tees on which the golfer has rounds with hole rows, read
// once; the lists of the view come from it. Names compare without regard to
// letter case.
struct Played {
    struct Tees {
        QString course;
        QString tees;
    };
    QVector<Tees> tees; // sorted by course, then tees

    // Each course once, sorted.
    QStringList courses() const;
    QStringList teesOf(const QString& course) const;
    bool has(const QString& course, const QString& tees) const;
};
Played ReadPlayed(const basDatabase::Connection& cn, const QString& last, const QString& first);
// The same, kept from the last reading while the database stays as it was (the
// view reads it at every opening); KeptPlayedReads() counts the readings made.
Played KeptPlayed(const basDatabase::Connection& cn, const QString& last, const QString& first);
int KeptPlayedReads();

// The best score of each hole (index hole - 1; none where no score was
// recorded) and the number of distinct rounds behind them.
struct HoleScores {
    std::array<std::optional<int>, kHoles> best{};
    int rounds = 0;
};
// Over all the rounds, and over the rounds dated on or after yearStart.
struct BestScores {
    HoleScores all;
    HoleScores thisYear;
};
// One grouped query: stored holes outside 1-18, scores not recorded or no
// available figure (StoredValue), and hole rows whose round is gone are left out.
BestScores ReadBestScores(const basDatabase::Connection& cn, const QString& last, const QString& first,
                          const QString& course, const QString& tees, const QDate& yearStart);

// The same, kept from the last reading while the database stays as it was
// and the golfer, tees and year are the same (the view reads them at every
// opening); KeptBestScoresReads() counts the readings made.
BestScores KeptBestScores(const basDatabase::Connection& cn, const QString& last, const QString& first,
                          const QString& course, const QString& tees, const QDate& yearStart);
int KeptBestScoresReads();

enum class ScoreColour { Normal, Par, Birdie, Eagle };
// A best score against the hole's par; a hole without par has no colour.
ScoreColour ColourFor(int best, const std::optional<int>& par);

// "1 Round Played", "n Rounds Played"; empty for none.
QString RoundsText(int rounds);

// What the card shows, as texts.
struct Card {
    std::array<QString, kHoles> par, hdcp, score;
    // The tooltip of a hole's par: its yardage.
    std::array<QString, kHoles> yardsTip;
    std::array<ScoreColour, kHoles> colour{};
    QString parOut, parIn, totalPar;
    QString out, in, total;
    QString rounds;
    // False when no hole has a score: the card is then blank.
    bool hasScores = false;
};

// The card for the stored course figures (CourseLog row, CourseDetails rows)
// and the best scores. A nine without any score is left blank, pars
// included, and so are the Total and the 18-hole par.
Card Compute(const CourseStore::TeesFigures& tees, const QVector<CourseStore::HoleFigures>& holes,
             const HoleScores& scores);

} // namespace UltimateScore
