#pragma once
// The program's widget style: the platform's style with the few controls
// whose Windows look the window layouts were drawn for. Group boxes have
// their frame line through the middle of the caption, tabs are as wide as
// their text, and a slider with many units shows as many marks as a short
// one instead of a solid bar. Bold text in a bitmap face keeps its strokes
// apart. Colours always come from the palette.
#include <QProxyStyle>

namespace gui {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace gui
