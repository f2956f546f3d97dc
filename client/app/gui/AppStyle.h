#pragma once

#include <QProxyStyle>

// The platform's style, with the menu bar's overflow arrow drawn here: the style's own
// arrow is a picture file whose loading probes every image plugin, which made the main
// window's start noticeably slower for an arrow that is rarely seen.
class AppStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
