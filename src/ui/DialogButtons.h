#pragma once

class QWidget;

// Some desktops dress the buttons of dialogs with pictures (a tick on OK, a
// cross on Cancel, a disk on Save, a folder on Open); the program's dialogs
// answer in words alone, message boxes, file dialogs and Print Setup alike.
namespace DialogButtons {

// Takes the pictures off the dialog's buttons, and off those of every dialog
// it opens (a printer's properties, a file to print to) as each is shown.
void wordsOnly(QWidget* dialog);

} // namespace DialogButtons
