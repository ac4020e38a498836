#include "games/prankpanel.h"

#include "games/popups.h"
#include "gui/controls.h"
#include "gui/firstshow.h"
#include "gui/inputlimit.h"
#include "gui/keys.h"
#include "gui/popup.h"
#include "gui/look.h"
#include "ui_prankpanel.h"

#include <QPixmap>

namespace {

const std::string account = gui::bytes(u"5172946");
const std::string password = gui::bytes(u"584720");

} // namespace

PrankPanel::PrankPanel(QWidget& parent, std::function<void()> playTopUpSound)
    : QFrame(&parent)
    , mainWindow_(parent)
    , ui_(std::make_unique<Ui::PrankPanel>())
    , playTopUpSound_(std::move(playTopUpSound))
{
    ui_->setupUi(this);
    // A style sheet cuts it off from the window's font.
    ui_->编辑框18->setFont(gui::songFont(12));
    // Five lines in 60 pixels: the platform's default font is too tall for them.
    ui_->标签15->setFont(gui::songFont(11));
    gui::setTip(ui_->单选框5, gui::bytes(u"初级装逼仅支持10-99之间充值"));
    gui::setTip(ui_->单选框6, gui::bytes(u"高级装逼仅支持100-999之间充值"));
    gui::setTip(ui_->单选框7, gui::bytes(u"终极装逼，慎用！"));
    gui::onFirstShow(this, [this] {
        ui_->图片框2->setPixmap(QPixmap(QStringLiteral(":/prank/prank_photo.png")));
    });
    gui::onKeyPressed(ui_->编辑框17, [this](int vk) { return 编辑框17_keyPressed(vk); });
    gui::onKeyPressed(ui_->编辑框18, [this](int vk) { return 编辑框18_keyPressed(vk); });
    QObject::connect(ui_->按钮29, &QPushButton::clicked, this, [this] { 按钮29_clicked(); });
    QObject::connect(ui_->按钮30, &QPushButton::clicked, this, [this] { 按钮30_clicked(); });
}

PrankPanel::~PrankPanel() = default;

bool PrankPanel::编辑框17_keyPressed(int vk)
{
    if (vk == gui::vk::enter)
        ui_->编辑框18->setFocus();
    return true;
}

bool PrankPanel::编辑框18_keyPressed(int vk)
{
    if (vk == gui::vk::enter)
        按钮29_clicked();
    return true;
}

void PrankPanel::按钮29_clicked()
{
    const std::string typedAccount = gui::text(ui_->编辑框17);
    const std::string typedPassword = gui::text(ui_->编辑框18);
    if (typedAccount.empty() || typedPassword.empty()) {
        games::openNotice(games::Notice::EmptyLogin, mainWindow_);
        ui_->编辑框17->setFocus();
    }
    if (typedAccount != account || typedPassword != password) {
        games::openNotice(games::Notice::LoginFailed, mainWindow_);
        return;
    }
    if (ui_->单选框5->isChecked())
        startFakeTopUp(TopUpNotice::Level::Junior, 2);
    else if (ui_->单选框6->isChecked())
        startFakeTopUp(TopUpNotice::Level::Advanced, 3);
    else if (ui_->单选框7->isChecked())
        games::openNotice(games::Notice::UltimateMode, mainWindow_);
    else
        games::openNotice(games::Notice::ChooseMode, mainWindow_);
}

void PrankPanel::startFakeTopUp(TopUpNotice::Level level, int maxChars)
{
    ui_->图片框2->hide();
    gui::limitTyping(ui_->编辑框19, maxChars);
    // An open notice is restored or activated, then hidden like a new one.
    openNotice(level)->hide();
}

TopUpNotice* PrankPanel::openNotice(TopUpNotice::Level level)
{
    QPointer<TopUpNotice>& open = level == TopUpNotice::Level::Junior ? junior_ : advanced_;
    return gui::openModeless(open, [level] { return new TopUpNotice(level); }, true);
}

void PrankPanel::按钮30_clicked()
{
    TopUpNotice::Level level;
    if (ui_->单选框5->isChecked())
        level = TopUpNotice::Level::Junior;
    else if (ui_->单选框6->isChecked())
        level = TopUpNotice::Level::Advanced;
    else
        return;
    // The host may have closed the notice, switched modes since the mode
    // start, or never started one: the notice is opened first, never refused.
    QPointer<TopUpNotice>& open = level == TopUpNotice::Level::Junior ? junior_ : advanced_;
    TopUpNotice* notice = open ? open.data() : openNotice(level);
    notice->setAmount(gui::text(ui_->编辑框19));
    playTopUpSound_();
    // Where it was created or dragged to; a minimised notice stays in the taskbar.
    notice->show();
}

void PrankPanel::mainWindowClosing()
{
    for (TopUpNotice* notice : {junior_.data(), advanced_.data()}) {
        if (notice && notice->isVisible())
            notice->setAttribute(Qt::WA_QuitOnClose, true);
    }
}
