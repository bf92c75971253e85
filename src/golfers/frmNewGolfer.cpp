/*
 * Builds the golfer dialog with one Cancel button, which rejects it; GetNewGolfer shows the dialog
 * modally.
 */
#include "golfers/frmNewGolfer.h"

#include <QPushButton>
#include <QVBoxLayout>

frmNewGolfer::frmNewGolfer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNewGolfer"));
    setWindowTitle(QStringLiteral("New Golfer"));
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNewGolfer::GetNewGolfer()
{
    // exec blocks until the dialog ends; its result is not used.
    exec();
}
