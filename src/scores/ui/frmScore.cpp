/*
 * Runs the window for entering a new round or editing a stored one, building its whole form in
 * code. NewScore shows the date, course, tees and holes inputs and fills the course list. Picking
 * a course fills the tees, and picking tees reads the course card to set the pars and the holes
 * offered, which lay out the hole boxes. EditScore hides those inputs behind bordered labels and
 * fills the boxes from ScoreForm::LoadForEdit. m_bEdit decides whether CourseName, Tees and
 * ScoreDate read the stored values or the inputs, and m_unloaded makes the handlers stop once
 * unload has begun.
 */
#include "scores/ui/frmScore.h"

#include "common/Clock.h"
#include "common/Format.h"
#include "courses/CourseStore.h"
#include "courses/ui/CourseCardUi.h"
#include "data/RoundCodes.h"
#include "data/basLogGlobals.h"
#include "scores/RoundStore.h"
#include "scores/ScoreForm.h"
#include "ui/DropDown.h"
#include "ui/EntryBox.h"
#include "ui/MsgBox.h"
#include "ui/PlainText.h"
#include "ui/Typing.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

using ScoreValidation::Focus;
using ScoreValidation::Number;

namespace {

// The title of a new round's window; NewScore sets it again because the same window may have held
// an edit before.
const QString kNewCaption = QStringLiteral("New Score");
// The title in edit mode, and also the caption of the message shown when the round to edit is not
// found.
const QString kEditCaption = QStringLiteral("Edit Score");

// Builds a hidden, sunken, plain-text label that stands in for an input in edit mode. Plain text
// keeps a stored name from being read as markup.
QLabel* borderedLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(120);
    l->hide();
    return l;
}

// A label in an input's place is no taller than the input: an edit's lines
// stand where a new round's do, and the window keeps its height.
void takePlaceOf(QLabel* label, std::initializer_list<const QWidget*> inputs)
{
    // Takes the tallest input's size hint. For the date line, that is the taller of the date box
    // and the calendar button.
    int height = 0;
    for (const QWidget* input : inputs)
        height = std::max(height, input->sizeHint().height());
    label->setFixedHeight(height);
}

QComboBox* dropDown(const QString& name, QWidget* parent, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    DropDown::fitEntries(c, width);
    return c;
}

// A small page of a wall calendar, drawn so the button needs no image file.
QIcon calendarIcon()
{
    // The page is a 20 by 20 transparent pixmap. The outline sits on half-pixel coordinates, so
    // the one-pixel antialiased pen falls on whole pixels. A red strip forms the page's head, and
    // a grid of 3 rows by 4 columns of small squares, 3 pixels apart across and 2.6 down, stands
    // for the days.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 15, 14));
    p.fillRect(QRectF(3, 4, 14, 4), QColor(190, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(4.5 + c * 3, 9.5 + r * 2.6, 1.8, 1.6));
    }
    return QIcon(pm);
}

} // namespace

// setUpTabOrder must come after buildForm, because it chains the boxes that buildForm creates.
frmScore::frmScore(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(kName));
    setWindowTitle(kNewCaption);
    buildForm();
    setUpTabOrder();
    EnableScoreDetails(false);
    Typing::watch(this);
}

// A window already open for a new round, with nothing typed in it, is returned as it stands. An
// edit, or a new round holding typed text, is closed only if Typing::mayDiscard agrees; otherwise
// nullptr tells the caller to give up.
frmScore* frmScore::ForNewScore()
{
    auto* open = Windows::findAs<frmScore>(kName);
    // A new round's window is taken again as it is, unless what it holds would be reset.
    if (open && (open->editMode() || Typing::typed(open))) {
        if (!Typing::mayDiscard(open))
            return nullptr;
        Windows::close(open);
    }
    return Windows::get<frmScore>(QString::fromLatin1(kName));
}

frmScore* frmScore::ForEditScore()
{
    // Whatever window holds this name, whether a new round or another edit, is closed after the
    // same check, so an edit always starts in a fresh window.
    if (!Typing::mayDiscard(Windows::find(QString::fromLatin1(kName))))
        return nullptr;
    Windows::close(QString::fromLatin1(kName));
    return Windows::get<frmScore>(QString::fromLatin1(kName));
}

