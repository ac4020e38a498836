/*
 * Serialises an OverlayState into compact JSON for the overlay page. The helpers turn one team,
 * the optional round and the optional card into JSON values, and toJson gathers them into one
 * object. The teams array always lists lollipop first and duck second, whatever swapped says;
 * swapped travels as its own field.
 */
#include "overlay/overlaystate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace overlay {

namespace {

QJsonObject toJson(const Team& team)
{
    return {{"name", team.name},     {"total", team.total},   {"shown", team.shown},
            {"amount", team.amount}, {"colour", team.colour}};
}

QJsonValue toJson(const std::optional<Round>& round)
{
    // An absent round becomes JSON null, so the page still finds the "round" key when no round
    // exists.
    if (!round)
        return QJsonValue::Null;
    return QJsonObject{
        {"running", round->running}, {"remaining", round->remainingSeconds}, {"result", round->result}};
}

QJsonValue toJson(const std::optional<Card>& card)
{
    if (!card)
        return QJsonValue::Null;
    QJsonObject object{{"kind", card->kind},
                       {"title", card->title},
                       {"text", card->text},
                       {"number", double(card->number)}};
    // Only a dice card carries the three faces; for every other kind the "dice" key is left out
    // rather than sent as zeros.
    if (card->kind == QLatin1String("dice"))
        object["dice"] = QJsonArray{card->dice[0], card->dice[1], card->dice[2]};
    return object;
}

} // namespace

QByteArray toJson(const OverlayState& state)
{
    const QJsonObject object{
        {"teams", QJsonArray{toJson(state.lollipop), toJson(state.duck)}},
        {"gap", state.gap},
        {"gapShown", state.gapShown},
        {"banner", state.banner},
        // A JSON number holds every count a session can reach exactly.
        {"bannerPush", double(state.bannerPush)},
        {"hidden", state.hidden},
        {"swapped", state.swapped},
        {"round", toJson(state.round)},
        {"card", toJson(state.card)},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace overlay
