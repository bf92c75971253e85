#pragma once

// Registers the commands of File > New > Course, Edit > Course and Tools > Delete > Course.
void RegisterCourseCommands();
