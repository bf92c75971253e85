#include "app/CourseCommandsUi.h"

#include "app/Views.h"
#include "courses/ui/frmDeleteCourse.h"
#include "courses/ui/frmNewCourse.h"
#include "ui/Commands.h"
#include "ui/Windows.h"

// File > New > Course, Edit > Course, Tools > Delete > Course. (View > Course
// Information belongs to the view switching, which calls frmCourseInfo.)
void RegisterCourseCommands()
{
    Commands::set(QStringLiteral("mnuNewCourse"),
                  [] { Windows::get<frmNewCourse>(QStringLiteral("frmNewCourse"))->NewCourse(); });
    Commands::set(QStringLiteral("mnuEditCourse"), [] {
        const Views::CourseAndTees selected = Views::SelectedCourseAndTees(Views::CourseCommand::EditCourse);
        Windows::get<frmNewCourse>(QStringLiteral("frmNewCourse"))->EditCourse(selected.course, selected.tees);
    });
    Commands::set(QStringLiteral("mnuDeleteCourse"), [] {
        Views::HideCurrentView();
        Windows::get<frmDeleteCourse>(QStringLiteral("frmDeleteCourse"))->DeleteCourse();
    });
}
