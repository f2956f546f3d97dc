#pragma once

#include "grades/GradesState.h"
#include "service/loaders/ServiceContext.h"
#include "timetable/TimetableData.h"

class UpdateEnvironment;

// The shared state of one run, owned by the application and handed to the windows: the
// service context every subsystem uses, plus each subsystem's own state. Tests build their own.
struct AppContext : ServiceContext {
    TimetableData timetable; // school weeks and the lesson grid built last
    GradesState grades;      // what the grade windows show last, and the statistics limits
    // The outside world of the update steps (browser, web, Freshet); none: they are skipped.
    UpdateEnvironment *updates = nullptr;
};
