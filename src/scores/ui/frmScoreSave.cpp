// Save of the score entry window: the checks of the entries, the sum
// questions, then the round computed and written whole, and the refresh of
// what shows rounds.
#include "scores/ui/frmScore.h"

#include "common/Clock.h"
#include "common/Format.h"
#include "data/RoundCodes.h"
#include "data/basLogGlobals.h"
#include "scores/RoundChange.h"
#include "scores/RoundStore.h"
#include "scores/ScoreForm.h"
#include "ui/BusyCursor.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using ScoreValidation::Focus;

ScoreValidation::Entry frmScore::entry() const
{
    ScoreValidation::Entry e;
    e.editMode = m_bEdit;
    e.course = CourseName();
    e.tees = Tees();
    e.dateText = ScoreDate();
    e.holes = m_bEdit ? m_lblHoles->text() : m_cboHoles->currentText();
    e.totalScore = m_txtTotalScore->text();
    e.out = m_txtOut->text();
    e.in = m_txtIn->text();
    e.type = m_typeGroup->checkedId();
    e.exclude = m_chkExclude->isChecked();
    e.penalties = m_txtPenalties->text();
    e.lostBalls = m_txtLostBalls->text();
    e.totalBunkers = m_txtTotalBunkers->text();
    e.attemptedSaves = m_txtAttemptedSaves->text();
    e.sandSaves = m_txtSandSaves->text();
    for (size_t i = 0; i < kHoles; ++i) {
        e.score[i] = m_txtScore[i]->text();
        e.putts[i] = m_txtPutts[i]->text();
        e.fairway[i] = m_chkFairway[i]->isHidden() ? -1 : (m_chkFairway[i]->isChecked() ? 1 : 0);
    }
    e.frontUsable = frontUsable();
    e.backUsable = backUsable();
    return e;
}

void frmScore::focusFor(const ScoreValidation::Failure& failure)
{
    QWidget* target = nullptr;
    switch (failure.focus) {
    case Focus::Courses: target = m_cboCourses; break;
    case Focus::Tees: target = m_cboTees; break;
    case Focus::Date: target = m_txtDate; break;
    case Focus::Holes: target = m_cboHoles; break;
    case Focus::TotalScore: target = m_txtTotalScore->isVisible() ? m_txtTotalScore : m_txtTotal; break;
    case Focus::Penalties: target = m_txtPenalties; break;
    case Focus::AttemptedSaves: target = m_txtAttemptedSaves; break;
    case Focus::Out: target = m_txtOut; break;
    case Focus::In: target = m_txtIn; break;
    default: break;
    }
    // Only a control that can take the focus gets it.
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus();
}

bool frmScore::ValidateScore(ScoreValidation::Entry& e)
{
    if (auto failure = ScoreValidation::CheckHoles(e)) {
        showHoleFailure(*failure);
        return false;
    }
    if (auto failure = ScoreValidation::Validate(e, Clock::today())) {
        MsgBox::show(failure->message, MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, windowTitle());
        focusFor(*failure);
        return false;
    }
    if (!m_bEdit) {
        // A year typed with two digits is shown as the date that will be stored.
        e.dateText = Format::shortDate(ScoreValidation::ParseDate(e.dateText, Clock::today()));
        m_txtDate->setText(e.dateText);
    }
    using ScoreValidation::SumBox;
    for (const SumBox box : {SumBox::Out, SumBox::In, SumBox::TotalScore}) {
        const auto question = ScoreValidation::SumQuestionFor(e, box);
        if (!question)
            continue;
        const auto answer = MsgBox::show(question->text, MsgBox::Buttons::OKCancel, MsgBox::Icon::Question,
                                         MsgBox::programTitle(), MsgBox::Answer::OK);
        if (answer != MsgBox::Answer::OK)
            return false;
        ScoreValidation::AcceptSum(e, *question);
        // The grid's totals follow the box as they follow typing.
        QLineEdit* target = box == SumBox::Out ? m_txtOut : box == SumBox::In ? m_txtIn : m_txtTotalScore;
        target->setText(QString::number(question->sum));
    }
    return true;
}

void frmScore::cmdSave_Click()
{
    ScoreValidation::Entry e = entry();
    if (!ValidateScore(e))
        return;
    const QDate date = m_bEdit ? m_editDate : ScoreValidation::ParseDate(e.dateText, Clock::today());
    const RoundStore::Entered in =
        ScoreForm::ToEntered(e, m_ScoreIndex, basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName, date);

    try {
        const auto& cn = connection();
        RoundStore::Plan plan;
        {
            const BusyCursor busy;
            plan = RoundStore::PlanRound(in, RoundStore::ReadContext(cn, in));
        }
        if (!plan.round) {
            MsgBox::show(plan.refusal, MsgBox::Buttons::OK, MsgBox::Icon::Critical, windowTitle());
            return;
        }
        const BusyCursor busy;
        const ScoreLogQuery::Sort sort = m_logSort ? m_logSort() : ScoreLogQuery::Sort{};
        m_ScoreIndex = RoundChange::Save(cn, *plan.round, m_askGender, sort).scoreIndex;
    } catch (const basDatabase::DbError& error) {
        // Nothing was written; the window keeps what was typed.
        MsgBox::errorReport(error.number(), error.description());
        return;
    }
    // The round and the index are stored and announced (the refresh that
    // follows reports its own failures): the window closes, so the round
    // cannot be saved twice. The window behind comes to the front and reads
    // afresh; a failure there says that the round was saved all the same.
    Guard::afterCommit(Guard::Committed::RoundSaved, [this] { unload(); });
}

void frmScore::setSaveNeeds(HandicapEngine::GenderQuestion askGender, LogSort logSort)
{
    m_askGender = std::move(askGender);
    m_logSort = std::move(logSort);
}

const basDatabase::Connection& frmScore::connection()
{
    return basLogGlobals::database();
}