void frmScore::buildForm()
{
    // The layouts come first. connectForm runs last because it connects the calendar, which is
    // created only after the layouts.
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addLayout(buildChoices());
    top->addSpacing(24);
    top->addLayout(buildTypeColumn());
    top->addStretch(1);
    outer->addLayout(top);
    // The statistics, the total score and the buttons stand beside the grid,
    // not under it: the whole window fits a 600-pixel-high screen unscrolled.
    auto* middle = new QHBoxLayout;
    middle->addWidget(buildGrid());
    middle->addSpacing(8);
    auto* side = new QVBoxLayout;
    side->addWidget(buildStatistics());
    side->addLayout(buildFinish(), 1);
    middle->addLayout(side);
    middle->addStretch(1);
    outer->addLayout(middle);
    outer->addStretch(1);

    // A popup of its own under the date box; it takes no place in the tab order.
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setGridVisible(true);
    m_calendar->installEventFilter(this);
    m_calendar->hide();
    connectForm();
    connectGrid();
}

// Date, course, tees and holes, with the labels that replace them in edit mode.
QGridLayout* frmScore::buildChoices()
{
    // The captions go in column 0 and the inputs with their labels in column 1. Row 4 is empty and
    // takes the stretch.
    auto* choices = new QGridLayout;
    choices->setVerticalSpacing(10);
    const char* captions[] = {"Date:", "Course:", "Tees:", "Holes:"};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), this);
        caption->setObjectName(QStringLiteral("lblCaption%1").arg(i));
        choices->addWidget(caption, i, 0);
    }
    m_txtDate = new QLineEdit(this);
    m_txtDate->setObjectName(QStringLiteral("txtDate"));
    m_txtDate->setFixedWidth(110);
    EntryBox::selectAllOnFocus(m_txtDate);
    m_txtDate->installEventFilter(this);
    m_cmdCalendar = new QToolButton(this);
    m_cmdCalendar->setObjectName(QStringLiteral("cmdCalendar"));
    m_cmdCalendar->setIcon(calendarIcon());
    m_cmdCalendar->setToolTip(QStringLiteral("Choose the date from a calendar"));
    m_lblDate = borderedLabel(QStringLiteral("lblDate"), this);
    takePlaceOf(m_lblDate, {m_txtDate, m_cmdCalendar});
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_txtDate);
    dateRow->addWidget(m_cmdCalendar);
    dateRow->addWidget(m_lblDate);
    dateRow->addStretch(1);
    choices->addLayout(dateRow, 0, 1);

    m_cboCourses = dropDown(QStringLiteral("cboCourses"), this, 280);
    m_lblCourse = borderedLabel(QStringLiteral("lblCourse"), this);
    m_cboTees = dropDown(QStringLiteral("cboTees"), this, 160);
    // The tees box stays disabled until a course is chosen, and the holes box until tees are read.
    // cboCourses_Click and cboTees_Click enable them.
    m_cboTees->setEnabled(false);
    m_lblTees = borderedLabel(QStringLiteral("lblTees"), this);
    m_cboHoles = dropDown(QStringLiteral("cboHoles"), this, 160);
    m_cboHoles->setEnabled(false);
    m_lblHoles = borderedLabel(QStringLiteral("lblHoles"), this);
    // Each input shares its line with the label that replaces it. NewScore shows only the inputs
    // and EditScore only the labels, so the two are never seen together.
    const std::pair<QWidget*, QLabel*> rows[] = {
        {m_cboCourses, m_lblCourse}, {m_cboTees, m_lblTees}, {m_cboHoles, m_lblHoles}};
    int r = 1;
    for (const auto& [input, label] : rows) {
        takePlaceOf(label, {input});
        auto* line = new QHBoxLayout;
        line->addWidget(input);
        line->addWidget(label);
        line->addStretch(1);
        choices->addLayout(line, r++, 1);
    }
    // The four lines keep their height when the type frame beside them is taller.
    choices->setRowStretch(4, 1);
    return choices;
}

// The exclude mark above the type of round.
QVBoxLayout* frmScore::buildTypeColumn()
{
    m_chkExclude = new QCheckBox(QStringLiteral("Exclude from handicap calculation"), this);
    m_chkExclude->setObjectName(QStringLiteral("chkExclude"));
    m_fraType = new QGroupBox(QStringLiteral("Type"), this);
    m_fraType->setObjectName(QStringLiteral("fraType"));
    // The options side by side keep the top lines as low as the four choices.
    auto* typeLine = new QHBoxLayout(m_fraType);
    // Each option's id in the group equals its index in m_optType. showRound compares f.type with
    // that index, and cboCourses_Click checks index 1 for Home and index 0 for Away.
    m_typeGroup = new QButtonGroup(this);
    const char* types[] = {"&Away", "&Home", "&Tournament"};
    for (int i = 0; i < 3; ++i) {
        auto* opt = new QRadioButton(QString::fromLatin1(types[i]), m_fraType);
        opt->setObjectName(QStringLiteral("optType%1").arg(i));
        m_typeGroup->addButton(opt, i);
        if (i > 0)
            typeLine->addSpacing(12);
        typeLine->addWidget(opt);
        m_optType[static_cast<size_t>(i)] = opt;
    }
    auto* side = new QVBoxLayout;
    side->addWidget(m_chkExclude);
    side->addWidget(m_fraType);
    side->addStretch(1);
    return side;
}

