// The course entry window's form: its boxes, frames and buttons, built once.
#include "courses/ui/frmNewCourse.h"

#include "courses/ui/CourseCardUi.h"
#include "ui/DropDown.h"
#include "ui/EntryBox.h"
#include "ui/Guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace CourseValidation;

// Stacks the course line, both nines and the overall line top to bottom in the centred page, then
// wires the handlers.
void frmNewCourse::buildForm()
{
    // The card keeps its own size and stays centred when the window is maximised.
    QVBoxLayout* outer = CourseCardUi::centredPage(this);
    // Both nines, the overall pair and the buttons stand one under another:
    // thin page margins and gaps keep all of them on a 1024 x 600 screen.
    layout()->setContentsMargins(16, 8, 16, 8);
    outer->setSpacing(8);
    outer->addLayout(buildCourseLine());
    outer->addWidget(buildNine(Nine::Front));
    outer->addWidget(buildNine(Nine::Back));
    outer->addLayout(buildOverallAndButtons());
    // Comes last: it connects to every box and button, and those pointers stay nullptr until the
    // builders above have run.
    connectHandlers();
}

QHBoxLayout* frmNewCourse::buildCourseLine()
{
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* lblCourse = new QLabel(QStringLiteral("Course Name:"), this);
    m_txtCourse = new QLineEdit(this);
    m_txtCourse->setObjectName(QStringLiteral("txtCourse"));
    m_txtCourse->setMinimumWidth(320);
    m_cboCourses = new QComboBox(this);
    m_cboCourses->setObjectName(QStringLiteral("cboCourses"));
    DropDown::fitEntries(m_cboCourses, 320);
    // The drop-down starts hidden, so the line opens with the typed name box; both sit in the line
    // with stretch 1, and a hidden widget takes no room.
    m_cboCourses->hide();
    auto* lblTees = new QLabel(QStringLiteral("Tees:"), this);
    m_cboTees = new QComboBox(this);
    m_cboTees->setObjectName(QStringLiteral("cboTees"));
    DropDown::fitEntries(m_cboTees, 150);
    // The seven designTees entries, nothing selected, disabled; connectHandlers has not run yet,
    // so these changes fire no cboTees_Click.
    m_cboTees->addItems(designTees());
    m_cboTees->setCurrentIndex(-1);
    m_cboTees->setEnabled(false);
    top->addWidget(lblCourse);
    top->addWidget(m_txtCourse, 1);
    top->addWidget(m_cboCourses, 1);
    top->addSpacing(16);
    top->addWidget(lblTees);
    top->addWidget(m_cboTees);
    top->addStretch(0);
    return top;
}

// Caption, box, and decrement and increment buttons for the rating, a 28-pixel gap, then the same
// for the slope; the boxes come back through the reference parameters into the caller's members.
void frmNewCourse::addRatingLine(QGridLayout* grid, int row, const QString& nine, QLineEdit*& rating, QLineEdit*& slope)
{
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    auto addPair = [&](const QString& caption, QLineEdit*& box, const QString& name, EntryBox::Filter filter,
                       int length, EntryBox::Spin spin, const QString& spinStem) {
        line->addWidget(new QLabel(caption, this));
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(58);
        EntryBox::attach(box, filter, length);
        auto* dec = EntryBox::makeSpinButton(spinStem + QStringLiteral("Dec"), false, this);
        auto* inc = EntryBox::makeSpinButton(spinStem + QStringLiteral("Inc"), true, this);
        EntryBox::attachSpin(box, spin, dec, inc);
        line->addWidget(box);
        line->addWidget(dec);
        line->addWidget(inc);
    };
    // The boxes are txtOverallRating, txtFrontSlope and so on; their spin
    // buttons cmdOverallRatingDec, cmdFrontSlopeInc and so on.
    const QString stem = nine.isEmpty() ? QStringLiteral("Overall") : nine;
    // With nine "Front" the caption reads "Course Rating (front nine):" and the box is
    // txtFrontRating; an empty nine gives "Course Rating:" and the stem Overall.
    const QString suffix = nine.isEmpty() ? QString() : QStringLiteral(" (%1 nine)").arg(nine.toLower());
    // The rating takes decimals with length 4, such as 72.0; the slope below takes no leading zero
    // with length 3, such as 113.
    addPair(QStringLiteral("Course Rating%1:").arg(suffix), rating, QStringLiteral("txt%1Rating").arg(stem),
            EntryBox::Filter::Decimal, 4, EntryBox::Spin::Rating, QStringLiteral("cmd%1Rating").arg(stem));
    line->addSpacing(28);
    addPair(QStringLiteral("Slope Rating%1:").arg(suffix), slope, QStringLiteral("txt%1Slope").arg(stem),
            EntryBox::Filter::NoLeadingZero, 3, EntryBox::Spin::Slope, QStringLiteral("cmd%1Slope").arg(stem));
    line->addStretch(1);
    // The whole line fills one cell of the given row, spanning 13 columns from column 0.
    grid->addLayout(line, row, 0, 1, 13);
}

