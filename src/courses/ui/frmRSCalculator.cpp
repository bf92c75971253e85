/*
 * Builds the rating and slope calculator dialog once, in its constructor: a rated-tees frame, an
 * unrated-tees frame holding the result labels, the gender options and a column of buttons.
 * enableCalculate, called on every input change, turns Accept off and allows Calculate only with a
 * gender and all four boxes filled. calculate checks the inputs in turn, asks Calculators for the
 * yardage gap and, from the database, the band that fits it, then shows the estimate. Accept is
 * enabled only while the course entry window is open and passes the shown texts to it. Each
 * non-spontaneous show resets yardages, gender and estimate; Clear also restores the design rating
 * and slope.
 */
#include "courses/ui/frmRSCalculator.h"

#include "common/Format.h"
#include "courses/Calculators.h"
#include "courses/ui/CalculatorPartsUi.h"
#include "courses/ui/frmNewCourse.h"
#include "data/basDatabase.h"
#include "data/basLogGlobals.h"
#include "ui/EntryBox.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The name the course entry window goes by in Windows' lookups; whether it is open decides the
// Cancel caption and whether Accept can turn on.
const QString kCaption = QStringLiteral("Rating/Slope Calculator");
const QString kCourseWindow = QStringLiteral("frmNewCourse");
// The rating and slope boxes start at these values and Clear puts them back; reset leaves those
// two boxes as they are.
const QString kDesignRating = QStringLiteral("72.0");
const QString kDesignSlope = QStringLiteral("113");
// The one sample string given to all four number boxes.
const QString kBoxSample = QStringLiteral("00000.0");

// A box with its spin buttons.
struct SpinRow {
    QLineEdit* box;
    EntryBox::Spin kind;
    const char* dec;
    const char* inc;
};

// Makes the decrement and increment buttons under the row's names, binds them to the box with the
// row's spin kind, and returns the layout holding box and buttons.
QHBoxLayout* spinRow(QWidget* parent, const SpinRow& row)
{
    QPushButton* dec = EntryBox::makeSpinButton(QLatin1String(row.dec), false, parent);
    QPushButton* inc = EntryBox::makeSpinButton(QLatin1String(row.inc), true, parent);
    EntryBox::attachSpin(row.box, row.kind, dec, inc);
    return EntryBox::spinLayout(row.box, dec, inc);
}

// The captions of both frames are one array of labels, lblLabels(0) to lblLabels(5).
QLabel* caption(int& index, const QString& text, QWidget* parent)
{
    // The post-increment moves the caller's counter on, so successive captions take successive
    // indexes.
    return CalculatorParts::arrayLabel(QStringLiteral("lblLabels"), index++, text, parent);
}

} // namespace

frmRSCalculator::frmRSCalculator(QWidget* parent) : QDialog(parent)
{
    CalculatorParts::setUpDialog(this, QStringLiteral("frmRSCalculator"), kCaption);
    m_lblRatings = CalculatorParts::instructionLabel(QStringLiteral("lblRatings"), this);
    // One counter runs through both frames: the rated frame takes lblLabels(0) to (2), the unrated
    // one (3) to (5), because of the order of the two calls.
    int labelIndex = 0;
    QGroupBox* rated = buildRatedTees(labelIndex);
    // Must follow buildRatedTees: the result labels are sized from m_txtRating's width.
    QGroupBox* unrated = buildUnratedTees(labelIndex);
    QGroupBox* gender = buildGender();
    buildButtons();
    layOut(rated, unrated, gender);
    connectHandlers();

    // Load.
    m_lblRatings->setText(QStringLiteral("Enter the yardage, course rating, and slope rating for the nearest set ") +
                          QStringLiteral("of rated tees on this course for your gender."));
    m_lblUnratedYards->setText(QStringLiteral("Enter the yardage for the unrated tees."));
    // Without the course entry window there is nothing to accept into, so Cancel reads Close.
    if (!Windows::isOpen(kCourseWindow))
        m_cmdCancel->setText(QStringLiteral("Cl&ose"));
}

int frmRSCalculator::captionWidth() const
{
    // Both frames' captions in one column width, so the boxes line up.
    return fontMetrics().horizontalAdvance(QStringLiteral("Course Rating:")) + 8;
}

