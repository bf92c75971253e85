#pragma once

#include "scores/ScoreLogRows.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// What a store announces after its commit. The stores know nothing of the
// windows: the main window listens and runs the one refresh that follows.
class ChangeNotice : public QObject {
    Q_OBJECT
public:
    // The one notice of the program.
    static ChangeNotice& instance();

    // What a change of rounds was: a round stored (new or edited) or deleted.
    enum class RoundChange { Saved, Deleted };

    // Called by the stores after their commit; `index`: the golfer's index the
    // change computed and committed with the round, when it computed one.
    static void announceRounds(RoundChange change, qint64 scoreIndex, std::optional<double> index,
                               std::shared_ptr<const ScoreLogRows> rows);

signals:
    // A golfer's rounds changed (scoreIndex: the round stored or deleted).
    // `rows`: the golfer's rows as the change left them, marks and all, read
    // in the order the change was given; the refresh shows them rather than
    // reading them again while they are what a read would give.
    void roundsChanged(ChangeNotice::RoundChange change, qint64 scoreIndex, std::optional<double> index,
                       std::shared_ptr<const ScoreLogRows> rows);

private:
    ChangeNotice() = default;
};
