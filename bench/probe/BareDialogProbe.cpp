// The floor of start-up: a bare Qt program that shows what the program shows
// when its golfer dialog appears, by the plainest means: a bare main window of
// the same size (a menu bar of the same five menus, a toolbar of ten buttons
// with plain 32x32 pictures and their texts under them, a status bar of three
// labels, an empty MDI area) and over it one dialog like the golfer dialog (a
// label, a name box, a list of 30 names, two buttons); see ProbeReport.h.
#include "ProbeReport.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow main;
    for (const char* menu : {"&File", "&Edit", "&View", "&Tools", "&Help"})
        main.menuBar()->addMenu(QString::fromLatin1(menu));
    QToolBar* tools = main.addToolBar(QStringLiteral("Toolbar"));
    tools->setIconSize(QSize(32, 32));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QPixmap picture(32, 32);
    picture.fill(Qt::darkGreen);
    for (int i = 0; i < 10; ++i)
        tools->addAction(QIcon(picture), QStringLiteral("Button %1").arg(i));
    for (const char* text : {"Golfer:", "Score Details", "Handicap:  (not calculated)"})
        main.statusBar()->addPermanentWidget(new QLabel(QString::fromLatin1(text)), 1);
    main.setCentralWidget(new QMdiArea);
    const QSize size = QSize(1180, 820).boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size() * 0.92);
    main.resize(size);
    main.show();

    QDialog dialog(&main);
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
