#include "scores/ui/frmViewScoreDetails.h"

#include "common/Format.h"
#include "courses/ui/CourseCardUi.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/BusyCursor.h"
#include "ui/MsgBox.h"
#include "ui/PlainText.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using RoundStats::kHoles;

namespace {

struct Caption {
    const char* name;
    const char* caption;
    const char* toolTip;
};

const Caption kRecorded[] = {
    {"lblPenalties", "Penalties", "Number of strokes penalized during the round."},
    {"lblLostBalls", "Lost Balls", "Number of balls lost during the round including balls lost in hazards."},
    {"lblTotalBunkers", "Total Bunkers", "Number of times the ball landed in a bunker."},
    {"lblSandSaves", "Sand Saves",
     "Number of times par or better was achieved after playing from a green-side bunker."},
    {"lblAttemptedSaves", "Attempted Saves",
     "Number of green-side bunker shots made while it was still possible to score par or better on the hole."},
};

// The statistics panel, column by column.
const Caption kStats[] = {
    {"lblOnePutts", "1 Putts", ""},
    {"lblTwoPutts", "2 Putts", ""},
    {"lblThreePlusPutts", "3+ Putts", ""},
    {"lblChipIns", "Chip-ins", ""},
    {"lblFairways", "Fairways in Reg.",
     "The number of times the ball landed in the fairway off the tee (excluding par 3's)"},
    {"lblGreens", "Greens in Reg.",
     "The number of times the ball reached the putting surface in two or more strokes under par"},
    {"lblAvgPar3", "Avg. Par 3's", "Average Par 3 hole score"},
    {"lblAvgPar4", "Avg. Par 4's", "Average Par 4 hole score"},
    {"lblAvgPar5", "Avg. Par 5's", "Average Par 5 hole score"},
    {"lblEagles", "Eagles", "Number of hole scores that were two under par"},
    {"lblBirdies", "Birdies", "Number of hole scores that were one under par"},
    {"lblPars", "Pars", "Number of par hole scores"},
    {"lblBogeys", "Bogeys", "Number of hole scores that were one over par"},
    {"lblDoubleBogeys", "Double Bogeys", "Number of hole scores that were two over par"},
    {"lblTripleBogeys", "Triple Bogeys", "Number of hole scores that were 3 over par"},
    {"lblOthers", "Others", "Number of hole scores that were worse than a triple bogey or better than an eagle"},
};
// Where each column of the panel starts in kStats.
constexpr int kStatColumnStarts[] = {0, 4, 9, 13};

const QString kFairwayTip = QStringLiteral("Checked if you landed in the fairway off the tee box.");

// A stored value as plain text: a name is never read as markup.
QLabel* valueLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* figure(const QString& name, QWidget* parent, int width = CourseCardUi::kHoleWidth)
{
    QLabel* l = CourseCardUi::figureBox(name, parent, width, width > CourseCardUi::kHoleWidth);
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    return l;
}

const char* const kGround = "ground";

// Paints a score cell's ground (its "ground" property) under its frame and
// text. A new ground is then only a repaint, where a change of palette would
// restyle the label.
class GroundPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto* label = static_cast<QLabel*>(watched);
            QPainter p(label);
            p.fillRect(label->rect(), label->property(kGround).value<QColor>());
        }
        return false;
    }
};

void setGround(QLabel* label, const QColor& colour)
{
    if (label->property(kGround).value<QColor>() == colour)
        return;
    label->setProperty(kGround, colour);
    label->update();
}

} // namespace

frmViewScoreDetails::frmViewScoreDetails(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(QStringLiteral("Score Details"));
    for (const auto h : {RoundStats::Highlight::None, RoundStats::Highlight::Par, RoundStats::Highlight::Birdie,
                         RoundStats::Highlight::Eagle})
        m_grounds[static_cast<size_t>(h)] = highlightColour(h);
    buildForm();
}

QColor frmViewScoreDetails::groundOf(const QLabel* scoreCell)
{
    return scoreCell->property(kGround).value<QColor>();
}

QColor frmViewScoreDetails::highlightColour(RoundStats::Highlight highlight)
{
    switch (highlight) {
    case RoundStats::Highlight::Par: return QColor(255, 255, 0);
    case RoundStats::Highlight::Birdie: return QColor(0, 255, 0);
    case RoundStats::Highlight::Eagle: return QColor(0, 255, 255);
    case RoundStats::Highlight::None: break;
    }
    // The face colour of buttons, the cell's ordinary ground.
    return QPalette().color(QPalette::Button);
}

