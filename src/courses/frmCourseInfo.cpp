#include "courses/frmCourseInfo.h"

frmCourseInfo::frmCourseInfo(QWidget* parent) : QWidget(parent) {}

void frmCourseInfo::ShowCourseInfo(const QString&, const QString&, bool) {}

void frmCourseInfo::RefreshCourses() {}
