#include "overlay/overlaystate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace overlay {

namespace {

QJsonObject toJson(const Team& team)
{
    return {{"name", team.name}, {"total", team.total}};
}

} // namespace

QByteArray toJson(const OverlayState& state)
{
    const QJsonObject object{
        {"teams", QJsonArray{toJson(state.lollipop), toJson(state.duck)}},
        {"gap", state.gap},
        {"banner", state.banner},
        // A JSON number holds every count a session can reach exactly.
        {"bannerPush", double(state.bannerPush)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace overlay
