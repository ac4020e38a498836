#pragma once
// The settings panel 选择夹1: a tab control over four pages, the skin
// sliders (the skin's page), the guild's ad box, the author's contact with
// the portrait, and the games (the games' page).
#include <QWidget>

#include <memory>

class GamesPage;
class QAbstractButton;
class SkinPage;
namespace Ui { class SettingsPanel; }

class SettingsPanel : public QWidget {
public:
    explicit SettingsPanel(QWidget* parent);
    ~SettingsPanel() override;

    SkinPage& skinPage();
    GamesPage& gamesPage();
    // 图形按钮1 on the contact page.
    QAbstractButton& portrait();

private:
    void setupTabs();
    void setupGuildAd();

    std::unique_ptr<Ui::SettingsPanel> ui_;
};