QGroupBox* frmRSCalculator::buildRatedTees(int& labelIndex)
{
    auto* frame1 = new QGroupBox(QStringLiteral("Rated Tees"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    // Rated yards start empty; rating and slope start at the design values of 72.0 and 113.
    m_txtRatedYards = CalculatorParts::numberBox(QStringLiteral("txtRatedYards"), QString(),
                                                 EntryBox::Filter::NoLeadingZero, 4, kBoxSample, frame1);
    m_txtRating = CalculatorParts::numberBox(QStringLiteral("txtRating"), kDesignRating, EntryBox::Filter::Decimal, 4,
                                             kBoxSample, frame1);
    m_txtSlope = CalculatorParts::numberBox(QStringLiteral("txtSlope"), kDesignSlope, EntryBox::Filter::Digits, 3,
                                            kBoxSample, frame1);
    auto* ratedGrid = new QGridLayout(frame1);
    ratedGrid->addWidget(caption(labelIndex, QStringLiteral("Yardage:"), frame1), 0, 0);
    ratedGrid->addLayout(
        spinRow(frame1, {m_txtRatedYards, EntryBox::Spin::Yardage, "cmdRYardageDec", "cmdRYardageInc"}), 0, 1);
    ratedGrid->addWidget(caption(labelIndex, QStringLiteral("Course Rating:"), frame1), 1, 0);
    ratedGrid->addLayout(spinRow(frame1, {m_txtRating, EntryBox::Spin::Rating, "cmdRatingDec", "cmdRatingInc"}), 1, 1);
    ratedGrid->addWidget(caption(labelIndex, QStringLiteral("Slope Rating:"), frame1), 2, 0);
    ratedGrid->addLayout(spinRow(frame1, {m_txtSlope, EntryBox::Spin::Slope, "cmdSlopeDec", "cmdSlopeInc"}), 2, 1);
    ratedGrid->setColumnMinimumWidth(0, captionWidth());
    return frame1;
}

// The unrated tees' yardage and the estimate.
QGroupBox* frmRSCalculator::buildUnratedTees(int& labelIndex)
{
    auto* frame3 = new QGroupBox(QStringLiteral("Unrated Tees"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    m_lblUnratedYards = CalculatorParts::instructionLabel(QStringLiteral("lblUnratedYards"), frame3);
    m_txtUnratedYards = CalculatorParts::numberBox(QStringLiteral("txtUnratedYards"), QString(),
                                                   EntryBox::Filter::NoLeadingZero, 4, kBoxSample, frame3);
    // Both result labels take the rating box's width as it stands at this point, not the slope
    // box's.
    m_lblRating = CalculatorParts::resultLabel(QStringLiteral("lblRating"), m_txtRating->width(), frame3);
    m_lblSlope = CalculatorParts::resultLabel(QStringLiteral("lblSlope"), m_txtRating->width(), frame3);
    auto* unratedGrid = new QGridLayout(frame3);
    // The instruction spans both columns above the yardage line.
    unratedGrid->addWidget(m_lblUnratedYards, 0, 0, 1, 2);
    unratedGrid->addWidget(caption(labelIndex, QStringLiteral("Yardage:"), frame3), 1, 0);
    unratedGrid->addLayout(
        spinRow(frame3, {m_txtUnratedYards, EntryBox::Spin::Yardage, "cmdUYardageDec", "cmdUYardageInc"}), 1, 1);
    unratedGrid->addWidget(caption(labelIndex, QStringLiteral("Course Rating:"), frame3), 2, 0);
    unratedGrid->addWidget(m_lblRating, 2, 1, Qt::AlignLeft);
    unratedGrid->addWidget(caption(labelIndex, QStringLiteral("Slope Rating:"), frame3), 3, 0);
    unratedGrid->addWidget(m_lblSlope, 3, 1, Qt::AlignLeft);
    unratedGrid->setColumnMinimumWidth(0, captionWidth());
    return frame3;
}

QGroupBox* frmRSCalculator::buildGender()
{
    auto* fraGender = new QGroupBox(QStringLiteral("Gender"), this);
    fraGender->setObjectName(QStringLiteral("fraGender"));
    m_male = new QRadioButton(QStringLiteral("&Male"), fraGender);
    m_female = new QRadioButton(QStringLiteral("&Female"), fraGender);
    // The group holds the exclusive choice; ids 0 and 1 are the indexes optGender answers to, and
    // the shared objectName is told apart by the index property.
    m_gender = new QButtonGroup(this);
    for (QRadioButton* option : {m_male, m_female}) {
        const int index = option == m_male ? 0 : 1;
        option->setObjectName(QStringLiteral("optGender"));
        option->setProperty("index", index);
        m_gender->addButton(option, index);
    }
    auto* genderLayout = new QVBoxLayout(fraGender);
    genderLayout->addWidget(m_male);
    genderLayout->addWidget(m_female);
    return fraGender;
}

void frmRSCalculator::buildButtons()
{
    m_cmdCalculate = new QPushButton(QStringLiteral("&Calculate"), this);
    m_cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    // Calculate starts disabled until enableCalculate finds every input given, and as the default
    // button it is the one Enter presses.
    m_cmdCalculate->setEnabled(false);
    m_cmdCalculate->setDefault(true);
    m_cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
    m_cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
    // Accept stays disabled until an estimate has been shown.
    m_cmdAccept->setEnabled(false);
    m_cmdClear = new QPushButton(QStringLiteral("C&lear"), this);
    m_cmdClear->setObjectName(QStringLiteral("cmdClear"));
    m_cmdCancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
}

// The instructions over the two frames, the gender and the buttons beside them.
void frmRSCalculator::layOut(QGroupBox* rated, QGroupBox* unrated, QGroupBox* gender)
{
    auto* side = new QVBoxLayout;
    side->addWidget(gender);
    side->addSpacing(8);
    for (QPushButton* button : {m_cmdCalculate, m_cmdAccept, m_cmdClear, m_cmdCancel})
        side->addWidget(button);
    side->addStretch(1);

    auto* frames = new QVBoxLayout;
    frames->addWidget(rated);
    frames->addWidget(unrated);

    auto* body = new QHBoxLayout;
    body->addLayout(frames, 1);
    body->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblRatings);
    layout->addLayout(body);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab runs down the four boxes, across the two gender options, then down the buttons.
    const QList<QWidget*> order{m_txtRatedYards, m_txtRating,    m_txtSlope,  m_txtUnratedYards, m_male,
                                m_female,        m_cmdCalculate, m_cmdAccept, m_cmdClear,        m_cmdCancel};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmRSCalculator::connectHandlers()
{
    // Any change of input goes to enableCalculate, which also takes Accept away.
    for (QLineEdit* box : {m_txtRatedYards, m_txtRating, m_txtSlope, m_txtUnratedYards})
        connect(box, &QLineEdit::textChanged, this, &frmRSCalculator::enableCalculate);
    connect(m_gender, &QButtonGroup::idClicked, this, &frmRSCalculator::enableCalculate);
    connect(m_cmdCalculate, &QPushButton::clicked, this, Guard::slot([this] { calculate(); }));
    connect(m_cmdAccept, &QPushButton::clicked, this, Guard::slot([this] { acceptEstimate(); }));
    connect(m_cmdClear, &QPushButton::clicked, this, &frmRSCalculator::clear);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRSCalculator::Open()
{
    CalculatorParts::openModal<frmRSCalculator>(QStringLiteral("frmRSCalculator"));
}

QRadioButton* frmRSCalculator::optGender(int index) const
{
    // Any index other than 0 or 1 gives nullptr.
    return index == 0 ? m_male : index == 1 ? m_female : nullptr;
}

void frmRSCalculator::showEvent(QShowEvent* event)
{
    // Only when the dialog is shown, not whenever it becomes active again:
    // closing one of its own message boxes must not wipe the estimate.
    if (!event->spontaneous()) {
        reset();
        // The size is settled first, then the dialog is placed over the main window.
        adjustSize();
        Windows::centreOnMain(this);
    }
    QDialog::showEvent(event);
}

void frmRSCalculator::reset()
{
    m_lblRating->clear();
    m_lblSlope->clear();
    m_txtRatedYards->clear();
    m_txtUnratedYards->clear();
    clearGender();
    m_cmdAccept->setEnabled(false);
    // With both yardages empty and no gender, this leaves Calculate disabled.
    enableCalculate();
}

void frmRSCalculator::clearGender()
{
    // An exclusive group keeps one option checked; lift that to clear both.
    m_gender->setExclusive(false);
    m_male->setChecked(false);
    m_female->setChecked(false);
    m_gender->setExclusive(true);
}

void frmRSCalculator::enableCalculate()
{
    // The shown estimate no longer belongs to the input.
    m_cmdAccept->setEnabled(false);
    // Both a gender and all four boxes filled are needed: four filled boxes with no gender still
    // leave Calculate off.
    m_cmdCalculate->setEnabled(m_gender->checkedButton() &&
                               EntryBox::allFilled({m_txtRatedYards, m_txtRating, m_txtSlope, m_txtUnratedYards}));
}

void frmRSCalculator::warn(const QString& text)
{
    MsgBox::show(text, MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kCaption);
}

void frmRSCalculator::calculate()
{
    // The checks run in this order, each ending with a message and leaving any shown estimate in
    // place.
    QString gender;
    // "Men" or "Women" is the gender both the gap and the band lookup are given.
    if (m_male->isChecked()) {
        gender = QStringLiteral("Men");
    } else if (m_female->isChecked()) {
        gender = QStringLiteral("Women");
    } else {
        warn(QStringLiteral("Please indicate your gender."));
        return;
    }
    if (!Calculators::RatingGiven(m_txtRating->text())) {
        warn(QStringLiteral("Please enter the rating for the nearest set of rated tees."));
        return;
    }
    // readSlope gives no value when the slope box can't be used; nothing more is shown here.
    const std::optional<double> slope = CalculatorParts::readSlope(m_txtSlope, kCaption);
    if (!slope)
        return;
    if (m_txtRatedYards->text().isEmpty()) {
        warn(QStringLiteral("Please enter the yardage for the nearest set of rated tees."));
        return;
    }
    const double ratedYards = EntryBox::value(m_txtRatedYards);
    // A filled box still has to read above zero.
    if (ratedYards <= 0) {
        warn(QStringLiteral("Invalid value for rated yards.  Please enter a number greater than zero."));
        return;
    }
    if (m_txtUnratedYards->text().isEmpty()) {
        warn(QStringLiteral("Please enter the yardage for the unrated tees."));
        return;
    }
    const double unratedYards = EntryBox::value(m_txtUnratedYards);
    if (unratedYards <= 0) {
        warn(QStringLiteral("Invalid value for unrated yards.  Please enter a number greater than zero."));
        return;
    }

    Calculators::Estimate estimate;
    try {
        // The gap comes from the gender and both yardages; its distance picks the yardage band out
        // of the database.
        const Calculators::YardageGap gap = Calculators::GapBetween(gender, ratedYards, unratedYards);
        const std::optional<Calculators::Band> band = Calculators::FindBand(basLogGlobals::db(), gender, gap.distance);
        // No band fits this gap: unlike the warnings above, this closes the dialog by reject.
        if (!band) {
            MsgBox::show(QStringLiteral("Unable to calculate the rating and slope for these tees."),
                         MsgBox::Buttons::OK, MsgBox::Icon::Critical, kCaption);
            reject();
            return;
        }
        estimate = Calculators::EstimateTees(EntryBox::value(m_txtRating), *slope, gap, *band);
    } catch (const std::exception&) {
        // The previous estimate stays shown.
        MsgBox::show(QStringLiteral("Calculation error."), MsgBox::Buttons::OK, MsgBox::Icon::Exclamation,
                     MsgBox::programTitle());
        return;
    }
    // The rating is shown with one decimal, the slope as a plain number; Accept passes on exactly
    // these texts.
    m_lblRating->setText(Format::oneDecimal(estimate.rating));
    m_lblSlope->setText(QString::number(estimate.slope));
    // Accept turns on only while the course entry window is open.
    m_cmdAccept->setEnabled(Windows::isOpen(kCourseWindow));
}

void frmRSCalculator::acceptEstimate()
{
    // The course entry window's two overall boxes receive the estimate exactly
    // as shown; the nines are left alone. Should the window have gone, there is
    // nothing to write into.
    if (auto* course = Windows::findAs<frmNewCourse>(kCourseWindow))
        course->takeEstimate(m_lblRating->text(), m_lblSlope->text());
    // The dialog closes with accept whether or not the course window was found.
    accept();
}

void frmRSCalculator::clear()
{
    // Unlike reset, clear also puts the design rating and slope back. Its setText calls reach
    // enableCalculate through textChanged; the explicit disables after them leave both buttons
    // off.
    clearGender();
    m_txtRatedYards->clear();
    m_txtUnratedYards->clear();
    m_txtRating->setText(kDesignRating);
    m_txtSlope->setText(kDesignSlope);
    m_lblRating->clear();
    m_lblSlope->clear();
    m_cmdCalculate->setEnabled(false);
    m_cmdAccept->setEnabled(false);
}
