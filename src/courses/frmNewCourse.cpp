/*
 * One window both enters new tees for a course and edits the stored figures of existing tees.
 * NewCourse shows a name box and the fixed design tees. EditCourse shows the course list and loads
 * a chosen tees' figures from CourseStore into the boxes. Typing in the par and yards boxes
 * recomputes the nine sums and the total, handicap entries are range-checked, and Save is enabled
 * once both a course name and tees are present. cmdSave_Click takes a snapshot through entry(),
 * validates it, lets dispatch report a failure and move focus, then writes through save. unload
 * sets m_unloaded so that handlers still running after the window closes stop.
 */
#include "courses/frmNewCourse.h"

#include "app/MenuState.h"
#include "app/Views.h"
#include "courses/CourseCardUi.h"
#include "courses/CourseStore.h"
#include "courses/frmRSCalculator.h"
#include "data/basDatabase.h"
#include "ui/BusyCursor.h"
#include "ui/EntryBox.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Typing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace CourseValidation;

namespace {

// Title of the validation, handicap and save messages.
const QString kSaveTitle = QStringLiteral("Save Course Data");

} // namespace

// The tees offered when entering a new course; the static list is built once and shared by every
// window.
const QStringList& frmNewCourse::designTees()
{
    static const QStringList tees{
        QStringLiteral("Championship"), QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("White"),
        QStringLiteral("Ladies White"), QStringLiteral("Red"),   QStringLiteral("Gold")};
    return tees;
}

// The tab order is set after buildForm because it chains widgets that must already exist.
frmNewCourse::frmNewCourse(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmNewCourse"));
    setWindowTitle(QStringLiteral("New Course"));
    buildForm();
    setUpTabOrder();
    Typing::watch(this);
}

