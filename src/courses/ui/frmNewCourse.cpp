/*
 * One window serves both New Course and Edit Course. NewCourse offers a typed course name and the
 * tees combo as it stands. EditCourse lists the stored courses; choosing one fills its tees, and
 * choosing tees loads their stored ratings, slopes and hole figures. Changes to par and yardage
 * boxes recompute the nine and total labels through sumsChanged. Handicap boxes are range-checked.
 * Save snapshots the boxes with entry(), validates them with ValidateCourse, and lets dispatch
 * report and focus any fault. save() then inserts or updates. unload() sets m_unloaded and closes,
 * and the loading steps check that flag so they stop once a message has closed the window.
 */
#include "courses/ui/frmNewCourse.h"

#include "courses/CourseStore.h"
#include "courses/ui/CourseCardUi.h"
#include "courses/ui/frmRSCalculator.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/BusyCursor.h"
#include "ui/DropDown.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace CourseValidation;

namespace {

const QString kSaveTitle = QStringLiteral("Save Course Data");

} // namespace

void frmNewCourse::takeEstimate(const QString& rating, const QString& slope)
{
    // Overwrites whatever the overall boxes held.
    m_txtOverallRating->setText(rating);
    m_txtOverallSlope->setText(slope);
    // The estimate is the golfer's entry as much as typing would be.
    Typing::mark(this);
}

// A function-local static built on the first call; every caller gets the same list by reference.
const QStringList& frmNewCourse::designTees()
{
    static const QStringList tees{
        QStringLiteral("Championship"), QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("White"),
        QStringLiteral("Ladies White"), QStringLiteral("Red"),   QStringLiteral("Gold")};
    return tees;
}

frmNewCourse::frmNewCourse(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmNewCourse"));
    setWindowTitle(QStringLiteral("New Course"));
    buildForm();
    setUpTabOrder();
    Typing::watch(this);
}

void frmNewCourse::NewCourse()
{
    // New Course and Edit Course have different help topics, set each time the window is opened in
    // a mode.
    setProperty("helpTopic", 902);
    m_editMode = false;
    // In new mode the course name is typed, so the stored-course combo is hidden.
    m_cboCourses->hide();
    m_txtCourse->show();
    setWindowTitle(QStringLiteral("New Course"));
    // Re-enabled because an earlier Edit Course may have left the combo disabled.
    m_cboTees->setEnabled(true);
    Windows::showChild(this, false);
    m_txtCourse->setFocus();
}

void frmNewCourse::EditCourse(const QString& course, const QString& tees)
{
    setProperty("helpTopic", 904);
    m_editMode = true;
    m_cboCourses->show();
    m_txtCourse->hide();
    setWindowTitle(QStringLiteral("Edit Course"));

    QStringList names;
    try {
        names = CourseStore::CourseNames(basLogGlobals::database());
    } catch (const basDatabase::DbError& e) {
        MsgBox::errorReport(e.number(), e.description());
        unload();
        return;
    }
    // Emptied quietly before the empty-store check, so a failed open leaves no stale names; -1
    // means no current entry.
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
        // A course that is not stored opens the window with nothing chosen.
        const int i = CourseStore::IndexOfName(names, course);
        if (i >= 0) {
            {
                // Blocked so selecting the course does not load its first tees before the
                // requested ones.
                const QSignalBlocker block(m_cboCourses);
                m_cboCourses->setCurrentIndex(i);
            }
            // The given tees take the place of the course's first tees, so the
            // figures are loaded once, for the tees asked for.
            cboCourses_Click(tees);
            // cboCourses_Click closes the window when the course has no tees.
            if (m_unloaded)
                return;
            courseChosen = true;
        }
    }
    if (!courseChosen && !tees.isEmpty()) {
        QStringList listed;
        for (int i = 0; i < m_cboTees->count(); ++i)
            listed << DropDown::nameAt(m_cboTees, i);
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
    // The main window sets the menus for the window in front.
}

