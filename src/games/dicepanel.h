#pragma once
// The dice panel 分组框19 with its roller. Each click on 按钮33 throws the
// three dice and alternately takes the cover 图片框6 away ("开始") or puts
// it back ("轮回"). Its state is only the caption, the cover's visibility
// and the three pictures, so the panel reopens as it was left.
#include "core/dice.h"
#include "core/text.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <memory>

class QLabel;
namespace Ui { class DicePanel; }

class DicePanel : public QGroupBox {
public:
    // Every throw seeds random from clock. The pictures are loaded when the
    // panel is first shown, not before.
    DicePanel(QWidget* parent, text::Random& random, text::Clock clock);
    ~DicePanel() override;

    void 按钮33_clicked();

    // Run with each throw, for whatever shows it beyond the panel.
    std::function<void(const dice::Faces&)> thrown;

private:
    // The cover and the faces 1, 3 and 6, once.
    void loadDesignPictures();
    std::array<QLabel*, 3> dice() const;

    std::unique_ptr<Ui::DicePanel> ui_;
    text::Random& random_;
    text::Clock clock_;
    bool loaded_ = false;
};