void frmViewScoreDetails::buildForm()
{
    QVBoxLayout* card = CourseCardUi::centredPage(this);
    card->setSpacing(12);

    auto* header = new QGridLayout;
    header->setHorizontalSpacing(10);
    header->setVerticalSpacing(6);
    auto headerRow = [this, header](int row, int column, const QString& caption, QLabel*& value, const char* name) {
        auto* c = new QLabel(caption, this);
        header->addWidget(c, row, column);
        value = valueLabel(QString::fromLatin1(name), this);
        QFont f = value->font();
        f.setBold(true);
        value->setFont(f);
        header->addWidget(value, row, column + 1);
        m_values << value;
        return c;
    };
    headerRow(0, 0, QStringLiteral("Course:"), m_lblCourse, "lblCourse");
    headerRow(1, 0, QStringLiteral("Tees:"), m_lblTees, "lblTees");
    headerRow(2, 0, QStringLiteral("Date:"), m_lblDate, "lblDate");
    headerRow(3, 0, QStringLiteral("Holes:"), m_lblHoles, "lblHoles");
    headerRow(0, 3, QStringLiteral("Type:"), m_lblType, "lblType");
    headerRow(1, 3, QStringLiteral("Adjusted Score:"), m_lblAdjustedScore, "lblAdjustedScore")
        ->setObjectName(QStringLiteral("lblAdjustedScoreCaption"));
    headerRow(2, 3, QStringLiteral("Excluded from handicap calculation:"), m_lblExcluded, "lblExcluded");
    header->setColumnMinimumWidth(2, 40);
    header->setColumnStretch(1, 1);
    header->setColumnStretch(4, 1);
    card->addLayout(header);

    card->addWidget(buildNine(true));
    card->addWidget(buildNine(false));

    auto* lower = new QHBoxLayout;
    lower->setSpacing(12);
    lower->addWidget(buildRecordedStats());
    lower->addWidget(buildStatsPanel(), 1);
    card->addLayout(lower);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setMinimumWidth(100);
    buttons->addWidget(m_cmdOK);
    card->addLayout(buttons);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { Windows::close(this); });
}

