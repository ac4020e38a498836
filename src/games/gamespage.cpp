#include "games/gamespage.h"

#include "ui_gamespage.h"

GamesPage::GamesPage(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::GamesPage>())
{
    ui_->setupUi(this);
}

GamesPage::~GamesPage() = default;
