#pragma once

#include "export/GroupRange.h"

class NameListWindow;

// The name-list window's sheet chooser as the export walks it.
GroupSelector NameListGroups(NameListWindow &names);
