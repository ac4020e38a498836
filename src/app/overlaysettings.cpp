#include "app/overlaysettings.h"

#include "ui_overlaysettings.h"

#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

namespace {

// Paints the preview: the PK bar at 60 : 40 in the teams' colours on the
// page's dark panel.
class PreviewPainter : public QObject {
public:
    PreviewPainter(QWidget& preview, const OverlayControl& control)
        : QObject(&preview), control_(control)
    {
        preview.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* preview = static_cast<QWidget*>(watched);
        QPainter painter(preview);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(preview->rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(12, 14, 22, 220));
        painter.drawRoundedRect(area, 8, 8);

        const QRectF bar = area.adjusted(12, area.height() - 26, -12, -12);
        QPainterPath rounded;
        rounded.addRoundedRect(bar, 7, 7);
        painter.setClipPath(rounded);
        const bool swapped = control_.swapped();
        const QColor left = control_.colour(swapped ? OverlayControl::Duck : OverlayControl::Lollipop);
        const QColor right = control_.colour(swapped ? OverlayControl::Lollipop : OverlayControl::Duck);
        const qreal split = bar.left() + bar.width() * 0.6;
        painter.fillRect(QRectF(bar.topLeft(), QPointF(split, bar.bottom())), left);
        painter.fillRect(QRectF(QPointF(split, bar.top()), bar.bottomRight()), right);
        painter.setClipping(false);

        QFont font = preview->font();
        font.setBold(true);
        font.setPixelSize(14);
        painter.setFont(font);
        const QRectF names = area.adjusted(12, 6, -12, -(area.height() - 32));
        painter.setPen(Qt::white);
        painter.drawText(names, Qt::AlignLeft | Qt::AlignVCenter,
                         swapped ? QStringLiteral("小黄鸭队") : QStringLiteral("棒棒糖队"));
        painter.drawText(names, Qt::AlignRight | Qt::AlignVCenter,
                         swapped ? QStringLiteral("棒棒糖队") : QStringLiteral("小黄鸭队"));
        return true;
    }

private:
    const OverlayControl& control_;
};

void paintSwatch(QPushButton* button, const QColor& colour)
{
    QPixmap swatch(40, 14);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
    button->setText(colour.name());
}

} // namespace

OverlaySettings::OverlaySettings(OverlayControl& control, QWidget& mainWindow)
    : control_(control), window_(std::make_unique<QWidget>(&mainWindow, Qt::Window)),
      ui_(std::make_unique<Ui::OverlaySettingsWindow>())
{
    ui_->setupUi(window_.get());
    new PreviewPainter(*ui_->preview, control_);
    ui_->hideKeys->setKeySequence(control_.hideKeys());
    ui_->swapKeys->setKeySequence(control_.swapKeys());
    ui_->keysReport->setText(control_.keysReport());
    showColours();

    QObject::connect(ui_->lollipopColour, &QPushButton::clicked, window_.get(),
                     [this] { pickColour(OverlayControl::Lollipop); });
    QObject::connect(ui_->duckColour, &QPushButton::clicked, window_.get(),
                     [this] { pickColour(OverlayControl::Duck); });
    QObject::connect(ui_->hideKeys, &QKeySequenceEdit::editingFinished, window_.get(), [this] { keysEdited(); });
    QObject::connect(ui_->swapKeys, &QKeySequenceEdit::editingFinished, window_.get(), [this] { keysEdited(); });
    QObject::connect(ui_->defaults, &QPushButton::clicked, window_.get(), [this] {
        control_.resetColours();
        showColours();
    });
    QObject::connect(ui_->close, &QPushButton::clicked, window_.get(), &QWidget::close);
}

OverlaySettings::~OverlaySettings() = default;

void OverlaySettings::open()
{
    if (!window_->isVisible()) {
        // Beside the main window, where the host's eyes are.
        window_->adjustSize();
        const QWidget& main = *window_->parentWidget();
        QPoint at = main.frameGeometry().topRight() + QPoint(8, 0);
        const QRect screen = main.screen()->availableGeometry();
        if (at.x() + window_->width() > screen.right())
            at.setX(std::max(screen.left(), main.frameGeometry().left() - 8 - window_->width()));
        window_->move(at);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void OverlaySettings::showColours()
{
    paintSwatch(ui_->lollipopColour, control_.colour(OverlayControl::Lollipop));
    paintSwatch(ui_->duckColour, control_.colour(OverlayControl::Duck));
    ui_->preview->update();
}

void OverlaySettings::pickColour(OverlayControl::Side side)
{
    if (picker_)
        picker_->reject();
    const QColor before = control_.colour(side);
    // Qt's own picker: the page follows it while the host tries colours.
    picker_ = new QColorDialog(before, window_.get());
    picker_->setOption(QColorDialog::DontUseNativeDialog);
    picker_->setAttribute(Qt::WA_DeleteOnClose);
    picker_->setWindowTitle(side == OverlayControl::Lollipop ? QStringLiteral("棒棒糖队颜色")
                                                             : QStringLiteral("小黄鸭队颜色"));
    QObject::connect(picker_, &QColorDialog::currentColorChanged, window_.get(), [this, side](const QColor& colour) {
        control_.setColour(side, colour, OverlayControl::Choice::Trying);
        showColours();
    });
    QObject::connect(picker_, &QDialog::rejected, window_.get(), [this, side, before] {
        control_.setColour(side, before);
        showColours();
    });
    QObject::connect(picker_, &QColorDialog::colorSelected, window_.get(), [this, side](const QColor& colour) {
        control_.setColour(side, colour);
        showColours();
    });
    QObject::connect(picker_, &QObject::destroyed, window_.get(), [this] { picker_ = nullptr; });
    picker_->open();
}

void OverlaySettings::keysEdited()
{
    // One key with its modifiers: chords have no global form.
    for (QKeySequenceEdit* edit : {ui_->hideKeys, ui_->swapKeys}) {
        const QKeySequence keys = edit->keySequence();
        if (keys.count() > 1)
            edit->setKeySequence(QKeySequence(keys[0]));
    }
    ui_->keysReport->setText(control_.setKeys(ui_->hideKeys->keySequence(), ui_->swapKeys->keySequence()));
}
