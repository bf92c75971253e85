// Save of the score entry window: the checks of the entries, the sum
// questions, then the round computed and written whole, and the refresh of
// what shows rounds.
#include "scores/frmScore.h"

#include "handicap/basLogGlobals.h"
#include "scores/RoundChangeUi.h"
#include "scores/RoundStore.h"
#include "scores/RoundViewsUi.h"
#include "ui/BusyCursor.h"
#include "common/Clock.h"
#include "common/Format.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using ScoreValidation::Focus;
using ScoreValidation::Number;

namespace {

// An empty box gives none, which stays distinct from a typed 0; any other text becomes its leading
// digits through Number.
std::optional<int> statisticValue(const QLineEdit* box)
{
    if (box->text().isEmpty())
        return std::nullopt;
    return Number(box->text());
}

} // namespace

// Builds a fresh Entry from the window's controls on each call, so a caller that changes a box
// must call it again to see the change. The holes come from the label in edit mode and from the
// combo box otherwise.
ScoreValidation::Entry frmScore::entry() const
{
    ScoreValidation::Entry e;
    e.editMode = m_bEdit;
    e.course = CourseName();
    e.tees = Tees();
    e.dateText = ScoreDate();
    e.holes = m_bEdit ? m_lblHoles->text() : m_cboHoles->currentText();
    e.totalScore = m_txtTotalScore->text();
    e.type = m_typeGroup->checkedId();
    e.penalties = m_txtPenalties->text();
    e.lostBalls = m_txtLostBalls->text();
    e.totalBunkers = m_txtTotalBunkers->text();
    e.attemptedSaves = m_txtAttemptedSaves->text();
    e.sandSaves = m_txtSandSaves->text();
    for (size_t i = 0; i < kHoles; ++i) {
        e.score[i] = m_txtScore[i]->text();
        e.putts[i] = m_txtPutts[i]->text();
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
    // When the total-score box is hidden, the focus goes to m_txtTotal instead.
    case Focus::TotalScore: target = m_txtTotalScore->isVisible() ? m_txtTotalScore : m_txtTotal; break;
    case Focus::Penalties: target = m_txtPenalties; break;
    case Focus::AttemptedSaves: target = m_txtAttemptedSaves; break;
    // Score, Putts, Out, In and Unchanged move no focus here.
    default: break;
    }
    // Only a control that can take the focus gets it.
    if (target && target->isVisible() && target->isEnabled())
        target->setFocus();
}

// Returns true when the box already agrees, or when the user presses OK, which writes the sum into
// the box. Cancel returns false and leaves the box as typed.
bool frmScore::askSum(const QString& which, int sum, QLineEdit* box)
{
    if (sum == Number(box->text()))
        return true;
    const auto answer = MsgBox::show(ScoreValidation::SumQuestion(which, sum, box->text()), MsgBox::Buttons::OKCancel,
                                     MsgBox::Icon::Question, MsgBox::programTitle(), MsgBox::Answer::OK);
    if (answer != MsgBox::Answer::OK)
        return false;
    box->setText(QString::number(sum));
    return true;
}

bool frmScore::ValidateScore()
{
    // The hole checks run first, so a bad hole is reported before any save check; showHoleFailure
    // handles their message and focus.
    if (auto failure = ScoreValidation::CheckHoles(entry())) {
        showHoleFailure(*failure);
        return false;
    }
    if (auto failure = ScoreValidation::Validate(entry(), Clock::today())) {
        MsgBox::show(failure->message, MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, windowTitle());
        focusFor(*failure);
        return false;
    }
    if (!m_bEdit) {
        // A year typed with two digits is shown as the date that will be stored.
        m_txtDate->setText(Format::shortDate(ScoreValidation::ParseDate(m_txtDate->text(), Clock::today())));
    }
    // Read again so that it reflects the date box as rewritten above.
    const ScoreValidation::Entry e = entry();
    // When neither usable nine has details, no sum is asked, and m_bDetails records that the round
    // has no details.
    if (!ScoreValidation::FrontHasDetails(e) && !ScoreValidation::BackHasDetails(e)) {
        m_bDetails = false;
        return true;
    }
    const int front = ScoreValidation::FrontSum(e);
    const int back = ScoreValidation::BackSum(e);
    // The boxes are asked about in the order Out, In, total, and || stops at the first Cancel; a
    // box already accepted keeps its new figure. The total is compared with the front plus back
    // hole sums, not with the boxes just rewritten.
    if (!askSum(QStringLiteral("front nine score"), front, m_txtOut) ||
        !askSum(QStringLiteral("back nine score"), back, m_txtIn) ||
        !askSum(QStringLiteral("total score"), front + back, m_txtTotalScore))
        return false;
    m_bDetails = true;
    return true;
}

