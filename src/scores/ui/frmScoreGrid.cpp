// The hole-by-hole grid of the score entry window: its two nines, the totals
// that follow every keystroke, the checks made when a hole's box is left, and
// the round statistics whose boxes feed one another.
#include "scores/ui/frmScore.h"

#include "data/RoundCodes.h"
#include "ui/EntryBox.h"
#include "ui/MsgBox.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>

using ScoreValidation::Number;

namespace {

// Width of each hole's score and putts box. The totals, the putts sums and the statistics boxes
// use the wider kSumWidth below.
constexpr int kBoxWidth = 34;
constexpr int kSumWidth = 46;

// Builds a read-only figure for a computed sum, such as a nine's putts. Plain text keeps a figure
// from being read as markup.
QLabel* sunkenLabel(const QString& name, QWidget* parent, int width)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFixedWidth(width);
    return l;
}

QLabel* centred(const QString& text, const QString& name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Builds a box for Out, In or Total. These boxes take three digits, while a hole box takes two, so
// an 18-hole total of 100 or more fits.
QLineEdit* totalBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(kSumWidth);
    EntryBox::attach(box, EntryBox::Filter::Digits, 3);
    // Once holes are scored the total is computed and the box is shut to
    // typing, yet the golfer reads it: it keeps the normal text colour on
    // the plain ground of a box that takes no input.
    QPalette figures = box->palette();
    figures.setColor(QPalette::Disabled, QPalette::Text, figures.color(QPalette::Active, QPalette::Text));
    box->setPalette(figures);
    return box;
}

// A sum below 1 shows as an empty box rather than "0". For example, Out empty and In empty gives
// an empty Total, while Out empty and In "42" gives "42".
QString sumText(int sum)
{
    return sum < 1 ? QString() : QString::number(sum);
}

} // namespace