void frmNewCourse::buildForm()
{
    // The card keeps its own size and stays centred when the window is maximised.
    QVBoxLayout* outer = CourseCardUi::centredPage(this);

    // Course and tees.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* lblCourse = new QLabel(QStringLiteral("Course Name:"), this);
    m_txtCourse = new QLineEdit(this);
    m_txtCourse->setObjectName(QStringLiteral("txtCourse"));
    m_txtCourse->setMinimumWidth(320);
    m_cboCourses = new QComboBox(this);
    m_cboCourses->setObjectName(QStringLiteral("cboCourses"));
    m_cboCourses->setMinimumWidth(320);
    m_cboCourses->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The course list shares the row with the name box; NewCourse and EditCourse decide which of
    // the two is visible.
    m_cboCourses->hide();
    auto* lblTees = new QLabel(QStringLiteral("Tees:"), this);
    m_cboTees = new QComboBox(this);
    m_cboTees->setObjectName(QStringLiteral("cboTees"));
    m_cboTees->setMinimumWidth(150);
    m_cboTees->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // No tees are selected at first, and the list stays disabled until NewCourse or a chosen
    // course enables it.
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
    outer->addLayout(top);

    // Builds a rating box and a slope box, each with decrement and increment buttons, and hands
    // the boxes back through the reference parameters. Nine "Front" gives captions ending " (front
    // nine)" and buttons named cmdFrontRatingDec and cmdFrontRatingInc; an empty nine gives
    // "Overall" names and no suffix. The line spans 13 grid columns.
    auto ratingRow = [this](QGridLayout* grid, int row, const QString& nine, QLineEdit*& rating, QLineEdit*& slope,
                            const QString& ratingName, const QString& slopeName) {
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
        const QString stem = nine.isEmpty() ? QStringLiteral("Overall") : nine;
        const QString suffix = nine.isEmpty() ? QString() : QStringLiteral(" (%1 nine)").arg(nine.toLower());
        // A rating takes up to four characters of a decimal, a slope up to three digits with no
        // leading zero.
        addPair(QStringLiteral("Course Rating%1:").arg(suffix), rating, ratingName, EntryBox::Filter::Decimal, 4,
                EntryBox::Spin::Rating, QStringLiteral("cmd%1Rating").arg(stem));
        line->addSpacing(28);
        addPair(QStringLiteral("Slope Rating%1:").arg(suffix), slope, slopeName, EntryBox::Filter::NoLeadingZero, 3,
                EntryBox::Spin::Slope, QStringLiteral("cmd%1Slope").arg(stem));
        line->addStretch(1);
        grid->addLayout(line, row, 0, 1, 13);
    };

    // One frame per nine: hole numbers, then the par, yards and handicap rows,
    // the Out or In sums (and the Total beside the back nine), then the nine's
    // rating and slope. Both grids share their column widths so the two nines
    // line up on the card.
    auto nineFrame = [&](Nine nine) {
        const bool front = nine == Nine::Front;
        auto* frame = new QGroupBox(front ? QStringLiteral("Front Nine") : QStringLiteral("Back Nine"), this);
        frame->setObjectName(front ? QStringLiteral("fraFrontNine") : QStringLiteral("fraBackNine"));
        // Front holes use indexes 0 to 8, back holes 9 to 17, so the box for hole 10 is named
        // "txtPar9".
        const int first = front ? 0 : 9;
        for (int i = first; i < first + 9; ++i) {
            struct Box {
                std::array<QLineEdit*, kHoles>* boxes;
                const char* stem;
                EntryBox::Filter filter;
                int length;
            };
            // Par is one character under the hole-par filter, yards up to three digits and
            // handicap up to two, neither starting with zero.
            const Box kinds[] = {{&m_txtPar, "txtPar", EntryBox::Filter::HolePar, 1},
                                 {&m_txtYards, "txtYards", EntryBox::Filter::NoLeadingZero, 3},
                                 {&m_txtHdcp, "txtHdcp", EntryBox::Filter::NoLeadingZero, 2}};
            for (const Box& kind : kinds) {
                auto* box = new QLineEdit(frame);
                box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(kind.stem)).arg(i));
                box->setAlignment(Qt::AlignCenter);
                box->setFixedWidth(CourseCardUi::kHoleWidth);
                EntryBox::attach(box, kind.filter, kind.length);
                (*kind.boxes)[static_cast<size_t>(i)] = box;
            }
        }
        CourseCardUi::NineWidgets widgets;
        // Gives the shared grid the box for a row and a zero-based hole index: row 0 is par, row 1
        // is yards, and any other row is handicap.
        widgets.cell = [this](int row, int index) -> QWidget* {
            const auto k = static_cast<size_t>(index);
            return row == 0 ? m_txtPar[k] : row == 1 ? m_txtYards[k] : m_txtHdcp[k];
        };
        auto sum = [frame](const char* name) {
            return CourseCardUi::figureBox(QLatin1String(name), frame, CourseCardUi::kSumWidth, true);
        };
        // Each sum label is stored both in the grid description and in the member that sumsChanged
        // writes to.
        if (front) {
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
        // Row 4 stays empty as a 6-pixel gap between the hole rows and the rating line in row 5.
        grid->setRowMinimumHeight(4, 6);
        if (front)
            ratingRow(grid, 5, QStringLiteral("Front"), m_txtFrontRating, m_txtFrontSlope,
                      QStringLiteral("txtFrontRating"), QStringLiteral("txtFrontSlope"));
        else
            ratingRow(grid, 5, QStringLiteral("Back"), m_txtBackRating, m_txtBackSlope, QStringLiteral("txtBackRating"),
                      QStringLiteral("txtBackSlope"));
        return frame;
    };
    outer->addWidget(nineFrame(Nine::Front));
    outer->addWidget(nineFrame(Nine::Back));

    // The 18-hole pair and the buttons.
    auto* bottom = new QHBoxLayout;
    auto* overall = new QGroupBox(QStringLiteral("Overall Rating/Slope"), this);
    overall->setObjectName(QStringLiteral("fraOverall"));
    auto* overallGrid = new QGridLayout(overall);
    ratingRow(overallGrid, 0, QString(), m_txtOverallRating, m_txtOverallSlope, QStringLiteral("txtOverallRating"),
              QStringLiteral("txtOverallSlope"));
    bottom->addWidget(overall, 1);
    auto* buttons = new QVBoxLayout;
    m_cmdCalculate = new QPushButton(QStringLiteral("C&alculate Rating/Slope"), this);
    m_cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    m_cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Save starts disabled; as the default button, Enter triggers it once it is enabled.
    m_cmdSave->setEnabled(false);
    m_cmdSave->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* saveCancel = new QHBoxLayout;
    saveCancel->addWidget(m_cmdSave);
    saveCancel->addWidget(m_cmdCancel);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCalculate);
    buttons->addLayout(saveCancel);
    bottom->addSpacing(12);
    bottom->addLayout(buttons);
    outer->addLayout(bottom);

    // Handlers.
    connect(m_txtCourse, &QLineEdit::textChanged, this, Guard::slot([this] { EnableSave(); }));
    connect(m_cboCourses, &QComboBox::currentIndexChanged, this, Guard::slot([this] { cboCourses_Click(); }));
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, Guard::slot([this] { cboTees_Click(); }));
    // The hole index is captured by value, so each box reports its own hole. Par and yards share
    // sumsChanged, told apart by the flag.
    for (int i = 0; i < kHoles; ++i) {
        const auto k = static_cast<size_t>(i);
        connect(m_txtPar[k], &QLineEdit::textChanged, this, Guard::slot([this, i] { sumsChanged(i, true); }));
        connect(m_txtYards[k], &QLineEdit::textChanged, this, Guard::slot([this, i] { sumsChanged(i, false); }));
        connect(m_txtHdcp[k], &QLineEdit::textChanged, this, Guard::slot([this, i] { txtHdcp_Change(i); }));
    }
    // Rating and slope edits only re-evaluate Save; their values are checked at save time.
    for (QLineEdit* box :
         {m_txtOverallRating, m_txtOverallSlope, m_txtFrontRating, m_txtFrontSlope, m_txtBackRating, m_txtBackSlope})
        connect(box, &QLineEdit::textChanged, this, Guard::slot([this] { EnableSave(); }));
    connect(m_cmdCalculate, &QPushButton::clicked, this, Guard::slot([this] { cmdCalculate_Click(); }));
    connect(m_cmdSave, &QPushButton::clicked, this, Guard::slot([this] { cmdSave_Click(); }));
    connect(m_cmdCancel, &QPushButton::clicked, this, Guard::slot([this] { unload(); }));
}

