/*
 * Answers one control request in a fixed order: the rate limit, no query string, the bearer token,
 * control::readCommand's checks, the replay window, and only then the target's run. Each refusal
 * is a JSON body built from control::Refusal, with an extra header where its status needs one. A
 * command with a requestId has its answer remembered, so a repeat is answered without running
 * again.
 */
#include "overlay/controlapi.h"

#include "core/secret.h"

#include <QHttpServerRequest>

#include <string_view>

namespace overlay {

namespace {

ControlApi::Reply refusal(const control::Refusal& refused)
{
    ControlApi::Reply reply{refused.status, QByteArray::fromStdString(refused.json()), {}};
    if (!refused.allow.empty())
        reply.headers.append({QByteArray("Allow"), QByteArray::fromStdString(refused.allow)});
    return reply;
}

std::string_view view(const QByteArray& bytes)
{
    // A view into bytes without copying; it is valid only while bytes lives, so it is used only
    // within the expression that holds the array.
    return {bytes.constData(), std::size_t(bytes.size())};
}

} // namespace

ControlApi::ControlApi(ControlTarget& target, QByteArray token, std::function<qint64()> clockMs)
    : target_(target), token_(std::move(token)), clockMs_(std::move(clockMs))
{
}

bool ControlApi::authorised(const QHttpServerRequest& request) const
{
    // Counts every Authorization header, matched in any case: a request with two of them is
    // refused rather than having one picked.
    int given = 0;
    QByteArray credentials;
    for (const auto& [name, value] : request.headers()) {
        if (name.compare("Authorization", Qt::CaseInsensitive) == 0) {
            ++given;
            credentials = value.trimmed();
        }
    }
    constexpr std::string_view scheme = "bearer ";
    // The scheme matches in any case and needs a token after it: "bEaReR abc" passes with "abc",
    // while "Bearer" alone, trimmed to six bytes, fails.
    if (given != 1 || credentials.size() <= qsizetype(scheme.size())
        || credentials.first(scheme.size()).toLower() != QByteArray(scheme.data(), scheme.size()))
        return false;
    return control::sameSecret(view(credentials.mid(scheme.size()).trimmed()), view(token_));
}

ControlApi::Reply ControlApi::answer(const QHttpServerRequest& request)
{
    // Checked first, so unauthorised and malformed requests count toward the limit too.
    if (!limiter_.admit(clockMs_())) {
        Reply reply = refusal({429, "too_many_requests", "more than 50 requests in a second; try again shortly", {}});
        reply.headers.append({QByteArray("Retry-After"), QByteArray("1")});
        return reply;
    }
    // Whatever stands in the address ends up in logs and histories: the
    // token never goes there, so nothing is read from it.
    if (request.url().hasQuery())
        return refusal({400, "bad_request", "no query parameters; the token goes in the Authorization header", {}});
    if (!authorised(request)) {
        Reply reply = refusal({401, "unauthorized", "send the token as \"Authorization: Bearer <token>\"", {}});
        reply.headers.append({QByteArray("WWW-Authenticate"), QByteArray("Bearer")});
        return reply;
    }

    const QByteArray method = request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
    const QByteArray path = request.url().path(QUrl::FullyEncoded).toUtf8();
    const QByteArray body = request.body();
    const auto read = control::readCommand(view(method), view(path), view(body));
    if (const auto* refused = std::get_if<control::Refusal>(&read))
        return refusal(*refused);
    const auto& command = std::get<control::Command>(read);

    // Only a command with a requestId is looked up or remembered; the refusals above return before
    // this, so none of them is remembered.
    if (!command.requestId.empty()) {
        if (const control::RememberedAnswer* first = replays_.find(command.requestId)) {
            // The same id with a different fingerprint is refused with 422 and runs nothing; an
            // equal fingerprint gets the stored status and body back, marked Idempotent-Replayed.
            if (first->fingerprint != command.fingerprint())
                return refusal({422, "request_id_reused", "this requestId was already used for another request", {}});
            Reply reply{first->status, QByteArray::fromStdString(first->body), {}};
            reply.headers.append({QByteArray("Idempotent-Replayed"), QByteArray("true")});
            return reply;
        }
    }
    const ControlReply done = target_.run(command);
    if (!command.requestId.empty())
        replays_.remember(command.requestId, {command.fingerprint(), done.status, done.json.toStdString()});
    return {done.status, done.json, {}};
}

} // namespace overlay