void frmScore::cmdSave_Click()
{
    if (!ValidateScore())
        return;
    RoundStore::Entered in;
    in.edit = m_bEdit;
    in.scoreIndex = m_ScoreIndex;
    in.lastName = basLogGlobals::gstrLastName;
    in.firstName = basLogGlobals::gstrFirstName;
    in.courseName = CourseName();
    in.tees = Tees();
    // In edit mode the date comes from m_editDate; otherwise the typed date is parsed again by the
    // same rule ValidateScore applied.
    in.date = m_bEdit ? m_editDate : ScoreValidation::ParseDate(m_txtDate->text(), Clock::today());
    in.holes = m_bEdit ? m_lblHoles->text() : m_cboHoles->currentText();
    in.totalScore = Number(m_txtTotalScore->text());
    // checkedId 0, 1 and 2 map to "A", "H" and "T", in the order of the Type enum; -1 gives an
    // empty type, though check 7 refuses a save without one.
    const char* types[] = {"A", "H", "T"};
    const int type = m_typeGroup->checkedId();
    in.type = type >= 0 ? QString::fromLatin1(types[type]) : QString();
    in.exclude = m_chkExclude->isChecked();
    in.penalties = statisticValue(m_txtPenalties);
    in.lostBalls = statisticValue(m_txtLostBalls);
    in.bunkers = statisticValue(m_txtTotalBunkers);
    in.sandSaves = statisticValue(m_txtSandSaves);
    in.attemptedSaves = statisticValue(m_txtAttemptedSaves);
    in.details = m_bDetails;
    for (size_t i = 0; i < kHoles; ++i) {
        const bool usable = i < 9 ? frontUsable() : backUsable();
        // A score is set only for a hole of a usable nine whose box has text. Putts are always
        // taken, with an empty box as 0, and a hidden fairway box gives -1.
        if (usable && !m_txtScore[i]->text().isEmpty())
            in.score[i] = Number(m_txtScore[i]->text());
        in.putts[i] = Number(m_txtPutts[i]->text());
        in.fairway[i] = m_chkFairway[i]->isHidden() ? -1 : (m_chkFairway[i]->isChecked() ? 1 : 0);
    }

    RoundStore::Plan plan;
    try {
        // The busy cursor's scope covers only the database work and ends before any message box is
        // shown.
        const BusyCursor busy;
        const auto& cn = connection();
        // A plan without a round is a refusal. SaveRound runs only for a planned round, and the
        // ScoreIndex it returns is kept in m_ScoreIndex.
        plan = RoundStore::PlanRound(in, RoundStore::ReadContext(cn, in));
        if (plan.round)
            m_ScoreIndex = RoundStore::SaveRound(cn, *plan.round);
    } catch (const basDatabase::DbError& e) {
        // Nothing was written; the window keeps what was typed.
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // A refusal shows plan.refusal and keeps the window open with its entries.
    if (!plan.round) {
        MsgBox::show(plan.refusal, MsgBox::Buttons::OK, MsgBox::Icon::Critical, windowTitle());
        return;
    }
    // The round is stored: whatever fails from here is reported, and the window
    // closes all the same, so the round cannot be saved twice.
    RecomputeAfterRoundChange();
    Guard::run([] { RoundViews::RefreshAfterSave(); });
    unload();
}

// Throwing DbError with number -1 when no database is open lets cmdSave_Click report it through
// the same catch as a failed read or write.
const basDatabase::Connection& frmScore::connection()
{
    if (!basLogGlobals::gcnDatabase)
        throw basDatabase::DbError(-1, QStringLiteral("The database is not open."));
    return *basLogGlobals::gcnDatabase;
}