// Builds one nine. The front nine holds holes 0–8 and the Out column. The back nine holds holes
// 9–17 with the In and Total columns.
QGroupBox* frmScore::buildNine(bool front)
{
    auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
    frame->setObjectName(front ? QStringLiteral("fraFrontNine") : QStringLiteral("fraBackNine"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    const int first = front ? 0 : 9;
    // The front nine's row captions fill m_lblDetailsCaption 0–2 and the back nine's fill 3–5.
    // SetupHoles relies on this split when it tests (c < 3) == front.
    const int captionBase = front ? 0 : 3;
    const char* rowCaptions[] = {"Score", "Putts", "Fairways"};
    for (int r = 0; r < 3; ++r) {
        auto* caption = new QLabel(QString::fromLatin1(rowCaptions[r]), frame);
        caption->setObjectName(QStringLiteral("lblDetailsCaption%1").arg(captionBase + r));
        m_lblDetailsCaption[static_cast<size_t>(captionBase + r)] = caption;
        grid->addWidget(caption, r + 1, 0);
    }
    for (int i = first; i < first + 9; ++i) {
        const auto k = static_cast<size_t>(i);
        // Column 0 holds the row captions, so holes take columns 1–9, Out or In takes column 10
        // and Total takes column 11. The index stays 0-based across both nines, so the caption of
        // index 9 reads "10".
        const int col = i - first + 1;
        m_lblHoleCaption[k] = centred(QString::number(i + 1), QStringLiteral("lblHoleCaption%1").arg(i), frame);
        grid->addWidget(m_lblHoleCaption[k], 0, col);
        // Makes, for the same hole, a score box in row 1 and a putts box in row 2. Each object
        // name ends in the 0-based hole index.
        for (auto* boxes : {&m_txtScore, &m_txtPutts}) {
            auto* box = new QLineEdit(frame);
            box->setObjectName(QStringLiteral("%1%2")
                                   .arg(boxes == &m_txtScore ? QLatin1String("txtScore") : QLatin1String("txtPutts"))
                                   .arg(i));
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(kBoxWidth);
            EntryBox::attach(box, EntryBox::Filter::Digits, 2);
            // Lets eventFilter see the box lose focus, which is when holeLostFocus checks the
            // hole.
            box->installEventFilter(this);
            (*boxes)[k] = box;
            grid->addWidget(box, boxes == &m_txtScore ? 1 : 2, col);
        }
        auto* fairway = new QCheckBox(frame);
        fairway->setObjectName(QStringLiteral("chkFairway%1").arg(i));
        fairway->setToolTip(QStringLiteral("Check if you landed in the fairway off the tee box."));
        // Fairway boxes start hidden. SetFairwayBoxes shows them only once the tees are known.
        fairway->hide();
        m_chkFairway[k] = fairway;
        grid->addWidget(fairway, 3, col, Qt::AlignCenter);
        // The row keeps the height of its boxes while they are hidden, so the
        // window does not grow (and scroll) when the tees bring them out.
        grid->setRowMinimumHeight(3, fairway->sizeHint().height());
    }
    if (front) {
        m_lblOutCaption = centred(QStringLiteral("Out"), QStringLiteral("lblOutCaption"), frame);
        m_txtOut = totalBox(QStringLiteral("txtOut"), frame);
        m_lblOutPutts = sunkenLabel(QStringLiteral("lblOutPutts"), frame, kSumWidth);
        grid->addWidget(m_lblOutCaption, 0, 10);
        grid->addWidget(m_txtOut, 1, 10);
        grid->addWidget(m_lblOutPutts, 2, 10);
    } else {
        m_lblInCaption = centred(QStringLiteral("In"), QStringLiteral("lblInCaption"), frame);
        m_txtIn = totalBox(QStringLiteral("txtIn"), frame);
        m_lblInPutts = sunkenLabel(QStringLiteral("lblInPutts"), frame, kSumWidth);
        m_lblTotalCaption = centred(QStringLiteral("Total"), QStringLiteral("lblTotalCaption"), frame);
        m_txtTotal = totalBox(QStringLiteral("txtTotal"), frame);
        m_lblTotalPutts = sunkenLabel(QStringLiteral("lblTotalPutts"), frame, kSumWidth);
        grid->addWidget(m_lblInCaption, 0, 10);
        grid->addWidget(m_txtIn, 1, 10);
        grid->addWidget(m_lblInPutts, 2, 10);
        grid->addWidget(m_lblTotalCaption, 0, 11);
        grid->addWidget(m_txtTotal, 1, 11);
        grid->addWidget(m_lblTotalPutts, 2, 11);
    }
    // Both nines keep a Total column, so their holes line up.
    grid->setColumnMinimumWidth(11, kSumWidth);
    grid->setColumnMinimumWidth(0, 60);
    // The stretch column after Total keeps the boxes packed to the left when the window is wider
    // than the grid.
    grid->setColumnStretch(12, 1);
    return frame;
}

QGroupBox* frmScore::buildGrid()
{
    m_fraScoreDetails = new QGroupBox(QStringLiteral("Score Details (Optional)"), this);
    m_fraScoreDetails->setObjectName(QStringLiteral("fraScoreDetails"));
    auto* column = new QVBoxLayout(m_fraScoreDetails);
    m_fraFrontNine = buildNine(true);
    m_fraBackNine = buildNine(false);
    // Puts both nines under the details frame. Disabling that frame then reaches every box, which
    // frontUsable and backUsable read.
    m_fraFrontNine->setParent(m_fraScoreDetails);
    m_fraBackNine->setParent(m_fraScoreDetails);
    column->addWidget(m_fraFrontNine);
    column->addWidget(m_fraBackNine);
    return m_fraScoreDetails;
}

QGroupBox* frmScore::buildStatistics()
{
    auto* frame = new QGroupBox(QStringLiteral("Misc. Stats (Optional)"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    struct Stat {
        QLineEdit** box;
        const char* name;
        const char* caption;
        const char* tip;
    };
    // Each entry writes the box it creates back through its member pointer, so the loop fills the
    // five statistics members.
    const Stat stats[] = {
        {&m_txtPenalties, "txtPenalties", "Penalties:", "Number of strokes penalized during the round."},
        {&m_txtLostBalls, "txtLostBalls",
         "Lost Balls:", "Number of balls lost during the round including balls lost in hazards."},
        {&m_txtTotalBunkers, "txtTotalBunkers", "Total Bunkers:", "Number of times the ball landed in a bunker."},
        {&m_txtAttemptedSaves, "txtAttemptedSaves", "Attempted Saves:",
         "Number of green-side bunker shots made while it was still possible to score par or better on the hole."},
        {&m_txtSandSaves, "txtSandSaves",
         "Sand Saves:", "Number of times par or better was achieved after playing from a green-side bunker."},
    };
    int row = 0;
    for (const Stat& s : stats) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(s.name));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(kSumWidth);
        box->setToolTip(QString::fromLatin1(s.tip));
        EntryBox::attach(box, EntryBox::Filter::Digits, 2);
        *s.box = box;
        grid->addWidget(new QLabel(QString::fromLatin1(s.caption), frame), row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    }
    return frame;
}

// Needs every box built first, because each pointer is dereferenced here. Each lambda copies its
// hole index, so every box reports its own hole.
void frmScore::connectGrid()
{
    for (int i = 0; i < kHoles; ++i) {
        const auto k = static_cast<size_t>(i);
        connect(m_txtScore[k], &QLineEdit::textChanged, this, [this, i] { txtScore_Change(i); });
        connect(m_txtPutts[k], &QLineEdit::textChanged, this, [this, i] { txtPutts_Change(i); });
        // Uses clicked rather than toggled, so setChecked in clearNine and ClearScoreDetails does
        // not reach UpdateSaveButton.
        connect(m_chkFairway[k], &QCheckBox::clicked, this, [this] { UpdateSaveButton(); });
    }
    connect(m_txtOut, &QLineEdit::textChanged, this, [this] { txtOutIn_Change(); });
    connect(m_txtIn, &QLineEdit::textChanged, this, [this] { txtOutIn_Change(); });
    connect(m_txtTotal, &QLineEdit::textChanged, this, [this] { txtTotal_Change(); });
    for (QLineEdit* box : {m_txtPenalties, m_txtLostBalls, m_txtTotalBunkers, m_txtAttemptedSaves, m_txtSandSaves})
        connect(box, &QLineEdit::textChanged, this, [this, box] { statisticsRule(box); });
}

int frmScore::nineSum(bool front) const
{
    const int first = front ? 0 : 9;
    int sum = 0;
    for (int i = first; i < first + 9; ++i)
        sum += Number(m_txtScore[static_cast<size_t>(i)]->text());
    return sum;
}

// Starts a chain of updates. A hole score rewrites Out or In, whose textChanged recomputes Total,
// whose textChanged fills the total score box. For example, front holes 4, 5 and 4 give Out "13",
// and Out is shut to typing.
void frmScore::txtScore_Change(int index)
{
    const bool front = index < 9;
    const int sum = nineSum(front);
    QLineEdit* own = front ? m_txtOut : m_txtIn;
    QLineEdit* other = front ? m_txtIn : m_txtOut;
    QGroupBox* otherFrame = front ? m_fraBackNine : m_fraFrontNine;
    if (sum < 1) {
        // The nine has no score: its total may be typed by hand again.
        own->clear();
        own->setEnabled(true);
        // The other nine's total is reopened only while that nine is in play under the holes
        // choice.
        if (otherFrame->isEnabled())
            other->setEnabled(true);
        m_txtTotal->setEnabled(true);
    } else {
        own->setText(QString::number(sum));
        own->setEnabled(false);
        // Once any hole is scored, Total is computed from Out and In, so it takes no typing.
        m_txtTotal->setEnabled(false);
        // A nine without hole scores keeps a total typed by hand: an 18-hole
        // round may have details on one nine only.
        other->setEnabled(otherFrame->isEnabled() && nineSum(!front) < 1);
    }
    UpdateSaveButton();
}

void frmScore::txtOutIn_Change()
{
    // Total is Out plus In. For example, Out "42" and In empty give "42". Writing Total fires
    // txtTotal_Change in turn.
    m_txtTotal->setText(sumText(Number(m_txtOut->text()) + Number(m_txtIn->text())));
    UpdateSaveButton();
}

void frmScore::txtTotal_Change()
{
    // Mirrors Total into the total score box. SetupHoles shows that box in place of the grid when
    // neither nine is usable.
    m_txtTotalScore->setText(sumText(Number(m_txtTotal->text())));
    UpdateSaveButton();
}

void frmScore::txtPutts_Change(int index)
{
    const int first = index < 9 ? 0 : 9;
    int sum = 0;
    for (int i = first; i < first + 9; ++i)
        sum += Number(m_txtPutts[static_cast<size_t>(i)]->text());
    (index < 9 ? m_lblOutPutts : m_lblInPutts)->setText(sumText(sum));
    m_lblTotalPutts->setText(sumText(Number(m_lblOutPutts->text()) + Number(m_lblInPutts->text())));
    UpdateSaveButton();
}

// A count that Number reads as 0 makes the counts that depend on it 0 as well. No penalties means
// no lost balls, no bunkers means no attempted or sand saves, and no attempted saves means no sand
// saves. The rule is held off while a recorded round's stored figures are shown, so they appear as
// stored.
void frmScore::statisticsRule(QLineEdit* changed)
{
    const bool zero = !m_showingStored && Number(changed->text()) == 0;
    if (zero && changed == m_txtPenalties) {
        m_txtLostBalls->setText(QStringLiteral("0"));
    } else if (zero && changed == m_txtTotalBunkers) {
        m_txtAttemptedSaves->setText(QStringLiteral("0"));
        m_txtSandSaves->setText(QStringLiteral("0"));
    } else if (zero && changed == m_txtAttemptedSaves) {
        m_txtSandSaves->setText(QStringLiteral("0"));
    }
    UpdateSaveButton();
}

bool frmScore::eventFilter(QObject* watched, QEvent* event)
{
    // m_checking stops the focus change that a hole's own failure message causes from checking
    // again. m_unloaded stops checks once the window is unloading.
    if (event->type() == QEvent::FocusOut && !m_checking && !m_unloaded) {
        // A message box or another window taking the focus is no leaving of the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !QApplication::activeModalWidget()) {
            for (int i = 0; i < kHoles; ++i) {
                const auto k = static_cast<size_t>(i);
                if (watched == m_txtScore[k] || watched == m_txtPutts[k]) {
                    // The second argument tells CheckHole whether the putts box or the score box
                    // was the one left.
                    holeLostFocus(i, watched == m_txtPutts[k]);
                    break;
                }
            }
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_calendar) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_calendar->hide();
            // Escape only closes the calendar. It is consumed here, so it goes no further.
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_txtDate)
        UpdateSaveButton();
    return QWidget::eventFilter(watched, event);
}

void frmScore::holeLostFocus(int index, bool putts)
{
    const auto k = static_cast<size_t>(index);
    // CheckHole receives both boxes of the hole, so it can weigh putts against the score. An empty
    // result means the hole passes.
    if (auto failure = ScoreValidation::CheckHole(m_txtScore[k]->text(), m_txtPutts[k]->text(), index, putts))
        showHoleFailure(*failure);
}

void frmScore::showHoleFailure(const ScoreValidation::Failure& failure)
{
    // Set for the length of the modal message, whose focus changes would otherwise run the hole
    // checks again.
    m_checking = true;
    MsgBox::show(failure.message, MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, windowTitle());
    QLineEdit* box =
        (failure.focus == ScoreValidation::Focus::Putts ? m_txtPutts : m_txtScore)[static_cast<size_t>(failure.hole)];
    // The box the failure names loses its value, so the bad figure cannot reach the save.
    box->clear();
    m_checking = false;
    // Back to the box once the focus change under way has ended.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

// Turns the whole grid on or off. The fairway boxes and the Out, In and Total boxes are left as
// they are; SetupHoles sets those itself.
void frmScore::EnableScoreDetails(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(m_fraScoreDetails), static_cast<QWidget*>(m_fraFrontNine),
                       static_cast<QWidget*>(m_fraBackNine), static_cast<QWidget*>(m_lblInCaption),
                       static_cast<QWidget*>(m_lblOutCaption), static_cast<QWidget*>(m_lblTotalCaption)})
        w->setEnabled(on);
    for (size_t i = 0; i < kHoles; ++i) {
        m_txtScore[i]->setEnabled(on);
        m_txtPutts[i]->setEnabled(on);
        m_lblHoleCaption[i]->setEnabled(on);
    }
    for (QLabel* caption : m_lblDetailsCaption)
        caption->setEnabled(on);
}

void frmScore::SetupHoles(const QString& holes)
{
    // For a 9-hole choice, only the played nine is opened. The grid stays shut when the tees have
    // no row for that nine. For example, a back-nine choice with rows for holes 9–17 opens holes
    // 9–17, captions 3–5 and In, and shuts the whole front nine.
    const RoundCodes::Holes code = RoundCodes::holesOf(holes);
    const bool front = code == RoundCodes::Holes::Front;
    const bool back = code == RoundCodes::Holes::Back;
    if (front || back) {
        // The row of the nine's first hole (index 0 or 9) stands for the whole nine.
        const bool hasRow = m_pars[front ? 0 : 9].has_value();
        if (!hasRow) {
            EnableScoreDetails(false);
        } else {
            m_fraScoreDetails->setEnabled(true);
            m_fraFrontNine->setEnabled(front);
            m_fraBackNine->setEnabled(back);
            for (int i = 0; i < kHoles; ++i) {
                const auto k = static_cast<size_t>(i);
                const bool on = (i < 9) == front;
                m_txtScore[k]->setEnabled(on);
                m_txtPutts[k]->setEnabled(on);
                m_chkFairway[k]->setEnabled(on);
                m_lblHoleCaption[k]->setEnabled(on);
            }
            for (int c = 0; c < 6; ++c)
                m_lblDetailsCaption[static_cast<size_t>(c)]->setEnabled((c < 3) == front);
            m_lblOutCaption->setEnabled(front);
            m_txtOut->setEnabled(front);
            m_lblInCaption->setEnabled(back);
            m_txtIn->setEnabled(back);
        }
        // A 9-hole round's Out or In is its whole score, so the 18-hole total column is hidden.
        m_txtTotal->hide();
        m_lblTotalCaption->hide();
        m_lblTotalPutts->hide();
    } else if (code == RoundCodes::Holes::Eighteen) {
        // An 18-hole round opens the grid only when the tees have all 18 hole rows.
        EnableScoreDetails(m_holeRows == 18);
        if (m_holeRows == 18) {
            for (QCheckBox* fairway : m_chkFairway)
                fairway->setEnabled(true);
            // A 9-hole choice before shut the other nine's total: each total
            // takes typing again while the holes it sums have no score.
            const bool frontScored = nineSum(true) > 0;
            const bool backScored = nineSum(false) > 0;
            m_txtOut->setEnabled(!frontScored);
            m_txtIn->setEnabled(!backScored);
            m_txtTotal->setEnabled(!frontScored && !backScored);
        }
        // A 9-hole choice before may have hidden the 18-hole total.
        m_txtTotal->show();
        m_lblTotalCaption->show();
        m_lblTotalPutts->show();
    }
    // What was typed on a nine the holes played leave unusable would be saved
    // unseen; it goes.
    if (!frontUsable())
        clearNine(true);
    if (!backUsable())
        clearNine(false);
    const bool gridInUse = frontUsable() || backUsable();
    // With no usable nine, the golfer types the total score directly into the box shown here.
    m_txtTotalScore->setVisible(!gridInUse);
    m_lblTotalScoreCaption->setVisible(!gridInUse);
}

bool frmScore::frontUsable() const
{
    // True only when both the details frame and the front nine's frame are enabled.
    return m_fraScoreDetails->isEnabled() && m_fraFrontNine->isEnabled();
}

bool frmScore::backUsable() const
{
    return m_fraScoreDetails->isEnabled() && m_fraBackNine->isEnabled();
}

void frmScore::SetFairwayBoxes()
{
    // m_pars holds the hole rows of these tees, read by the tees choice or the loading of the round.
    for (size_t i = 0; i < kHoles; ++i)
        m_chkFairway[i]->setVisible(m_pars[i].has_value() && *m_pars[i] != 3);
}

// The putts labels are not written here. Clearing the putts boxes fires txtPutts_Change, which
// recomputes them.
void frmScore::clearNine(bool front)
{
    const int first = front ? 0 : 9;
    for (int i = first; i < first + 9; ++i) {
        const auto k = static_cast<size_t>(i);
        m_txtScore[k]->clear();
        m_txtPutts[k]->clear();
        m_chkFairway[k]->setChecked(false);
    }
    (front ? m_txtOut : m_txtIn)->clear();
}

// Empties every box and sum of both nines, plus Total and the total score box. Enabled and visible
// states are left unchanged.
void frmScore::ClearScoreDetails()
{
    for (size_t i = 0; i < kHoles; ++i) {
        m_txtScore[i]->clear();
        m_txtPutts[i]->clear();
        m_chkFairway[i]->setChecked(false);
    }
    for (QLineEdit* box : {m_txtIn, m_txtOut, m_txtTotal, m_txtTotalScore})
        box->clear();
    for (QLabel* l : {m_lblInPutts, m_lblOutPutts, m_lblTotalPutts})
        l->clear();
}
