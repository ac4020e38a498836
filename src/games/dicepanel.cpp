#include "games/dicepanel.h"

#include "core/dice.h"
#include "gui/controls.h"
#include "gui/firstshow.h"
#include "ui_dicepanel.h"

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

DicePanel::DicePanel(QWidget* parent, text::Random& random, text::Clock clock)
    : QGroupBox(parent)
    , ui_(std::make_unique<Ui::DicePanel>())
    , random_(random)
    , clock_(std::move(clock))
{
    ui_->setupUi(this);
    gui::onFirstShow(this, [this] { loadDesignPictures(); });
    QObject::connect(ui_->按钮33, &QPushButton::clicked, this, [this] { 按钮33_clicked(); });
}

DicePanel::~DicePanel() = default;

std::array<QLabel*, 3> DicePanel::dice() const
{
    return {ui_->图片框3, ui_->图片框4, ui_->图片框5};
}

void DicePanel::loadDesignPictures()
{
    if (loaded_)
        return;
    loaded_ = true;
    ui_->图片框6->setPixmap(QPixmap(QStringLiteral(":/dice/cover.png")));
    for (std::size_t i = 0; i < dice::designFaces.size(); ++i)
        dice()[i]->setPixmap(facePicture(dice::designFaces[i]));
}

void DicePanel::按钮33_clicked()
{
    loadDesignPictures();
    // The caption alone decides, compared byte for byte.
    if (gui::text(ui_->按钮33) == gui::bytes(start)) {
        ui_->图片框6->hide();
        gui::setText(ui_->按钮33, gui::bytes(again));
    } else {
        gui::setText(ui_->按钮33, gui::bytes(start));
        ui_->图片框6->show();
    }
    const dice::Faces faces = dice::roll(random_, clock_());
    for (std::size_t i = 0; i < faces.size(); ++i)
        dice()[i]->setPixmap(facePicture(faces[i]));
    if (thrown)
        thrown(faces);
}