// Makes the par, yards and handicap boxes of nine holes from index first (0 front, 9 back) in the
// nine's frame, each stored at its hole's index in the member arrays.
void frmNewCourse::buildHoleBoxes(QWidget* frame, int first)
{
    struct Box {
        std::array<QLineEdit*, kHoles>* boxes;
        const char* stem;
        EntryBox::Filter filter;
        int length;
    };
    const Box kinds[] = {{&m_txtPar, "txtPar", EntryBox::Filter::HolePar, 1},
                         {&m_txtYards, "txtYards", EntryBox::Filter::NoLeadingZero, 3},
                         {&m_txtHdcp, "txtHdcp", EntryBox::Filter::NoLeadingZero, 2}};
    // Created hole by hole; setUpTabOrder sets the tab order row by row instead.
    for (int i = first; i < first + 9; ++i) {
        for (const Box& kind : kinds) {
            auto* box = new QLineEdit(frame);
            // Names use the zero-based hole index: the back nine's par boxes are txtPar9 to
            // txtPar17.
            box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kind.stem)).arg(i));
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(CourseCardUi::kHoleWidth);
            EntryBox::attach(box, kind.filter, kind.length);
            (*kind.boxes)[static_cast<size_t>(i)] = box;
        }
    }
}

// One frame per nine: hole numbers, then the par, yards and handicap rows,
// the Out or In sums (and the Total beside the back nine), then the nine's
// rating and slope. Both grids share their column widths so the two nines
// line up on the card.
QGroupBox* frmNewCourse::buildNine(Nine nine)
{
    const bool front = nine == Nine::Front;
    auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
    frame->setObjectName(front ? QStringLiteral("fraFrontNine") : QStringLiteral("fraBackNine"));
    // The hole boxes must exist before nineGrid runs, since the cell callback reads them from the
    // member arrays.
    buildHoleBoxes(frame, front ? 0 : 9);
    CourseCardUi::NineWidgets widgets;
    // Row 0 gives the par box, row 1 yards, any other row handicap; index counts across all 18
    // holes.
    widgets.cell = [this](int row, int index) -> QWidget* {
        const auto k = static_cast<size_t>(index);
        return row == 0 ? m_txtPar[k] : row == 1 ? m_txtYards[k] : m_txtHdcp[k];
    };
    auto sum = [frame](const char* name) {
        return CourseCardUi::figureBox(QLatin1String(name), frame, CourseCardUi::kSumWidth, true);
    };
    // The front nine carries the Out sums, the back nine In plus the Totals.
    if (front) {
        // Each sum label goes to the grid and is kept in its member as well.
        widgets.parSum = m_lblParOut = sum("lblParOut");
        widgets.yardsSum = m_lblYardsOut = sum("lblYardsOut");
    } else {
        widgets.parSum = m_lblParIn = sum("lblParIn");
        widgets.yardsSum = m_lblYardsIn = sum("lblYardsIn");
        widgets.parTotal = m_lblParTotal = sum("lblParTotal");
        widgets.yardsTotal = m_lblYardsTotal = sum("lblYardsTotal");
    }
    auto* grid = CourseCardUi::nineGrid(frame, front, widgets);
    frame->setLayout(grid);
    // Rows of boxes closer, and less room above and below them, than on the
    // course information card: so the whole card stands in the window the
    // program opens at on a 1024 x 600 screen.
    grid->setVerticalSpacing(2);
    // Left and right margins stay as they were; only top and bottom become 4.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(margins.left(), 4, margins.right(), 4);
    if (front)
        addRatingLine(grid, 4, QStringLiteral("Front"), m_txtFrontRating, m_txtFrontSlope);
    else
        addRatingLine(grid, 4, QStringLiteral("Back"), m_txtBackRating, m_txtBackSlope);
    return frame;
}

