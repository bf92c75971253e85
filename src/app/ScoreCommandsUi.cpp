#include "app/ScoreCommandsUi.h"

#include "app/DeleteScore.h"
#include "scores/frmScore.h"
#include "scores/frmScoreLog.h"
#include "ui/Commands.h"

// File > New > Score, Edit > Score (and their toolbar buttons), Tools > Delete >
// Score (and the score log's popup Delete Score, which runs its twin).
void RegisterScoreCommands()
{
    Commands::set(QStringLiteral("mnuNewScore"), [] { frmScore::ForNewScore()->NewScore(); });
    Commands::set(QStringLiteral("mnuEditScore"), [] {
        const auto round = frmScoreLog::CurrentRound();
        if (!round)
            return;
        frmScore::ForEditScore()->EditScore(round->courseName, round->tees, round->date, round->scoreIndex);
    });
    Commands::set(QStringLiteral("mnuDeleteScore"), [] { DeleteScore(); });
}
