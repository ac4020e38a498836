#pragma once
// The fake top-up notice of the show-off prank: a borderless window drawn as
// another program's notice that a coin top-up succeeded, with the amount
// filled in. Its own buttons minimise it, close it and open the membership
// page; nothing outside it is touched, so it may outlive its opener.
#include "ui_topupnotice.h"

#include <QPixmap>
#include <QWidget>

#include <string_view>

// The membership page behind the notice's "查询余额" picture; the QR code in
// the notice's picture carries the same address.
inline constexpr std::string_view membershipAddress = "https://vip.example.com/";

class TopUpNotice : public QWidget {
public:
    // The junior and advanced notices differ only in the places of
    // "Q币，" and "查询余额": the advanced one leaves room for three digits.
    enum class Level { Junior, Advanced };

    // A popup with no owner, topmost, centred on the screen, dragged by its
    // body, closed by Esc; destroyed when closed. Not shown yet.
    explicit TopUpNotice(Level level);

    // The amount label's text, byte-exact as the host typed it.
    void setAmount(std::string_view amount);

    Ui::TopUpNotice& form() { return form_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void 超级按钮2_clicked();
    void 超级按钮1_clicked();
    void 图形按钮1_clicked();

    Ui::TopUpNotice form_;
    QPixmap background_;
};