// The 18-hole pair and the buttons.
QHBoxLayout* frmNewCourse::buildOverallAndButtons()
{
    auto* bottom = new QHBoxLayout;
    auto* overall = new QGroupBox(QStringLiteral("Overall Rating/Slope"), this);
    overall->setObjectName(QStringLiteral("fraOverall"));
    auto* overallGrid = new QGridLayout(overall);
    // An empty nine gives the Overall names and plain captions, at row 0 of the frame's own grid.
    addRatingLine(overallGrid, 0, QString(), m_txtOverallRating, m_txtOverallSlope);
    bottom->addWidget(overall, 1);
    auto* buttons = new QVBoxLayout;
    m_cmdCalculate = new QPushButton(QStringLiteral("C&alculate Rating/Slope"), this);
    m_cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    m_cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Save starts disabled; EnableSave, connected to the name and rating boxes, decides when it
    // turns on.
    m_cmdSave->setEnabled(false);
    m_cmdSave->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* saveCancel = new QHBoxLayout;
    saveCancel->addWidget(m_cmdSave);
    saveCancel->addWidget(m_cmdCancel);
    // The stretch pushes Calculate and the Save and Cancel pair to the bottom of the column.
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCalculate);
    buttons->addLayout(saveCancel);
    bottom->addSpacing(12);
    bottom->addLayout(buttons);
    return bottom;
}

void frmNewCourse::connectHandlers()
{
    connect(m_txtCourse, &QLineEdit::textChanged, this, Guard::slot([this] { EnableSave(); }));
    // No preferred tees, so cboCourses_Click loads the chosen course's first tees.
    connect(m_cboCourses, &QComboBox::currentIndexChanged, this, Guard::slot([this] { cboCourses_Click(); }));
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, Guard::slot([this] { cboTees_Click(); }));
    // i is captured by value, so each lambda keeps its own hole index; par and yards share
    // sumsChanged, told apart by the flag.
    for (int i = 0; i < kHoles; ++i) {
        const auto k = static_cast<size_t>(i);
        connect(m_txtPar[k], &QLineEdit::textChanged, this, Guard::slot([this, i] { sumsChanged(i, true); }));
        connect(m_txtYards[k], &QLineEdit::textChanged, this, Guard::slot([this, i] { sumsChanged(i, false); }));
        connect(m_txtHdcp[k], &QLineEdit::textChanged, this, Guard::slot([this, i] { txtHdcp_Change(i); }));
    }
    // The six rating and slope boxes only recheck whether Save may be enabled.
    for (QLineEdit* box :
         {m_txtOverallRating, m_txtOverallSlope, m_txtFrontRating, m_txtFrontSlope, m_txtBackRating, m_txtBackSlope})
        connect(box, &QLineEdit::textChanged, this, Guard::slot([this] { EnableSave(); }));
    connect(m_cmdCalculate, &QPushButton::clicked, this, Guard::slot([this] { cmdCalculate_Click(); }));
    connect(m_cmdSave, &QPushButton::clicked, this, Guard::slot([this] { cmdSave_Click(); }));
    connect(m_cmdCancel, &QPushButton::clicked, this, Guard::slot([this] { unload(); }));
}

// Course name, drop-down and tees; then per nine its par row, yards row and handicap row, each
// left to right, and that nine's rating and slope; then the overall pair and the three buttons.
void frmNewCourse::setUpTabOrder()
{
    QList<QWidget*> order{m_txtCourse, m_cboCourses, m_cboTees};
    for (int first : {0, 9}) {
        for (const auto* boxes : {&m_txtPar, &m_txtYards, &m_txtHdcp}) {
            for (int i = first; i < first + 9; ++i)
                order << (*boxes)[static_cast<size_t>(i)];
        }
        if (first == 0)
            order << m_txtFrontRating << m_txtFrontSlope;
        else
            order << m_txtBackRating << m_txtBackSlope;
    }
    order << m_txtOverallRating << m_txtOverallSlope << m_cmdCalculate << m_cmdSave << m_cmdCancel;
    // Links each widget to the next; Qt's tab chain passes over whichever of the name box and the
    // drop-down is hidden.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