// Every figure is taken as typed text. In edit mode m_txtCourse holds the chosen course, copied
// there by cboCourses_Click.
CourseEntry frmNewCourse::entry() const
{
    CourseEntry e;
    e.course = m_txtCourse->text();
    e.tees = DropDown::name(m_cboTees);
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

void frmNewCourse::cboCourses_Click(const QString& preferredTees)
{
    // A combo with no current course changes nothing.
    const QString course = DropDown::name(m_cboCourses);
    if (course.isEmpty())
        return;
    // Copied into the hidden name box so entry() and EnableSave see the chosen course.
    m_txtCourse->setText(course);
    QStringList tees;
    // If the tees cannot be read, the previous tees and figures stay as they were.
    if (!CourseCardUi::readTees(course, tees))
        return;
    // Emptied quietly, so clearing the fields below runs with no tees chosen.
    CourseCardUi::fillQuietly(m_cboTees, {}, -1);
    ClearCourseFields();
    // A stored course with no tees cannot be edited, so the window closes.
    if (tees.isEmpty()) {
        MsgBox::show(QStringLiteral("Course data is not available."), MsgBox::Buttons::OK, MsgBox::Icon::Critical,
                     windowTitle());
        unload();
        return;
    }
    // preferredIndex picks the entry to make current from preferredTees. The fill is quiet, so
    // cboTees_Click is called once by hand below.
    CourseCardUi::fillQuietly(m_cboTees, tees, CourseCardUi::preferredIndex(tees, preferredTees));
    m_cboTees->setEnabled(true);
    // The window took its size before these tees were listed.
    Windows::fitShown(this);
    cboTees_Click();
}

void frmNewCourse::cboTees_Click()
{
    if (m_unloaded)
        return;
    // A new course has no stored figures to load. Choosing tees only affects whether Save is
    // available.
    if (!m_editMode) {
        EnableSave();
        return;
    }
    const QString tees = DropDown::name(m_cboTees);
    // Without tees there is nothing to save.
    if (tees.isEmpty()) {
        m_cmdSave->setEnabled(false);
        return;
    }
    ClearCourseFields();
    Typing::clear(this); // what was typed has gone; the tees' stored figures come in
    const QString course = DropDown::name(m_cboCourses);
    CourseStore::TeesFigures f;
    QVector<CourseStore::HoleFigures> holes;
    if (!CourseCardUi::readCard(course, tees, f, holes))
        return;
    // A stored 0 means "not rated" and shows as an empty box.
    const std::pair<QLineEdit*, const QVariant*> boxes[] = {
        {m_txtOverallRating, &f.OverallRating}, {m_txtOverallSlope, &f.OverallSlope},
        {m_txtFrontRating, &f.FrontRating},     {m_txtFrontSlope, &f.FrontSlope},
        {m_txtBackRating, &f.BackRating},       {m_txtBackSlope, &f.BackSlope}};
    for (const auto& [box, value] : boxes) {
        // A value IsGiven rejects leaves its box empty, as ClearCourseFields left it.
        if (CourseStore::IsGiven(*value))
            box->setText(CourseStore::PlainNumber(*value));
    }
    // The stored totals are shown first; the hole writes below replace them with the sums.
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
        // Hole numbers start at 1, so hole 1 fills index 0 and hole 10 fills index 9, the first
        // back-nine box.
        const auto k = static_cast<size_t>(h.hole - 1);
        const std::pair<QLineEdit*, const QVariant*> hole[] = {
            {m_txtPar[k], &h.par}, {m_txtYards[k], &h.yards}, {m_txtHdcp[k], &h.handicap}};
        for (const auto& [box, value] : hole) {
            // A null figure leaves its box empty.
            if (!value->isNull())
                box->setText(value->toString());
            // Stops once a handler reached by the write has closed the window.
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

void frmNewCourse::EnableSave()
{
    // Both names are needed. In edit mode the name box holds the chosen course, so an empty course
    // combo keeps Save off.
    m_cmdSave->setEnabled(!m_txtCourse->text().isEmpty() && !DropDown::name(m_cboTees).isEmpty());
}

// Indexes 0 to 8 are the front nine and 9 to 17 the back. Only the changed nine is recomputed, and
// the total comes from the two labels. For example, Out 36 and In 36 give 72; a non-positive sum
// blanks the total.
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

void frmNewCourse::txtHdcp_Change(int index)
{
    const QString text = m_txtHdcp[static_cast<size_t>(index)]->text();
    if (text.isEmpty())
        return;
    // Only warns: the box keeps the text, and ValidateCourse checks the handicaps again at Save.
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

void frmNewCourse::cmdSave_Click()
{
    CourseEntry e = entry();
    int code = Valid;
    try {
        const QString course = CourseName(e);
        const QString tees = TeesName(e);
        // Only a new course is checked against the store; in edit mode the tees are meant to
        // exist. Both names must be present for the lookup.
        if (!m_editMode && !course.isEmpty() && !tees.isEmpty())
            e.alreadyStored = CourseStore::TeesStored(basLogGlobals::database(), course, tees);
        code = ValidateCourse(e);
    } catch (const basDatabase::DbError& err) {
        MsgBox::errorReport(err.number(), err.description());
        return;
    }
    // A partly filled nine is the one fault the user may override. Cancel returns to the boxes
    // with nothing saved.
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
    // Hole details are written only when every check passed with them; after the override they are
    // left out.
    if (!save(code == Valid))
        return;
    // Closed before courseSaved is emitted, so handlers see the window already gone.
    unload();
    emit courseSaved();
}

bool frmNewCourse::dispatch(int code)
{
    // Both valid codes pass. Every other code returns false, even one with no message in the
    // table.
    if (code == Valid || code == ValidNoDetails)
        return true;
    struct Message {
        int code;
        const char* text;
    };
    // Looked up by code, and only the first match is shown.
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
    // In edit mode the name box is hidden, so the course combo takes the focus instead.
    case CourseEmpty: focus = m_editMode ? static_cast<QWidget*>(m_cboCourses) : m_txtCourse; break;
    default: break; // the handicap message leaves the focus where it was
    }
    if (focus)
        focus->setFocus();
    return false;
}

bool frmNewCourse::save(bool withDetails)
{
    // Read again here, so the save writes the boxes as they are after any override prompt.
    const CourseEntry e = entry();
    try {
        const BusyCursor busy;
        // The store's insert or update returns the new course count, which becomes the global
        // count.
        basLogGlobals::SetCourseCount(
            m_editMode
                ? CourseStore::UpdateCourse(basLogGlobals::database(), DropDown::name(m_cboCourses), e, withDetails)
                : CourseStore::InsertCourse(basLogGlobals::database(), e, withDetails));
    } catch (const basDatabase::DbError& err) {
        // Nothing was written; the window stays open with what was typed.
        if (CourseStore::IsDuplicateKey(err.number())) {
            CourseCardUi::restoreNormalPointer();
            MsgBox::show(
                QStringLiteral("Data for the %1 tees on %2 already exists.  Please select different tees or use "
                               "the Edit/Course menu option to update the course data.")
                    .arg(TeesName(e), CourseName(e)),
                MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kSaveTitle);
        } else {
            MsgBox::errorReport(err.number(), err.description());
        }
        return false;
    }
    // Each mode confirms under its own caption.
    if (m_editMode) {
        MsgBox::show(QStringLiteral("Course information has been updated."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Information, QStringLiteral("Edit Course"));
    } else {
        MsgBox::show(
            QStringLiteral("Course information for the %1 tees at %2 has been saved.  You can now enter scores "
                           "for rounds played at this course.")
                .arg(TeesName(e), CourseName(e)),
            MsgBox::Buttons::OK, MsgBox::Icon::Information, QStringLiteral("New Course"));
    }
    return true;
}

void frmNewCourse::unload()
{
    // Set before the close, so code that runs after a message has closed the window sees the flag.
    m_unloaded = true;
    Windows::close(this);
}