// The total score box (shown only without a usable grid) above Save and Cancel.
QVBoxLayout* frmScore::buildFinish()
{
    auto* scoreLine = new QHBoxLayout;
    m_lblTotalScoreCaption = new QLabel(QStringLiteral("Score:"), this);
    m_lblTotalScoreCaption->setObjectName(QStringLiteral("lblTotalScoreCaption"));
    m_txtTotalScore = new QLineEdit(this);
    m_txtTotalScore->setObjectName(QStringLiteral("txtTotalScore"));
    m_txtTotalScore->setAlignment(Qt::AlignRight);
    m_txtTotalScore->setFixedWidth(60);
    EntryBox::attach(m_txtTotalScore, EntryBox::Filter::Digits, 3);
    m_lblTotalScoreCaption->hide();
    m_txtTotalScore->hide();
    scoreLine->addStretch(1);
    scoreLine->addWidget(m_lblTotalScoreCaption);
    scoreLine->addWidget(m_txtTotalScore);
    m_cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Save stays disabled until UpdateSaveButton finds a course, tees, a date and a total score.
    m_cmdSave->setEnabled(false);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdSave);
    buttons->addWidget(m_cmdCancel);
    auto* finish = new QVBoxLayout;
    finish->addStretch(1);
    finish->addLayout(scoreLine);
    finish->addLayout(buttons);
    return finish;
}

void frmScore::connectForm()
{
    // Every change to a value that Save depends on re-runs UpdateSaveButton. QComboBox raises
    // currentIndexChanged for changes made in code too, so refilling a list calls its handler; the
    // handlers therefore return on an empty name.
    connect(m_txtDate, &QLineEdit::textChanged, this, [this] { UpdateSaveButton(); });
    connect(m_cmdCalendar, &QToolButton::clicked, this, [this] { cmdCalendar_Click(); });
    // Both a click and activation on a date land in Calendar1_Click, which closes the popup.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](const QDate& d) { Calendar1_Click(d); });
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate& d) { Calendar1_Click(d); });
    connect(m_cboCourses, &QComboBox::currentIndexChanged, this, [this] { cboCourses_Click(); });
    connect(m_cboTees, &QComboBox::currentIndexChanged, this, [this] { cboTees_Click(); });
    connect(m_cboHoles, &QComboBox::currentIndexChanged, this, [this] { cboHoles_Click(); });
    connect(m_chkExclude, &QCheckBox::clicked, this, [this] { UpdateSaveButton(); });
    connect(m_typeGroup, &QButtonGroup::idClicked, this, [this] { UpdateSaveButton(); });
    connect(m_txtTotalScore, &QLineEdit::textChanged, this, [this] { UpdateSaveButton(); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { unload(); });
}

