#include "games/dice.h"

#include "core/dice.h"
#include "gui/controls.h"
#include "gui/firstshow.h"
#include "ui_mainwindow.h"

#include <QPixmap>

#include <string_view>

namespace {

constexpr std::u16string_view start = u"开始";
constexpr std::u16string_view again = u"轮回";

QPixmap facePicture(int face)
{
    return QPixmap(QStringLiteral(":/dice/face%1.png").arg(face));
}

} // namespace

Dice::Dice(Ui::MainWindow& ui, text::Random& random, text::Clock clock)
    : ui_(ui), random_(random), clock_(std::move(clock))
{
    gui::onFirstShow(ui_.分组框19, [this] { loadDesignPictures(); });
    QObject::connect(ui_.按钮33, &QPushButton::clicked, ui_.按钮33, [this] { 按钮33_clicked(); });
}

std::array<QLabel*, 3> Dice::dice() const
{
    return {ui_.图片框3, ui_.图片框4, ui_.图片框5};
}

void Dice::loadDesignPictures()
{
    if (loaded_)
        return;
    loaded_ = true;
    ui_.图片框6->setPixmap(QPixmap(QStringLiteral(":/dice/cover.png")));
    for (std::size_t i = 0; i < dice::designFaces.size(); ++i)
        dice()[i]->setPixmap(facePicture(dice::designFaces[i]));
}

void Dice::按钮33_clicked()
{
    loadDesignPictures();
    // The caption alone decides, compared byte for byte.
    if (gui::text(ui_.按钮33) == gui::bytes(start)) {
        ui_.图片框6->hide();
        gui::setText(ui_.按钮33, gui::bytes(again));
    } else {
        gui::setText(ui_.按钮33, gui::bytes(start));
        ui_.图片框6->show();
    }
    const dice::Faces faces = dice::roll(random_, clock_());
    for (std::size_t i = 0; i < faces.size(); ++i)
        dice()[i]->setPixmap(facePicture(faces[i]));
    if (thrown)
        thrown(faces);
}
