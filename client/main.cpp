#include "app/gui/WindowedStartup.h"
#include "base/Settings.h"
#include "update/VersionOrder.h"

#include <array>
#include <cstddef>

namespace {

// The tag and the version, laid out once in the program file for Freshet to find.
constexpr auto MakeVersionMark() {
    std::array<char, sizeof(versionorder::InstalledVersionTag) + 64> mark{};
    std::size_t at = 0;
    for (std::size_t i = 0; versionorder::InstalledVersionTag[i] != '\0'; ++i)
        mark[at++] = versionorder::InstalledVersionTag[i];
    for (std::size_t i = 0; programVersion[i] != '\0' && at + 2 < mark.size(); ++i)
        mark[at++] = programVersion[i];
    mark[at] = '\n';
    return mark;
}

[[gnu::used]] const auto VersionMark = MakeVersionMark();

} // namespace

int main(int argc, char **argv) {
    return RunZenobit(argc, argv);
}