// One nine like a scorecard: the hole numbers over the Score, Putts and
// Fairways rows, the nine's sums in the Out or In column and, beside the back
// nine, the Total column. The front keeps an empty Total column so the two
// nines line up.
QWidget* frmViewScoreDetails::buildNine(bool front)
{
    auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(5);
    grid->setColumnMinimumWidth(0, 70);
    const QString rows[] = {QStringLiteral("Score"), QStringLiteral("Putts"), QStringLiteral("Fairways")};
    for (int r = 0; r < 3; ++r)
        grid->addWidget(new QLabel(rows[r], frame), r + 1, 0);
    const int first = front ? 0 : 9;
    auto* grounds = new GroundPainter(frame);
    for (int c = 0; c < 9; ++c) {
        const int i = first + c;
        const auto k = static_cast<size_t>(i);
        grid->addWidget(CourseCardUi::heading(QString::number(i + 1), frame), 0, c + 1);
        grid->setColumnMinimumWidth(c + 1, CourseCardUi::kHoleWidth);
        m_lblScore[k] = figure(QStringLiteral("lblScore%1").arg(i), frame);
        m_lblScore[k]->setAutoFillBackground(false);
        m_lblScore[k]->installEventFilter(grounds);
        m_lblPutts[k] = figure(QStringLiteral("lblPutts%1").arg(i), frame);
        m_chkFairway[k] = new QCheckBox(frame);
        m_chkFairway[k]->setObjectName(QStringLiteral("chkFairway%1").arg(i));
        m_chkFairway[k]->setToolTip(kFairwayTip);
        // Read-only, yet drawn as a normal box rather than greyed out.
        m_chkFairway[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_chkFairway[k]->setFocusPolicy(Qt::NoFocus);
        m_values << m_lblScore[k] << m_lblPutts[k];
        grid->addWidget(m_lblScore[k], 1, c + 1);
        grid->addWidget(m_lblPutts[k], 2, c + 1);
        grid->addWidget(m_chkFairway[k], 3, c + 1, Qt::AlignCenter);
    }
    auto sum = [this, frame, grid](const char* name, int row, int column, const QString& toolTip) {
        QLabel* l = figure(QString::fromLatin1(name), frame, CourseCardUi::kSumWidth);
        l->setToolTip(toolTip);
        grid->addWidget(l, row, column);
        m_values << l;
        return l;
    };
    grid->addWidget(CourseCardUi::heading(front ? QStringLiteral("Out") : QStringLiteral("In"), frame), 0, 10);
    grid->setColumnMinimumWidth(10, CourseCardUi::kSumWidth);
    grid->setColumnMinimumWidth(11, CourseCardUi::kSumWidth);
    if (front) {
        m_lblOut = sum("lblOut", 1, 10, QStringLiteral("Front 9 score"));
        m_lblOutPutts = sum("lblOutPutts", 2, 10, QString());
    } else {
        m_lblIn = sum("lblIn", 1, 10, QStringLiteral("Back 9 score"));
        m_lblInPutts = sum("lblInPutts", 2, 10, QString());
        grid->addWidget(CourseCardUi::heading(QStringLiteral("Total"), frame), 0, 11);
        m_lblTotal = sum("lblTotal", 1, 11, QStringLiteral("Gross score"));
        m_lblTotalPutts = sum("lblTotalPutts", 2, 11, QString());
    }
    grid->setColumnStretch(12, 1);
    return frame;
}

QWidget* frmViewScoreDetails::buildRecordedStats()
{
    auto* frame = new QGroupBox(QStringLiteral("Round Statistics"), this);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(5);
    int row = 0;
    for (const Caption& c : kRecorded) {
        grid->addWidget(new QLabel(QString::fromLatin1(c.caption), frame), row, 0);
        QLabel* value = figure(QString::fromLatin1(c.name), frame, CourseCardUi::kSumWidth);
        value->setToolTip(QString::fromLatin1(c.toolTip));
        grid->addWidget(value, row, 1);
        m_values << value;
        m_named.insert(value->objectName(), value);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return frame;
}

QWidget* frmViewScoreDetails::buildStatsPanel()
{
    auto* frame = new QGroupBox(QStringLiteral("Statistics"), this);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(5);
    grid->setHorizontalSpacing(8);
    const int count = static_cast<int>(std::size(kStats));
    for (int column = 0; column < 4; ++column) {
        const int start = kStatColumnStarts[column];
        const int end = column + 1 < 4 ? kStatColumnStarts[column + 1] : count;
        for (int i = start; i < end; ++i) {
            const Caption& c = kStats[i];
            auto* caption = new QLabel(QString::fromLatin1(c.caption), frame);
            caption->setObjectName(QStringLiteral("lblStatCaption%1").arg(i));
            QLabel* value = figure(QString::fromLatin1(c.name), frame, CourseCardUi::kSumWidth);
            value->setToolTip(QString::fromLatin1(c.toolTip));
            grid->addWidget(caption, i - start, column * 3);
            grid->addWidget(value, i - start, column * 3 + 1);
            m_values << value;
            m_named.insert(value->objectName(), value);
        }
        if (column < 3)
            grid->setColumnMinimumWidth(column * 3 + 2, 18);
    }
    grid->setRowStretch(5, 1);
    return frame;
}

frmViewScoreDetails* frmViewScoreDetails::find()
{
    return Windows::findAs<frmViewScoreDetails>(kName);
}

void frmViewScoreDetails::Open(const frmScoreLog::Round& round)
{
    BusyCursor busy;
    const bool fresh = find() == nullptr;
    frmViewScoreDetails* view = Windows::get<frmViewScoreDetails>(QString::fromLatin1(kName));
    try {
        view->ShowDetails(round);
    } catch (const basDatabase::DbError& e) {
        // A view made for this round and never shown does not linger.
        if (fresh)
            Windows::close(view);
        MsgBox::errorReport(e.number(), e.description());
    }
}

void frmViewScoreDetails::ShowDetails(const frmScoreLog::Round& round)
{
    const RoundKey& key = round;
    // Read first: when the database fails the view keeps the round it showed.
    const ScoreDetailsQuery::RoundData data = ScoreDetailsQuery::ReadRound(basLogGlobals::database(), key);
    m_key = key;
    m_hasRound = true;
    // 0 is what the log hands over for a score it has no value for: shown blank, as the log shows it.
    DisplayScore(data, round.adjustedScore != 0 ? QString::number(round.adjustedScore) : QString());
    CourseCardUi::restoreNormalPointer();
    const int before = m_activations;
    m_showing = true;
    Windows::showChild(this, true);
    m_showing = false;
    // Showing an already active view reports no activation: the menus follow all the same.
    if (m_activations == before)
        emit reloaded();
}

void frmViewScoreDetails::UpdateDetails()
{
    if (!m_hasRound)
        return;
    // The adjusted score given by the log stays unless the stored one replaces it.
    DisplayScore(ScoreDetailsQuery::ReadRound(basLogGlobals::database(), m_key), m_lblAdjustedScore->text());
}

void frmViewScoreDetails::Reshow()
{
    m_showing = true;
    Windows::showChild(this, true);
    m_showing = false;
    try {
        UpdateDetails();
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
    }
}

std::optional<frmScoreLog::Round> frmViewScoreDetails::shownRound() const
{
    if (!m_hasRound)
        return std::nullopt;
    frmScoreLog::Round r{m_key};
    r.adjustedScore = static_cast<qint16>(m_lblAdjustedScore->text().toInt());
    return r;
}

void frmViewScoreDetails::activate()
{
    ++m_activations;
    try {
        // ShowDetails has just read the round it brings to the front.
        if (!m_showing)
            UpdateDetails();
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
    }
}

// Nothing of a round shown before may stay behind: every value is emptied
// here, and showFigures sets every cell's colour, tick, box and tool tip.
void frmViewScoreDetails::DisplayScore(const ScoreDetailsQuery::RoundData& data, const QString& adjustedScore)
{
    showFigures(RoundStats::Compute(data.round, data.holes, data.course), adjustedScore);
}

// Every value label, tick, fairway box, colour and tool tip is set, emptied
// where this round has nothing: nothing of a round shown before stays behind.
void frmViewScoreDetails::showFigures(const RoundStats::Figures& f, const QString& adjustedScore)
{
    for (size_t i = 0; i < kHoles; ++i) {
        const RoundStats::HoleFigures& h = f.hole[i];
        m_chkFairway[i]->setVisible(h.fairwayShown);
        m_chkFairway[i]->setChecked(h.fairwayHit);
        m_lblScore[i]->setToolTip(h.toolTip);
        setGround(m_lblScore[i], m_grounds[static_cast<size_t>(h.highlight)]);
    }

    QHash<QLabel*, QString> text;
    for (QLabel* l : std::as_const(m_values))
        text.insert(l, QString());
    text[m_lblCourse] = m_key.courseName;
    text[m_lblTees] = m_key.tees;
    text[m_lblDate] = Format::shortDate(m_key.date);
    text[m_lblAdjustedScore] = f.adjustedScore.isEmpty() ? adjustedScore : f.adjustedScore;
    text[m_lblType] = f.type;
    text[m_lblExcluded] = f.excluded;
    text[m_lblHoles] = f.holes;
    for (const RoundStats::Value& v : RoundStats::RecordedTexts(f))
        text[m_named.value(QLatin1String(v.name))] = v.text;
    for (size_t i = 0; i < kHoles; ++i) {
        text[m_lblScore[i]] = f.hole[i].score;
        text[m_lblPutts[i]] = f.hole[i].putts;
    }
    // With hole rows the sums: a nine's only when it is above 0, the total always.
    text[m_lblTotal] = f.hasHoles ? QString::number(f.total()) : f.grossScore;
    if (f.hasHoles) {
        const auto positive = [](int n) { return n > 0 ? QString::number(n) : QString(); };
        text[m_lblOut] = positive(f.out);
        text[m_lblIn] = positive(f.in);
        text[m_lblOutPutts] = positive(f.outPutts);
        text[m_lblInPutts] = positive(f.inPutts);
        text[m_lblTotalPutts] = QString::number(f.totalPutts());
    }
    for (const RoundStats::Value& v : RoundStats::StatisticTexts(f))
        text[m_named.value(QLatin1String(v.name))] = v.text;
    // A label given its own text again does nothing, so re-reading a round
    // that has not changed costs next to nothing. Every value reaches its label
    // here, as plain text that a stored name cannot turn around.
    for (auto it = text.cbegin(); it != text.cend(); ++it)
        PlainText::set(it.key(), it.value());
}

QString frmViewScoreDetails::shownCourse() const
{
    return m_lblCourse->text();
}

QString frmViewScoreDetails::shownTees() const
{
    return m_lblTees->text();
}
