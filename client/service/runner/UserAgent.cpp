/*
 * Chooses one of five browser user-agent strings from a draw in 0 to 39 and wraps it as a curl
 * option. DrawOption draws once from a clock-seeded generator, and OptionFor adds the surrounding
 * spaces and quotes.
 */
#include "service/runner/UserAgent.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>

namespace useragent {

QString AgentForDraw(int r) {
    r = std::clamp(r, 0, 39);
    // Draws 0 to 19 and 30 give this agent, 21 of the 40. For example, r = 30 lands here and not
    // in the Firefox branch below.
    if (r <= 19 || r == 30)
        return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, "
                              "like Gecko) Chrome/87.0.4280.66 Safari/537.36");
    if (r <= 29)
        return QStringLiteral("Mozilla/5.0 (Windows NT 10.0) AppleWebKit/537.36 (KHTML, like "
                              "Gecko) Chrome/87.0.4280.66 Safari/537.36");
    if (r <= 34)
        return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; rv:83.0) Gecko/20100101 Firefox/83.0");
    if (r <= 37)
        return QStringLiteral(
            "Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:83.0) Gecko/20100101 Firefox/83.0");
    return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, "
                          "like Gecko)Chrome/87.0.4280.67 Safari/537.36 Edg/87.0.4280.67");
}

QString OptionFor(const QString &agent) {
    return QStringLiteral(" --user-agent \"") + agent + QStringLiteral("\" ");
}

QString DrawOption() {
    // The millisecond clock cut to 32 bits is the seed, so two calls in the same millisecond draw
    // the same agent.
    QRandomGenerator generator{quint32(QDateTime::currentMSecsSinceEpoch())};
    return OptionFor(AgentForDraw(int(generator.bounded(40))));
}

} // namespace useragent
