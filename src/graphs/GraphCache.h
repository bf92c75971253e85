#pragma once

#include "data/SqliteRows.h"
#include "graphs/GraphBuilders.h"

#include <QString>
#include <QVector>

#include <optional>

namespace basDatabase {
class Connection;
}

namespace Graphs {

// A golfer's rounds and the hole rows of the rounds with details, read once
// and kept while the database stays as it was: each breakdown is computed from
// them in memory, so choosing one chart after another reads nothing again (but
// for a par's breakdown chosen first, which reads that par's rows alone: the
// next chart of another kind reads them all). The trends read their few latest
// rounds themselves.
class GraphCache {
public:
    // The chart for the golfer, as MakeGraph() makes it. Throws basDatabase::DbError.
    ChartDescription Make(GraphId id, const basDatabase::Connection& cn, const QString& lastName,
                          const QString& firstName);

    // What the breakdown's statements would read, from the rows kept.
    GraphRows RowsFor(GraphId id) const;
    // True for the charts computed from the rows kept; the second, for those
    // of them that count hole rows (the others count rounds alone).
    static bool Kept(GraphId id);
    static bool NeedsHoles(GraphId id);

    // Reads the golfer's rounds unless those kept are still current, and their
    // hole rows when asked and not read yet: those of one par (`par`), or all.
    void Refresh(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                 bool holes = true, std::optional<int> par = std::nullopt);
    // Forgets the rows (to read them again on the next chart).
    void Clear();
    // How many times the rows were read.
    int reads() const { return m_reads; }

private:
    struct Round {
        qint64 scoreIndex = 0;
        QString holes;
        std::optional<int> score;
        // The round's codes, read as every reader reads them (RoundCodes).
        bool eighteen = false; // Holes is "18-holes"
        bool front = false;    // "9-holes (front)"
        bool back = false;     // "9-holes (back)"
        bool details = false;  // Details <> 0
    };
    // A hole row (of a hole 1 to 18) of a round with details; `round` is its
    // round's place in m_rounds.
    struct Hole {
        enum : quint8 { NoScore = 1, NoPutts = 2, NoPar = 4, ParStoredWhole = 8 };
        qint32 round = 0;
        qint32 hole = 0;
        qint32 score = 0;
        qint32 putts = 0;
        qint32 par = 0;
        quint8 flags = 0;
    };

    void readRounds(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName);
    void readHoles(const basDatabase::Connection& cn, const QString& lastName, const QString& firstName,
                   std::optional<int> par);
    GraphRows counted(bool putts, std::optional<int> par) const;
    GraphRows nineSums(bool front) const;
    GraphRows eighteens() const;

    basDatabase::ChangeStamp m_stamp;
    QString m_lastName;
    QString m_firstName;
    QVector<Round> m_rounds;
    QVector<Hole> m_holes; // round by round (by ScoreIndex), each round's in hole order
    bool m_holesRead = false;
    // The par whose hole rows alone are held (with perhaps more rows stored
    // as that par); all of them when none.
    std::optional<int> m_holesPar;
    int m_reads = 0;
};

} // namespace Graphs
