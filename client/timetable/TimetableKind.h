#pragma once

// Which timetable a request, a day list and a lesson grid belong to. The numbers are
// part of the contract with the export dialog, which is told the kind of its window.
enum class TimetableKind { Own = 0, Teacher = 1, Class = 2, Room = 3 };
