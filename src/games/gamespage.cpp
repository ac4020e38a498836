#include "games/gamespage.h"

#include "ui_gamespage.h"

#include <QPushButton>

#include <algorithm>

GamesPage::GamesPage(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::GamesPage>())
{
    ui_->setupUi(this);
}

GamesPage::~GamesPage() = default;

QPushButton* GamesPage::addButton(const QString& name, const QString& caption)
{
    const QSize size = ui_->按钮21->size();
    const int columns[] = {ui_->按钮21->x(), ui_->按钮28->x(), ui_->按钮32->x()};
    const int rowStep = ui_->按钮35->y() - ui_->按钮21->y();
    const QList<QPushButton*> taken = findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    for (int y = ui_->按钮21->y(); y + size.height() <= ui_->透明标签4->geometry().bottom() + 1; y += rowStep) {
        for (int x : columns) {
            const QRect place(QPoint(x, y), size);
            if (std::any_of(taken.begin(), taken.end(),
                            [&place](const QPushButton* button) { return button->geometry().intersects(place); }))
                continue;
            auto* button = new QPushButton(caption, this);
            button->setObjectName(name);
            button->setGeometry(place);
            button->show();
            return button;
        }
    }
    return nullptr;
}