// Tab moves through the course name, course list and tees. Then, for each nine, it visits all par
// boxes, then all yards and handicap boxes, then that nine's rating and slope, and finally the
// overall pair and the buttons. Each widget is chained to the one before it.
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
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Switches the reused window into new-course mode. It swaps the visible name control and enables
// the design tees, while the boxes keep whatever they already hold.
void frmNewCourse::NewCourse()
{
    setProperty("helpTopic", 902);
    m_editMode = false;
    m_cboCourses->hide();
    m_txtCourse->show();
    setWindowTitle(QStringLiteral("New Course"));
    m_cboTees->setEnabled(true);
    Windows::showChild(this, false);
    m_txtCourse->setFocus();
}

// A database error, or an empty course list, unloads the window before it is shown.
void frmNewCourse::EditCourse(const QString& course, const QString& tees)
{
    setProperty("helpTopic", 904);
    m_editMode = true;
    m_cboCourses->show();
    m_txtCourse->hide();
    setWindowTitle(QStringLiteral("Edit Course"));

    QStringList names;
    try {
        names = CourseStore::CourseNames();
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        unload();
        return;
    }
    CourseCardUi::fillQuietly(m_cboCourses, {}, -1);
    if (names.isEmpty()) {
        MsgBox::show(QStringLiteral("There are no courses in the database.  Please select New Course from the File "
                                    "menu to enter a course."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Critical, windowTitle());
        unload();
        return;
    }
    CourseCardUi::fillQuietly(m_cboCourses, names, -1);
    // Until a course is chosen there are no tees to offer and no course name:
    // a window reused from New Course must not keep the typed name or the
    // design tees, or Save would write tees under a course that is not chosen.
    m_txtCourse->clear();
    CourseCardUi::fillQuietly(m_cboTees, {}, -1);
    m_cboTees->setEnabled(false);
    bool courseChosen = false;
    if (!course.isEmpty()) {
        // A name that is not in the list gives -1, and then no course is selected and no figures
        // are loaded.
        const int i = CourseStore::IndexOfName(names, course);
        if (i >= 0) {
            {
                const QSignalBlocker block(m_cboCourses);
                m_cboCourses->setCurrentIndex(i);
            }
            // The given tees take the place of the course's first tees, so the
            // figures are loaded once, for the tees asked for.
            cboCourses_Click(tees);
            // cboCourses_Click unloads the window when the course has no tees; nothing more is
            // done to a closed window.
            if (m_unloaded)
                return;
            courseChosen = true;
        }
    }
    if (!courseChosen && !tees.isEmpty()) {
        QStringList listed;
        for (int i = 0; i < m_cboTees->count(); ++i)
            listed << m_cboTees->itemText(i);
        const int i = CourseStore::IndexOfName(listed, tees);
        if (i >= 0) {
            {
                const QSignalBlocker block(m_cboTees);
                m_cboTees->setCurrentIndex(i);
            }
            cboTees_Click();
            if (m_unloaded)
                return;
        }
    }
    // Save becomes available with the first change the user makes.
    m_cmdSave->setEnabled(false);
    Windows::showChild(this, false);
    m_cboCourses->setFocus();
}

void frmNewCourse::activate()
{
    // A database that fails here (locked by another program, say) is reported;
    // the window stays open with what was typed and the menus as they were.
    Guard::run([this] { basLogGlobals::SetMenuState(objectName()); });
}

// Copies every box as text. The course name always comes from the name box, which cboCourses_Click
// fills in edit mode; alreadyStored is left for cmdSave_Click to set.
CourseEntry frmNewCourse::entry() const
{
    CourseEntry e;
    e.course = m_txtCourse->text();
    e.tees = m_cboTees->currentText();
    e.editMode = m_editMode;
    for (size_t i = 0; i < kHoles; ++i) {
        e.par[i] = m_txtPar[i]->text();
        e.yards[i] = m_txtYards[i]->text();
        e.hdcp[i] = m_txtHdcp[i]->text();
    }
    e.overallRating = m_txtOverallRating->text();
    e.overallSlope = m_txtOverallSlope->text();
    e.frontRating = m_txtFrontRating->text();
    e.frontSlope = m_txtFrontSlope->text();
    e.backRating = m_txtBackRating->text();
    e.backSlope = m_txtBackSlope->text();
    return e;
}

// The chosen name is copied into the name box so that entry() and EnableSave see it in edit mode
// too. If reading the tees fails, the previous tees and figures stay as they were.
void frmNewCourse::cboCourses_Click(const QString& preferredTees)
{
    const QString course = m_cboCourses->currentText();
    if (course.isEmpty())
        return;
    m_txtCourse->setText(course);
    QStringList tees;
    if (!CourseCardUi::readTees(course, tees))
        return;
    CourseCardUi::fillQuietly(m_cboTees, {}, -1);
    ClearCourseFields();
    if (tees.isEmpty()) {
        MsgBox::show(QStringLiteral("Course data is not available."), MsgBox::Buttons::OK, MsgBox::Icon::Critical,
                     windowTitle());
        unload();
        return;
    }
    // The preferred tees are selected if listed; otherwise preferredIndex chooses the index.
    CourseCardUi::fillQuietly(m_cboTees, tees, CourseCardUi::preferredIndex(tees, preferredTees));
    m_cboTees->setEnabled(true);
    // Called directly so the figures of the tees now selected are loaded.
    cboTees_Click();
}

// In new mode choosing tees loads nothing; it only affects whether Save is enabled. In edit mode
// an empty tees text disables Save.
void frmNewCourse::cboTees_Click()
{
    if (m_unloaded)
        return;
    if (!m_editMode) {
        EnableSave();
        return;
    }
    const QString tees = m_cboTees->currentText();
    if (tees.isEmpty()) {
        m_cmdSave->setEnabled(false);
        return;
    }
    ClearCourseFields();
    Typing::clear(this); // what was typed has gone; the tees' stored figures come in
    const QString course = m_cboCourses->currentText();
    CourseStore::TeesFigures f;
    QVector<CourseStore::HoleFigures> holes;
    // If the read fails, the method returns with the fields already cleared.
    if (!CourseCardUi::readCard(course, tees, f, holes))
        return;
    // A stored 0 means "not rated" and shows as an empty box.
    const std::pair<QLineEdit*, const QVariant*> boxes[] = {
        {m_txtOverallRating, &f.OverallRating}, {m_txtOverallSlope, &f.OverallSlope},
        {m_txtFrontRating, &f.FrontRating},     {m_txtFrontSlope, &f.FrontSlope},
        {m_txtBackRating, &f.BackRating},       {m_txtBackSlope, &f.BackSlope}};
    for (const auto& [box, value] : boxes) {
        if (CourseStore::IsGiven(*value))
            box->setText(CourseStore::PlainNumber(*value));
    }
    // The stored sums are shown first; the hole writes below then recompute them from the boxes.
    const std::pair<QLabel*, const QVariant*> labels[] = {
        {m_lblParIn, &f.ParIn},     {m_lblParOut, &f.ParOut},     {m_lblParTotal, &f.TotalPar},
        {m_lblYardsIn, &f.YardsIn}, {m_lblYardsOut, &f.YardsOut}, {m_lblYardsTotal, &f.TotalYards}};
    for (const auto& [label, value] : labels) {
        if (CourseStore::IsGiven(*value))
            label->setText(CourseStore::PlainNumber(*value));
    }
    // Each write is a change of its box: the sums of the loaded nines replace
    // the stored totals and every loaded handicap is checked.
    for (const CourseStore::HoleFigures& h : holes) {
        const auto k = static_cast<size_t>(h.hole - 1);
        const std::pair<QLineEdit*, const QVariant*> hole[] = {
            {m_txtPar[k], &h.par}, {m_txtYards[k], &h.yards}, {m_txtHdcp[k], &h.handicap}};
        for (const auto& [box, value] : hole) {
            // A null stored value leaves its box empty.
            if (!value->isNull())
                box->setText(value->toString());
            // Checked after every write, since the write runs the box's handlers; the loop stops
            // once the window has been unloaded.
            if (m_unloaded)
                return;
        }
    }
    EnableSave();
}

void frmNewCourse::ClearCourseFields()
{
    for (QLineEdit* box :
         {m_txtOverallRating, m_txtOverallSlope, m_txtFrontRating, m_txtFrontSlope, m_txtBackRating, m_txtBackSlope})
        box->clear();
    for (size_t i = 0; i < kHoles; ++i) {
        m_txtPar[i]->clear();
        m_txtYards[i]->clear();
        m_txtHdcp[i]->clear();
    }
    // A box that was empty already reports no change, so the sums would keep
    // the totals of the tees shown before; they are emptied here.
    for (QLabel* l : {m_lblParOut, m_lblParIn, m_lblParTotal, m_lblYardsOut, m_lblYardsIn, m_lblYardsTotal})
        l->clear();
}

// Needs only a course name and a tees text. For example, a typed name with no tees selected keeps
// Save disabled; the figures are checked only when Save is pressed.
void frmNewCourse::EnableSave()
{
    m_cmdSave->setEnabled(!m_txtCourse->text().isEmpty() && !m_cboTees->currentText().isEmpty());
}

// Only the nine holding the changed hole is summed again. The total is then taken from the two sum
// labels, so with Out 36 and In 36 it shows 72, and a sum of 0 or less leaves the total empty.
void frmNewCourse::sumsChanged(int index, bool par)
{
    const CourseEntry e = entry();
    const auto& boxes = par ? e.par : e.yards;
    QLabel* out = par ? m_lblParOut : m_lblYardsOut;
    QLabel* in = par ? m_lblParIn : m_lblYardsIn;
    QLabel* total = par ? m_lblParTotal : m_lblYardsTotal;
    if (index < 9)
        out->setText(SumText(NineSum(boxes, Nine::Front)));
    else
        in->setText(SumText(NineSum(boxes, Nine::Back)));
    const int sum = WholeNumber(out->text()) + WholeNumber(in->text());
    total->setText(sum > 0 ? QString::number(sum) : QString());
    EnableSave();
}

// An emptied box is not checked and does not re-evaluate Save. A value such as 0 or 19 gets a
// warning but stays in the box; duplicate handicaps are caught only at save time.
void frmNewCourse::txtHdcp_Change(int index)
{
    const QString text = m_txtHdcp[static_cast<size_t>(index)]->text();
    if (text.isEmpty())
        return;
    const int h = WholeNumber(text);
    if (h < 1 || h > 18) {
        MsgBox::show(QStringLiteral("Invalid handicap!  Please enter a value from 1 to 18"), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation, kSaveTitle);
    }
    EnableSave();
}

void frmNewCourse::cmdCalculate_Click()
{
    // The calculator is modal; on Accept it writes this window's overall rating and slope.
    frmRSCalculator::Open();
}

// Whether the tees already exist is checked only in new mode, and only when both a name and tees
// are given. A database error during the check or validation aborts the save.
void frmNewCourse::cmdSave_Click()
{
    CourseEntry e = entry();
    int code = Valid;
    try {
        if (!m_editMode && !e.course.isEmpty() && !e.tees.isEmpty())
            e.alreadyStored = CourseStore::TeesStored(e.course, e.tees);
        code = ValidateCourse(e);
    } catch (const basDatabase::DbError& err) {
        MsgBox::errorReport(err.number(), err.description());
        return;
    }
    // For a partly filled nine the user may save without hole details. OK validates again with the
    // second argument set, and Cancel returns to editing.
    if (code == FrontNinePartial || code == BackNinePartial) {
        const QString nine = code == FrontNinePartial ? QStringLiteral("front") : QStringLiteral("back");
        const auto answer = MsgBox::show(
            QStringLiteral("Hole details for the %1 9 are missing.  Press OK to save course data WITHOUT details or "
                           "Cancel to enter missing details.")
                .arg(nine),
            MsgBox::Buttons::OKCancel, MsgBox::Icon::None, kSaveTitle);
        if (answer != MsgBox::Answer::OK)
            return;
        // Saved without details; the ratings and slopes are still checked.
        code = ValidateCourse(e, true);
    }
    if (!dispatch(code))
        return;
    // Hole details are written only when validation returned Valid; ValidNoDetails saves the
    // ratings and slopes without them.
    if (!save(code == Valid))
        return;
    unload();
    Views::ShowCurrentView();
}

// Returns true only for the two valid codes. Any other code shows its message, if the table has
// one, moves the focus to the box to correct, and returns false.
bool frmNewCourse::dispatch(int code)
{
    if (code == Valid || code == ValidNoDetails)
        return true;
    struct Message {
        int code;
        const char* text;
    };
    static const Message messages[] = {
        {AlreadyStored, "Course already exists.  Please change the course name or select a different set of tees."},
        {NoSlope, "Please enter course slope information for either the overall (18-hole) course, the front 9 or the "
                  "back 9."},
        {NoRating, "Please enter course rating information for either the overall (18-hole) course, the front 9, or "
                   "the back 9."},
        {BackSlopeRange, "Invalid back 9 slope.  Please enter a value from 55 to 155."},
        {FrontSlopeRange, "Invalid front 9 slope.  Please enter a value from 55 to 155."},
        {BackSlopeMissing, "Please enter the back 9 course slope."},
        {BackRatingMissing, "Please enter the back 9 course rating."},
        {FrontSlopeMissing, "Please enter the front 9 course slope."},
        {FrontRatingMissing, "Please enter the front 9 course rating."},
        {HoleHandicaps, "Handicap error!  Please make sure that the same handicap has not been assigned to more than "
                        "one hole."},
        {OverallSlopeRange, "Invalid overall (18-hole) slope.  Please enter a value from 55 to 155."},
        {OverallSlopeMissing, "Please enter the overall (18-hole) course slope."},
        {OverallRatingMissing, "Please enter the overall (18-hole) course rating."},
        {TeesEmpty, "Please enter the tees."},
        {CourseEmpty, "Please enter the course name."},
    };
    for (const Message& m : messages) {
        if (m.code != code)
            continue;
        MsgBox::show(QString::fromLatin1(m.text), MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kSaveTitle);
        break;
    }
    QWidget* focus = nullptr;
    switch (code) {
    case AlreadyStored: focus = m_txtCourse; break;
    case NoSlope:
    case NoRating:
    case OverallRatingMissing: focus = m_txtOverallRating; break;
    case BackSlopeRange:
    case BackSlopeMissing: focus = m_txtBackSlope; break;
    case BackRatingMissing: focus = m_txtBackRating; break;
    case FrontSlopeRange:
    case FrontSlopeMissing: focus = m_txtFrontSlope; break;
    case FrontRatingMissing: focus = m_txtFrontRating; break;
    case OverallSlopeRange:
    case OverallSlopeMissing: focus = m_txtOverallSlope; break;
    case TeesEmpty: focus = m_cboTees; break;
    // The cast gives both branches of the conditional the common type QWidget*.
    case CourseEmpty: focus = m_editMode ? static_cast<QWidget*>(m_cboCourses) : m_txtCourse; break;
    default: break; // the handicap message leaves the focus where it was
    }
    if (focus)
        focus->setFocus();
    return false;
}

// In edit mode the record is chosen by the course currently listed; in new mode it is inserted.
// The busy cursor lasts only for the try block.
bool frmNewCourse::save(bool withDetails)
{
    const CourseEntry e = entry();
    try {
        const BusyCursor busy;
        if (m_editMode)
            CourseStore::UpdateCourse(m_cboCourses->currentText(), e, withDetails);
        else
            CourseStore::InsertCourse(e, withDetails);
    } catch (const basDatabase::DbError& err) {
        // Nothing was written; the window stays open with what was typed.
        if (CourseStore::IsDuplicateKey(err.number())) {
            CourseCardUi::restoreNormalPointer();
            MsgBox::show(
                QStringLiteral("Data for the %1 tees on %2 already exists.  Please select different tees or use "
                               "the Edit/Course menu option to update the course data.")
                    .arg(e.tees, e.course),
                MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kSaveTitle);
        } else {
            MsgBox::errorReport(err.number(), err.description());
        }
        // Returning false keeps cmdSave_Click from unloading the window.
        return false;
    }
    if (m_editMode) {
        MsgBox::show(QStringLiteral("Course information has been updated."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Information, QStringLiteral("Edit Course"));
    } else {
        MsgBox::show(
            QStringLiteral("Course information for the %1 tees at %2 has been saved.  You can now enter scores "
                           "for rounds played at this course.")
                .arg(e.tees, e.course),
            MsgBox::Buttons::OK, MsgBox::Icon::Information, QStringLiteral("New Course"));
    }
    return true;
}

// The flag is set before closing, so handlers that run during or after the close see that the
// window is gone and stop.
void frmNewCourse::unload()
{
    m_unloaded = true;
    Windows::close(this);
}
