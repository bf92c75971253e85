/*
 * Builds the widgets and the slope check that the two calculator dialogs share. Each factory
 * creates a child of the given parent, gives it the object name it is found by, and applies its
 * fixed look. readSlope reads the typed slope and reports problems in message boxes under the
 * dialog's caption.
 */
#include "courses/ui/CalculatorPartsUi.h"

#include "ui/MsgBox.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace CalculatorParts {

void setUpDialog(QDialog* dialog, const QString& name, const QString& caption)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
    Windows::add(dialog);
}

QLabel* instructionLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QLineEdit* numberBox(const QString& name, const QString& text, EntryBox::Filter filter, int maxLength,
                     const QString& sample, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignRight);
    EntryBox::attach(box, filter, maxLength);
    // The width is fixed at the sample text's width in the box's own font plus 12 pixels, so the
    // box does not grow or shrink with what is typed.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(sample) + 12);
    return box;
}

QLabel* resultLabel(const QString& name, int width, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFixedWidth(width);
    // The label is at least one line of its font plus 8 pixels tall, so it keeps its height while
    // it is still empty.
    label->setMinimumHeight(label->fontMetrics().height() + 8);
    return label;
}

QLabel* arrayLabel(const QString& name, int index, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setProperty("index", index);
    return label;
}

std::optional<double> readSlope(const QLineEdit* box, const QString& caption)
{
    if (box->text().isEmpty()) {
        MsgBox::show(QStringLiteral("Please enter the slope for the nearest set of rated tees."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation, caption);
        return std::nullopt;
    }
    const double slope = EntryBox::value(box);
    // A slope out of range only warns, because no return follows the message: 160, for example,
    // shows the message and is still returned as 160.
    if (slope < 55 || slope > 155)
        MsgBox::show(QStringLiteral("Invalid slope!  Please enter a value from 55 to 155."), MsgBox::Buttons::OK,
                     MsgBox::Icon::Exclamation, caption);
    return slope;
}

} // namespace CalculatorParts