void frmScore::setUpTabOrder()
{
    // The order runs: date, exclude mark, course, tees, holes, and the three types. Then, for
    // holes 1 to 9 and again for 10 to 18: nine score boxes, then Out (front) or In and Total
    // (back), nine putts boxes and nine fairway marks. The statistics, Save, Cancel, the calendar
    // button and the total score come last.
    QList<QWidget*> order{m_txtDate, m_chkExclude, m_cboCourses, m_cboTees, m_cboHoles};
    for (QRadioButton* opt : m_optType)
        order << opt;
    for (int first : {0, 9}) {
        for (int i = first; i < first + 9; ++i)
            order << m_txtScore[static_cast<size_t>(i)];
        if (first == 0)
            order << m_txtOut;
        else
            order << m_txtIn << m_txtTotal;
        for (int i = first; i < first + 9; ++i)
            order << m_txtPutts[static_cast<size_t>(i)];
        for (int i = first; i < first + 9; ++i)
            order << m_chkFairway[static_cast<size_t>(i)];
    }
    order << m_txtPenalties << m_txtLostBalls << m_txtTotalBunkers << m_txtAttemptedSaves << m_txtSandSaves << m_cmdSave
          << m_cmdCancel << m_cmdCalendar << m_txtTotalScore;
    // Each call places the next widget after the one before it, so the pairs must be linked in
    // this order.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QString frmScore::CourseName() const
{
    // In an edit, the course, tees and date come from the stored round rather than from the hidden
    // inputs. ScoreDate returns the label's formatted text, not m_editDate.
    return m_bEdit ? m_editCourse : DropDown::name(m_cboCourses);
}

QString frmScore::ScoreDate() const
{
    return m_bEdit ? m_lblDate->text() : m_txtDate->text();
}

QString frmScore::Tees() const
{
    return m_bEdit ? m_editTees : DropDown::name(m_cboTees);
}

void frmScore::NewScore()
{
    setProperty("helpTopic", 903);
    m_bEdit = false;
    // The date and the calendar both start at today.
    m_txtDate->setText(Format::shortDate(Clock::today()));
    m_calendar->setSelectedDate(Clock::today());
    // Emptying the lists raises their change signals; the handlers see empty names and return.
    DropDown::setNames(m_cboCourses, {}, -1);
    DropDown::setNames(m_cboTees, {}, -1);
    setWindowTitle(kNewCaption);
    for (QWidget* label : {m_lblDate, m_lblTees, m_lblHoles, m_lblCourse})
        label->hide();
    for (QWidget* input :
         {static_cast<QWidget*>(m_txtDate), static_cast<QWidget*>(m_cboTees), static_cast<QWidget*>(m_cboHoles),
          static_cast<QWidget*>(m_cboCourses), static_cast<QWidget*>(m_cmdCalendar)})
        input->show();
    QStringList courses;
    // A database error, or a store with no courses, closes the window before it is shown.
    try {
        courses = CourseStore::CourseNames(basLogGlobals::database());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        unload();
        return;
    }
    if (courses.isEmpty()) {
        MsgBox::show(QStringLiteral("You must enter course data before entering a new score.  Please select New "
                                    "Course from the File menu to enter course data."),
                     MsgBox::Buttons::OK, MsgBox::Icon::Critical, windowTitle());
        unload();
        return;
    }
    // With no course chosen (-1), the golfer's choice of a course drives the tees and holes
    // through cboCourses_Click.
    DropDown::setNames(m_cboCourses, courses, -1);
    UpdateSaveButton();
    Windows::showChild(this, false);
    m_txtDate->setFocus();
}

void frmScore::EditScore(const QString& course, const QString& tees, const QDate& date, qint32 scoreIndex)
{
    setProperty("helpTopic", 905);
    // The stored keys are kept before anything else, because CourseName, Tees and UpdateSaveButton
    // read them as soon as m_bEdit is set.
    m_bEdit = true;
    m_ScoreIndex = scoreIndex;
    m_editDate = date;
    // The names are kept as stored, for the save; the labels only show them.
    m_editCourse = course;
    m_editTees = tees;
    setWindowTitle(kEditCaption);
    m_lblDate->setText(Format::shortDate(date));
    PlainText::set(m_lblTees, tees);
    PlainText::set(m_lblCourse, course);
    for (QWidget* label : {m_lblDate, m_lblTees, m_lblHoles, m_lblCourse})
        label->show();
    for (QWidget* input :
         {static_cast<QWidget*>(m_txtDate), static_cast<QWidget*>(m_cboTees), static_cast<QWidget*>(m_cboHoles),
          static_cast<QWidget*>(m_cboCourses), static_cast<QWidget*>(m_cmdCalendar)})
        input->hide();

    std::optional<ScoreForm::EditForm> form;
    try {
        // The round is looked up by course, tees, date and score index for the current golfer. An
        // empty result means it is not stored, and the window closes with a message.
        form = ScoreForm::LoadForEdit(connection(), basLogGlobals::gstrLastName, basLogGlobals::gstrFirstName,
                                      RoundKey{course, tees, date, scoreIndex});
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        unload();
        return;
    }
    if (!form) {
        MsgBox::show(RoundStore::RoundMissingText(), MsgBox::Buttons::OK, MsgBox::Icon::Critical, kEditCaption);
        unload();
        return;
    }
    showRound(*form);
    // Filling the boxes raised textChanged, which can have enabled Save through UpdateSaveButton.
    // It is disabled again so that an unchanged round is not saved.
    m_cmdSave->setEnabled(false);
    Windows::showChild(this, false);
    focusFirstControl();
}

void frmScore::showRound(const ScoreForm::EditForm& f)
{
    m_pars = f.pars;
    m_holeRows = f.holeRows;
    m_lblHoles->setText(f.holes);
    // An exclusive group will not uncheck its checked button. Turning exclusivity off lets each
    // option be set, so f.type 1 checks only Home, and a type outside 0 to 2 checks none.
    m_typeGroup->setExclusive(false);
    for (size_t i = 0; i < 3; ++i)
        m_optType[i]->setChecked(static_cast<int>(i) == f.type);
    m_typeGroup->setExclusive(true);
    m_chkExclude->setChecked(f.exclude);
    // Each box shows what is stored: the rules that fill the next box while
    // the golfer types would turn a statistic not recorded into a recorded 0,
    // which the save would then write.
    QLineEdit* statBoxes[] = {m_txtPenalties, m_txtLostBalls, m_txtTotalBunkers, m_txtSandSaves, m_txtAttemptedSaves};
    {
        // m_showingStored is true only inside this block and goes back to its old value when the
        // block ends. The i-th stored statistic goes to the i-th box in statBoxes, which puts sand
        // saves before attempted saves, unlike the tab order.
        const QScopedValueRollback showing(m_showingStored, true);
        for (size_t i = 0; i < f.statistics.size(); ++i)
            statBoxes[i]->setText(f.statistics[i]);
    }
    // The fairway boxes and the holes are set up from m_pars and the stored holes text before any
    // stored hole value is written into them.
    SetFairwayBoxes();
    SetupHoles(f.holes);
    for (size_t k = 0; k < kHoles; ++k) {
        // A hole with no stored score keeps its putts and fairway boxes as the setup left them.
        if (f.score[k].isEmpty())
            continue;
        m_txtScore[k]->setText(f.score[k]);
        m_txtPutts[k]->setText(f.putts[k]);
        if (f.fairwayHit[k])
            m_chkFairway[k]->setChecked(true);
    }
    const std::pair<QLineEdit*, QString> totals[] = {
        {m_txtOut, f.out}, {m_txtIn, f.in}, {m_txtTotal, f.total}, {m_txtTotalScore, f.totalScore}};
    for (const auto& [box, text] : totals) {
        // An empty stored total leaves its box as it was.
        if (!text.isEmpty())
            box->setText(text);
    }
}

void frmScore::activate()
{
    // In an edit the date box is hidden, and focusFirstControl chooses the focus instead.
    if (m_txtDate->isVisible())
        m_txtDate->setFocus();
}

// In an edit the date, course, tees and holes are labels: the first control
// after them in the tab order takes the focus.
void frmScore::focusFirstControl()
{
    // The loop walks the focus chain from the window until it comes back round to it. It skips
    // widgets that are not the form's own, are hidden, are disabled or take no tab focus, such as
    // the edit labels and the hidden inputs. If none qualify, the focus stays where it was.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void frmScore::cboCourses_Click()
{
    const QString course = DropDown::name(m_cboCourses);
    if (course.isEmpty() || m_unloaded)
        return;
    QStringList tees;
    try {
        tees = CourseStore::TeesOf(basLogGlobals::database(), course);
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        return;
    }
    // The tees are emptied before the lookup's result is checked, so no stale tees remain if the
    // course has none and the window closes.
    DropDown::setNames(m_cboTees, {}, -1);
    if (tees.isEmpty()) {
        MsgBox::show(QStringLiteral("Course data is not available."), MsgBox::Buttons::OK, MsgBox::Icon::Critical,
                     windowTitle());
        unload();
        return;
    }
    DropDown::setNames(m_cboTees, tees, 0);
    m_cboTees->setEnabled(true);
    // The card of the first tees is read whether or not setting the list raised a change.
    // m_unloaded is checked again in case the window was closed during that call.
    cboTees_Click();
    if (m_unloaded)
        return;
    // Home is preset only for the golfer's home course as stored, letter case and all.
    const bool home = basLogGlobals::grsGolfer.valid && basLogGlobals::grsGolfer.HomeCourseName == course;
    m_optType[home ? 1 : 0]->setChecked(true);
    UpdateSaveButton();
}

void frmScore::cboTees_Click()
{
    const QString course = CourseName();
    const QString tees = DropDown::name(m_cboTees);
    if (tees.isEmpty() || m_unloaded)
        return;
    CourseStore::TeesFigures figures;
    QVector<CourseStore::HoleFigures> holes;
    if (!CourseCardUi::readCard(course, tees, figures, holes))
        return;
    if (!figures.found) {
        MsgBox::show(QStringLiteral("Unable to retrieve rating and slope data for this course."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Critical, windowTitle());
        return;
    }
    // The pars are reset and then refilled by hole number: hole 10 goes to index 9, and a null par
    // counts as 0. m_holeRows counts the holes the card returned.
    m_pars = {};
    m_holeRows = 0;
    for (const CourseStore::HoleFigures& h : holes) {
        m_pars[static_cast<size_t>(h.hole - 1)] = h.par.isNull() ? 0 : h.par.toInt();
        ++m_holeRows;
    }
    // A rating without a value passes neither test.
    auto above = [](const QVariant& v) { return !v.isNull() && v.toDouble() > 0; };
    auto notAbove = [](const QVariant& v) { return !v.isNull() && v.toDouble() <= 0; };
    QStringList entries;
    int chosen = -1;
    // Front and Back are offered when their ratings are above zero, and Eighteen when the overall
    // rating is. Eighteen is then chosen, and a half rated zero or below still appears after it if
    // its first hole has a par. Example: front 35.2, back 0 with a par at hole 10, overall 70.1
    // gives Front, Eighteen, Back, with Eighteen (index 1) chosen. With no rating above zero the
    // list is empty and nothing is chosen.
    if (above(figures.FrontRating))
        entries << RoundCodes::text(RoundCodes::Holes::Front);
    if (above(figures.BackRating))
        entries << RoundCodes::text(RoundCodes::Holes::Back);
    if (above(figures.OverallRating)) {
        entries << RoundCodes::text(RoundCodes::Holes::Eighteen);
        chosen = static_cast<int>(entries.size()) - 1;
        if (notAbove(figures.FrontRating) && m_pars[0])
            entries << RoundCodes::text(RoundCodes::Holes::Front);
        if (notAbove(figures.BackRating) && m_pars[9])
            entries << RoundCodes::text(RoundCodes::Holes::Back);
    }
    if (chosen < 0 && !entries.isEmpty())
        chosen = 0;
    {
        // The blocker keeps clear, addItems and setCurrentIndex from each running cboHoles_Click.
        // It runs once below, and only if a choice was made.
        const QSignalBlocker block(m_cboHoles);
        m_cboHoles->clear();
        m_cboHoles->addItems(entries);
        m_cboHoles->setCurrentIndex(chosen);
    }
    m_cboHoles->setEnabled(true);
    if (chosen >= 0)
        cboHoles_Click();
    ClearScoreDetails();
    SetFairwayBoxes();
    UpdateSaveButton();
}

void frmScore::cboHoles_Click()
{
    const QString holes = m_cboHoles->currentText();
    // The label mirrors the choice, so the holes text reaches SetupHoles the same way in a new
    // round and in an edit.
    m_lblHoles->setText(holes);
    SetupHoles(holes);
}

void frmScore::UpdateSaveButton()
{
    // In an edit, the course, tees and date are the stored ones and never empty, so only the total
    // score box decides.
    m_cmdSave->setEnabled(!CourseName().isEmpty() && !Tees().isEmpty() && !ScoreDate().isEmpty() &&
                          !m_txtTotalScore->text().isEmpty());
}

void frmScore::cmdCalendar_Click()
{
    // The typed text is parsed with today as its reference. Text that does not parse leaves the
    // calendar on its last date.
    const QDate typed = ScoreValidation::ParseDate(m_txtDate->text(), Clock::today());
    if (typed.isValid())
        m_calendar->setSelectedDate(typed);
    // The popup is sized before it is placed at the date box's bottom-left corner on the screen.
    m_calendar->adjustSize();
    m_calendar->move(m_txtDate->mapToGlobal(QPoint(0, m_txtDate->height())));
    m_calendar->show();
    m_calendar->raise();
    m_calendar->setFocus();
}

void frmScore::Calendar1_Click(const QDate& date)
{
    // Setting the text raises textChanged, which re-checks Save.
    m_txtDate->setText(Format::shortDate(date));
    Typing::mark(this);
    m_calendar->hide();
}

void frmScore::unload()
{
    // m_unloaded is set first, so handlers raised while the window closes return at once. The
    // popup is a separate window and is hidden with it.
    m_unloaded = true;
    m_calendar->hide();
    Windows::close(this);
}
