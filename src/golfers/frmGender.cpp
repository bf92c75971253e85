/*
 * GetGender returns "M" without showing the dialog.
 */
#include "golfers/frmGender.h"

frmGender::frmGender(QWidget* parent) : QDialog(parent) {}

QString frmGender::GetGender()
{
    return QStringLiteral("M");
}
