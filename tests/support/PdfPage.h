#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

// A4 at 600 dpi without margins: 4960 x 7016 pixels, 100 pixels a 12-point line.
inline void SetUpA4At600Dpi(QPdfWriter &writer) {
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}
