/*
 * Asks for a golfer's gender in a modal dialog and returns "M" or "F". GetGender builds a fresh
 * dialog, puts the golfer's names in the instructions and runs it under an arrow cursor. It then
 * reads the answer from the two radio buttons. The parameterless form takes the names from the
 * basLogGlobals globals. Because reject() accepts, every way of closing leaves an answer to read.
 */
#include "golfers/ui/frmGender.h"

#include "data/basLogGlobals.h"
#include "ui/PlainText.h"
#include "ui/Windows.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The question may come while a caller shows the hourglass; the user answers
// it with the normal pointer, and the caller's pointer comes back afterwards.
class NormalCursor {
public:
    // Override cursors stack, so the destructor pops only this arrow and the caller's cursor
    // returns on every exit from the scope, exceptions included.
    NormalCursor() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~NormalCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time, popping one the caller set.
    NormalCursor(const NormalCursor&) = delete;
    NormalCursor& operator=(const NormalCursor&) = delete;
};

} // namespace

frmGender::frmGender(QWidget* parent) : QDialog(parent ? parent : Windows::dialogParent())
{
    setObjectName(QStringLiteral("frmGender"));
    setWindowTitle(QStringLiteral("Gender"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_instructions = new QLabel(this);
    m_instructions->setObjectName(QStringLiteral("lblInstructions"));
    m_instructions->setWordWrap(true);
    m_instructions->setMinimumWidth(300);

    auto* frame = new QGroupBox(QStringLiteral("Gender"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    m_male = new QRadioButton(QStringLiteral("&Male"), frame);
    m_male->setObjectName(QStringLiteral("optMale"));
    m_male->setChecked(true);
    m_female = new QRadioButton(QStringLiteral("&Female"), frame);
    m_female->setObjectName(QStringLiteral("optFemale"));
    auto* options = new QVBoxLayout(frame);
    options->addWidget(m_male);
    options->addWidget(m_female);

    m_ok = new QPushButton(QStringLiteral("&OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addSpacing(12);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instructions);
    layout->addSpacing(6);
    layout->addLayout(row);
    // The dialog takes its layout's size hint and cannot be resized; the label's 300-pixel minimum
    // and word wrap set its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString frmGender::answer() const
{
    // The two radio buttons share the group box and are auto-exclusive, so anything but Female is
    // Male.
    return m_female->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
}

void frmGender::reject()
{
    // No way to decline: closing the question answers it.
    accept();
}

void frmGender::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent runs on every show; the flag centres only the first time, so a dialog the user
    // moved stays put.
    if (!m_centred) {
        m_centred = true;
        Windows::centreOnMain(this);
    }
}

QString frmGender::GetGender(const QString& firstName, const QString& lastName)
{
    NormalCursor normal;
    // A fresh dialog for every question, so each starts with Male selected.
    frmGender dialog;
    PlainText::set(dialog.m_instructions,
                   QStringLiteral("Please indicate the gender of golfer ") + firstName + QStringLiteral(" ") +
                       lastName + QStringLiteral(".  This information is needed for the handicap calculations."));
    dialog.m_male->setFocus();
    // The result of exec() is not needed: it always ends accepted.
    dialog.exec();
    return dialog.answer();
}

QString frmGender::GetGender()
{
    return GetGender(basLogGlobals::gstrFirstName, basLogGlobals::gstrLastName);
}
