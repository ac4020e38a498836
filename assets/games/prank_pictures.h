// The show-off prank's pictures: the fake top-up notice of the made-up chat
// platform "星泡" (a star in a bubble), its glyph buttons, the check-balance
// link, the notice icon and the prank photo.
#pragma once

#include <QImage>
#include <QString>

// Where the notice's own controls sit, so that the picture lines up with them.
namespace notice {
constexpr int width = 440;
constexpr int height = 299;
constexpr int stripHeight = 30;              // the glyph buttons' height
constexpr int glyphWidth = 27;
constexpr int minimiseLeft = 385;
constexpr int closeLeft = 413;
constexpr int amountLeft = 328;              // the amount label's left edge
constexpr int amountTop = 112;
constexpr int amountHeight = 16;
}

enum class Glyph { Minimise, Close };
enum class ButtonState { Normal, Hover, Pressed };

// The 440 x 299 background of both top-up notices; `address` is the
// membership address its QR code carries.
QImage topupNotice(const QString& address);

// A 27 x 30 glyph button picture on the notice's title strip.
QImage glyphButton(Glyph glyph, ButtonState state);

// The 55 x 20 link-like "查询余额" on the notice's background.
QImage checkBalanceLink();

// The 64 x 64 platform logo, the notice's icon.
QImage noticeIcon();

// The 300 x 300 cartoon of a show-off fanning his banknotes.
QImage prankPhoto();
