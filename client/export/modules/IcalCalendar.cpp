// The calendar module: the iCalendar text of the timetable export, written with libical. Built
// as a shared module of its own (see CalendarEngine.h); nothing of the program is linked in.
#include "export/CalendarEngine.h"

#include <libical/ical.h>

#include <ctime>
#include <memory>

namespace {

// Lets `Component` free a component and everything added under it. A component handed to a parent
// is released first, so it is not freed twice.
struct ComponentFree {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Starting from the null time leaves `is_date` false and no zone set. The value stays a local time
// until `ZonedTime` attaches a TZID.
icaltimetype IcalTime(const calendarengine::DateTime &time) {
    icaltimetype t = icaltime_null_time();
    t.year = time.year;
    t.month = time.month;
    t.day = time.day;
    t.hour = time.hour;
    t.minute = time.minute;
    t.second = time.second;
    return t;
}

icaltimetype IcalDate(const calendarengine::DateTime &date) {
    // The null date has `is_date` set, so only the year, month and day are written and the value
    // is a whole-day date.
    icaltimetype t = icaltime_null_date();
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    return t;
}

// A DTSTART/DTEND in the calendar's own time zone.
icalproperty *ZonedTime(icalproperty *property, const std::string &zone) {
    // The TZID parameter carries the same name as the VTIMEZONE built by `TimeZoneComponent`, so
    // the times resolve against it.
    icalproperty_add_parameter(property, icalparameter_new_tzid(zone.c_str()));
    return property;
}

void AddText(icalcomponent *event, icalproperty *(*make)(const char *), const std::string &text) {
    // An empty text adds no property at all.
    if (!text.empty())
        icalcomponent_add_property(event, make(text.c_str()));
}

// The time zone's definition under the plain name the events refer to.
Component TimeZoneComponent(const std::string &name) {
    icaltimezone *zone = icaltimezone_get_builtin_timezone(name.c_str());
    // An unknown zone name gives null here, which the caller turns into `UnknownTimeZone`.
    if (!zone)
        return nullptr;
    icalcomponent *source = icaltimezone_get_component(zone);
    if (!source)
        return nullptr;
    // The built-in zone's component stays with libical, so a clone is owned here and later handed
    // to the calendar.
    Component copy(icalcomponent_new_clone(source));
    // Renames the clone's TZID to the name exactly as given, so it matches the TZID parameters on
    // the events.
    if (icalproperty *tzid = icalcomponent_get_first_property(copy.get(), ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, name.c_str());
    return copy;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
zenobit_calendar_text(int version, const calendarengine::Calendar &input, std::string &text) {
    // A caller built against another module version gets `OtherVersion` before anything is built.
    if (version != calendarengine::Module.version)
        return calendarengine::OtherVersion;
    Component zone = TimeZoneComponent(input.timeZone);
    if (!zone)
        return calendarengine::UnknownTimeZone;
    Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Zenobit//Órarend//HU"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalproperty *name = icalproperty_new_x(input.name.c_str());
    icalproperty_set_x_name(name, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), name);
    // The calendar takes over the zone, and `release` keeps the `Component` from also freeing it.
    icalcomponent_add_component(calendar.get(), zone.release());

    // `input.stamp` is read as seconds since the epoch in UTC. This one DTSTAMP is shared by every
    // event.
    const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<time_t>(input.stamp), 0,
                                                             icaltimezone_get_utc_timezone());
    for (const calendarengine::Event &lesson : input.events) {
        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_property(event, icalproperty_new_uid(lesson.uid.c_str()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        // A timed lesson gets a zoned DTSTART and DTEND. Any other lesson gets only a date DTSTART
        // and no DTEND.
        if (lesson.timed) {
            icalcomponent_add_property(
                event, ZonedTime(icalproperty_new_dtstart(IcalTime(lesson.start)), input.timeZone));
            icalcomponent_add_property(
                event, ZonedTime(icalproperty_new_dtend(IcalTime(lesson.end)), input.timeZone));
        } else {
            icalcomponent_add_property(event, icalproperty_new_dtstart(IcalDate(lesson.start)));
        }
        AddText(event, icalproperty_new_summary, lesson.summary);
        AddText(event, icalproperty_new_description, lesson.description);
        AddText(event, icalproperty_new_location, lesson.location);
        // The calendar takes ownership of the event, so the event is not freed here.
        icalcomponent_add_component(calendar.get(), event);
    }
    // The `_r` variant returns a buffer the caller owns. It is copied into `text` and then freed,
    // and a null buffer leaves `text` empty.
    char *written = icalcomponent_as_ical_string_r(calendar.get());
    text = written ? written : "";
    icalmemory_free_buffer(written);
    return calendarengine::Written;
}
