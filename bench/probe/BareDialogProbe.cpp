// The floor of start-up: a bare Qt program that shows one dialog like the
// golfer dialog (a label, a name box, a list of 30 names, two buttons); see
// ProbeReport.h.
#include "ProbeReport.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("New Golfer"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(QStringLiteral("Golfer (Last name, First name):")), 0, 0);
    grid->addWidget(new QLineEdit, 1, 0);
    auto* list = new QListWidget;
    for (int i = 0; i < 30; ++i)
        list->addItem(QStringLiteral("Golfer %1, Name").arg(i));
    grid->addWidget(list, 2, 0);
    grid->addWidget(new QPushButton(QStringLiteral("&OK")), 1, 1);
    grid->addWidget(new QPushButton(QStringLiteral("E&xit")), 2, 1);
    dialog.resize(420, 320);
    new ProbeReport(&dialog);
    return dialog.exec();
}
