#include "app/Commands.h"

// File > New > Course, Edit > Course, Tools > Delete > Course, View > Course Information.
void RegisterCourseCommands() {}
