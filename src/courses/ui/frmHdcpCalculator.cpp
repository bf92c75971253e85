/*
 * A modal calculator that shows the current golfer's course handicap for a slope typed into a spin
 * box. The constructor lays out the slope entry, the result label and the Calculate and Cancel
 * buttons. Open() creates and runs it through CalculatorParts::openModal. calculate() reloads the
 * golfer and refuses when no index is established. It then reads the slope through
 * CalculatorParts::readSlope and puts the result of Calculators::CourseHandicap in the label. A
 * missing index or a calculation failure closes the dialog with reject().
 */
#include "courses/ui/frmHdcpCalculator.h"

#include "common/NoIndex.h"
#include "courses/Calculators.h"
#include "courses/ui/CalculatorPartsUi.h"
#include "data/basLogGlobals.h"
#include "ui/EntryBox.h"
#include "ui/Guard.h"
#include "ui/MsgBox.h"
#include "ui/Windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Course Handicap Calculator");

} // namespace

frmHdcpCalculator::frmHdcpCalculator(QWidget* parent) : QDialog(parent)
{
    CalculatorParts::setUpDialog(this, QStringLiteral("frmHdcpCalculator"), kCaption);

    m_lblInstructions = CalculatorParts::instructionLabel(QStringLiteral("lblInstructions"), this);

    QLabel* slopeCaption =
        CalculatorParts::arrayLabel(QStringLiteral("lblLabels"), 1, QStringLiteral("Slope Rating:"), this);
    // Starts at 113, the slope the instructions give for unrated tees.
    m_txtSlope = CalculatorParts::numberBox(QStringLiteral("txtSlope"), QStringLiteral("113"), EntryBox::Filter::Digits,
                                            3, QStringLiteral("00000"), this);
    QPushButton* dec = EntryBox::makeSpinButton(QStringLiteral("cmdSlopeDec"), false, this);
    QPushButton* inc = EntryBox::makeSpinButton(QStringLiteral("cmdSlopeInc"), true, this);
    // The two buttons step the slope through EntryBox's slope spin.
    EntryBox::attachSpin(m_txtSlope, EntryBox::Spin::Slope, dec, inc);

    QLabel* resultCaption =
        CalculatorParts::arrayLabel(QStringLiteral("lblLabels"), 2, QStringLiteral("Course Handicap:"), this);
    // The result label is made as wide as the slope box, so the two columns line up.
    m_lblHandicap = CalculatorParts::resultLabel(QStringLiteral("lblHandicap"), m_txtSlope->width(), this);

    m_cmdCalculate = new QPushButton(QStringLiteral("&Calculate"), this);
    m_cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    m_cmdCalculate->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(slopeCaption, 0, 0);
    grid->addLayout(EntryBox::spinLayout(m_txtSlope, dec, inc), 0, 1);
    grid->addWidget(resultCaption, 1, 0);
    grid->addWidget(m_lblHandicap, 1, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdCalculate);
    buttons->addWidget(m_cmdCancel);
    buttons->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(grid, 1);
    body->addSpacing(12);
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblInstructions);
    layout->addSpacing(6);
    layout->addLayout(body);
    // The dialog's size follows its layout and cannot be changed by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the instruction to wrap into a few even lines.
    m_lblInstructions->setFixedWidth(m_lblInstructions->fontMetrics().averageCharWidth() * 48);

    // Tab runs Calculate, Cancel, slope. Calculate takes the focus when the dialog is shown.
    setTabOrder(m_cmdCalculate, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_txtSlope);

    // Calculate is disabled only while the slope box is empty. The default 113 is set before this
    // connection, so the button starts enabled.
    connect(m_txtSlope, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_cmdCalculate->setEnabled(!text.isEmpty()); });
    connect(m_cmdCalculate, &QPushButton::clicked, this, Guard::slot([this] { calculate(); }));
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    m_lblInstructions->setText(
        QStringLiteral("The Course Handicap Calculator will calculate your ") +
        QStringLiteral("handicap on a specific course.  Enter the slope of the course and press Calculate ") +
        QStringLiteral("to obtain your course handicap.  If the tees are unrated, enter 113 for the slope."));
}

void frmHdcpCalculator::Open()
{
    CalculatorParts::openModal<frmHdcpCalculator>(QStringLiteral("frmHdcpCalculator"));
}

void frmHdcpCalculator::showEvent(QShowEvent* event)
{
    // Only shows the program makes are re-fitted, centred and focused. A spontaneous show, such as
    // coming back from minimised, keeps the position the user left.
    if (!event->spontaneous()) {
        adjustSize();
        Windows::centreOnMain(this);
        m_cmdCalculate->setFocus();
    }
    QDialog::showEvent(event);
}

void frmHdcpCalculator::warn(const QString& text)
{
    MsgBox::show(text, MsgBox::Buttons::OK, MsgBox::Icon::Exclamation, kCaption);
}

void frmHdcpCalculator::calculate()
{
    // The index as stored now, not as it was when the golfer was chosen.
    basLogGlobals::ReloadGolfer();
    const basLogGlobals::GolferRecord& golfer = basLogGlobals::grsGolfer;
    // Without an established index no slope can help, so the message is followed by closing the
    // calculator.
    if (!golfer.valid || golfer.Handicap == kNoIndex) {
        warn(QStringLiteral("Unable to calculate a course handicap.  You must establish a handicap before "
                            "calculating your handicap on a specific course."));
        reject();
        return;
    }
    // An empty result leaves the dialog open for another entry, with the previous result still
    // shown.
    const std::optional<double> slope = CalculatorParts::readSlope(m_txtSlope, kCaption);
    if (!slope)
        return;
    try {
        m_lblHandicap->setText(QString::number(Calculators::CourseHandicap(golfer.Handicap, *slope)));
    } catch (const std::exception&) {
        MsgBox::show(QStringLiteral("Calculation error."), MsgBox::Buttons::OK, MsgBox::Icon::Exclamation,
                     MsgBox::programTitle());
        reject();
    }
}
