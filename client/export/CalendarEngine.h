#pragma once

#include "platform/ModuleInterface.h"

#include <string>
#include <vector>

// What the calendar module does for the timetable export's calendar files: the iCalendar text
// of a list of events, written with libical, which the program loads only when the first
// calendar file is made (ModuleLoader.h says why). Texts in UTF-8.
namespace calendarengine {

// The module's one exported function, `CalendarText`: `int zenobit_calendar_text(int version,
// const Calendar &, std::string &text)`.
inline constexpr moduleloader::Interface Module{"zenobit-calendar.so", "zenobit_calendar_text", 1,
                                                "A naptárfájl-készítő modul"};

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct Event {
    std::string uid;
    bool timed = false; // false: an all-day event on `start`'s date
    DateTime start;     // wall-clock time of the calendar's time zone
    DateTime end;
    std::string summary;
    std::string description;
    std::string location;
};

struct Calendar {
    std::string name;
    std::string timeZone; // an Olson name the events' times are in
    long long stamp = 0;  // seconds since the epoch, UTC
    std::vector<Event> events;
};

enum Result : int { Written = 0, UnknownTimeZone = 1, OtherVersion = 2 };

using CalendarText = int (*)(int version, const Calendar &calendar, std::string &text);

} // namespace calendarengine
