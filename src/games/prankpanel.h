#pragma once
// The prank panel 选择夹4 with the show-off prank: a mock login, three
// show-off modes and the fake top-up notice with the amount the host typed
// and a coin sound. Hiding and showing the panel is the panels' business.
#include "games/topupnotice.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui { class PrankPanel; }

class PrankPanel : public QFrame {
public:
    // parent, the main window, is the login notices' opener; playTopUpSound
    // starts the top-up sound and returns at once. The prank photo is loaded
    // when the panel is first shown.
    PrankPanel(QWidget& parent, std::function<void()> playTopUpSound);
    ~PrankPanel() override;

    // "开启装逼模式": the login check, then the chosen mode.
    void 按钮29_clicked();
    // "确定充值": the amount into the chosen mode's notice, the sound, the notice shown.
    void 按钮30_clicked();

    // Run as the main window closes: a notice in sight keeps the program
    // running until it is closed too; hidden ones go with the program.
    void mainWindowClosing();

private:
    bool 编辑框17_keyPressed(int vk);
    bool 编辑框18_keyPressed(int vk);
    // A junior or advanced start: the photo away, the amount's limit, the
    // mode's notice open and hidden.
    void startFakeTopUp(TopUpNotice::Level level, int maxChars);
    // The notice of level; opened, hidden, when it is not open.
    TopUpNotice* openNotice(TopUpNotice::Level level);

    QWidget& mainWindow_;
    std::unique_ptr<Ui::PrankPanel> ui_;
    std::function<void()> playTopUpSound_;
    // Not owned: a notice is destroyed when closed, or with the program's
    // other windows at the end.
    QPointer<TopUpNotice> junior_;
    QPointer<TopUpNotice> advanced_;
};
