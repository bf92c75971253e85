#pragma once

#include "ui/EntryBox.h"
#include "ui/Windows.h"

#include <QPointer>
#include <QString>

#include <optional>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

// Pieces the two calculator dialogs share.
namespace CalculatorParts {

// Names a fixed modal dialog, gives it its caption and registers it as an open window.
void setUpDialog(QDialog* dialog, const QString& name, const QString& caption);

// A word-wrapped instruction label.
QLabel* instructionLabel(const QString& name, QWidget* parent);

// A right-aligned number box with its entry-box behaviour, wide enough for `sample`.
QLineEdit* numberBox(const QString& name, const QString& text, EntryBox::Filter filter, int maxLength,
                     const QString& sample, QWidget* parent);

// A sunken, right-aligned label that shows a result, as wide as the boxes.
QLabel* resultLabel(const QString& name, int width, QWidget* parent);

// One element of a caption label array: all carry the array's name, told apart by "index".
QLabel* arrayLabel(const QString& name, int index, const QString& text, QWidget* parent);

// The slope of the rated tees as both calculators read it: an empty box is
// refused with a message (nothing returned); a slope outside 55 to 155 is
// warned about and then used as typed. Messages carry the dialog's caption.
std::optional<double> readSlope(const QLineEdit* box, const QString& caption);

// Shows the dialog of that name modally, creating it when it is not open, and
// destroys it when it closes: the next opening starts afresh.
template <class Dialog>
void openModal(const QString& name)
{
    QPointer<Dialog> dialog = Windows::findAs<Dialog>(name);
    if (!dialog)
        dialog = new Dialog(Windows::dialogParent());
    dialog->exec();
    delete dialog.data();
}

} // namespace CalculatorParts
