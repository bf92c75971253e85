#include "app/ScoreCommandsUi.h"

#include "app/DeleteScore.h"
#include "app/SelectedRound.h"
#include "scores/ui/frmScore.h"
#include "scores/ui/frmScoreLog.h"
#include "ui/Commands.h"

// File > New > Score, Edit > Score (and their toolbar buttons), Tools > Delete >
// Score (and the score log's popup Delete Score, which runs its twin).
void RegisterScoreCommands()
{
    Commands::set(QStringLiteral("mnuNewScore"), [] {
        if (frmScore* score = frmScore::ForNewScore())
            score->NewScore();
    });
    // The round on screen: the score details' while they are in front, else the log's current row.
    Commands::set(QStringLiteral("mnuEditScore"), [] {
        const auto round = RoundViews::SelectedRoundOrSay(QStringLiteral("Edit Score"));
        if (!round)
            return;
        if (frmScore* score = frmScore::ForEditScore())
            score->EditScore(round->courseName, round->tees, round->date, round->scoreIndex);
    });
    Commands::set(QStringLiteral("mnuDeleteScore"), [] { DeleteScore(); });
}
