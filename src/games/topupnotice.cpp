#include "games/topupnotice.h"

#include "gui/controls.h"
#include "gui/look.h"
#include "gui/popup.h"
#include "gui/weburl.h"
#include "gui/windows.h"

#include <QIcon>
#include <QPainter>

TopUpNotice::TopUpNotice(Level level)
    : background_(QStringLiteral(":/prank/topup_notice.png"))
{
    setFont(gui::songFont(12));
    form_.setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/prank/notice_icon.png")));
    form_.透明标签3->setFont(gui::songFont(15, true));
    // The picture's own text colours: the amount in the coin colour.
    QPalette amount = form_.透明标签3->palette();
    amount.setColor(QPalette::WindowText, QColor(232, 84, 12));
    form_.透明标签3->setPalette(amount);
    if (level == Level::Advanced) {
        for (QWidget* shifted : {form_.透明标签1, form_.透明标签2})
            shifted->move(shifted->x() + 7, shifted->y());
        form_.图形按钮1->move(386, 111);
    }
    gui::setupPopup(this, QSize(440, 299), {gui::Frame::Borderless});
    // Closing a notice while the main window waits in the tray must not end
    // the program: the notice is never the program's last window.
    setAttribute(Qt::WA_QuitOnClose, false);

    connect(form_.超级按钮2, &QPushButton::clicked, this, [this] { 超级按钮2_clicked(); });
    connect(form_.超级按钮1, &QPushButton::clicked, this, [this] { 超级按钮1_clicked(); });
    connect(form_.图形按钮1, &QPushButton::clicked, this, [this] { 图形按钮1_clicked(); });
}

void TopUpNotice::setAmount(std::string_view amount)
{
    gui::setText(form_.透明标签3, amount);
}

// Unscaled from the top-left corner, like the window's background picture.
void TopUpNotice::paintEvent(QPaintEvent*)
{
    QPainter(this).drawPixmap(0, 0, background_);
}

void TopUpNotice::超级按钮2_clicked()
{
    gui::setWindowState(this, gui::Minimised);
}

void TopUpNotice::超级按钮1_clicked()
{
    close();
}

void TopUpNotice::图形按钮1_clicked()
{
    gui::openWebAddress(membershipAddress);
}
